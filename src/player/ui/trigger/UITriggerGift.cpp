// The trigger-gift list.
#include "player/ui/trigger/UITriggerGift.h"

#include <algorithm>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "player/TriggerGiftMgr.h"
#include "player/ui/trigger/UITriggerGiftCom.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Keeps a row of offer cards in step with the active gifts. Opening, an offer update and a
// purchase success all lead to ShowContent, which fetches the shop ids again, sorts them and lets
// InitRewardView fill the cards. Cards are cloned from a hidden template when a position is first
// needed and are reused by position afterwards, so a card can show a different offer after each
// refresh.
constexpr const char* kCard = "goGiftTemp";  ///< the card template

}  // namespace

// The dialog's widgets, each named once: the cards' parent, the hidden card template and the mask, which closes.
const BindTable<UITriggerGift>& UITriggerGift::Bindings() {
    static const BindTable<UITriggerGift> table = [] {
        using U = UITriggerGift;
        return BindTable<U>{
            Bind::Object("goContent", &U::_content),
            Bind::Part(kCard, &U::_temp),
            Bind::OnClick("imgMask", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the card template, saved hidden, with its own rows.
const LayoutHintTable& UITriggerGift::LayoutHints() {
    static const LayoutHintTable hints = PartHints(UITriggerGiftCom::CardRows(kCard, true), kCard);
    return hints;
}

void UITriggerGift::RegisterClass() {
    RegisterBoundWithHints<UITriggerGift, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UITriggerGift::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::UpdateTriggerGift>(
        [this](const EventSender&, const CEvent::UpdateTriggerGift&) { ShowContent(); });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            // The tip comes before the refresh, because ShowContent disposes the dialog when the
            // purchase used up the last active offer.
            DialogsPort::Current()->ShowTips(Localization::GetText("continue_purchase_buy_success"));
            ShowContent();
        });
    ShowContent();
}

void UITriggerGift::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UITriggerGift::ShowContent() {
    TriggerGiftMgr* gifts = TriggerGiftMgr::Instance();
    _triggerGifts = gifts->GetAllActiveGift();
    if (_triggerGifts.empty()) {
        Dispose();
        return;
    }
    // An id without gift data counts as end time 0 and comes first: end times 500, 120 and a
    // missing one are ordered missing, 120, 500. The stable sort keeps equal end times in the
    // manager's order, so such cards don't swap places between refreshes.
    std::stable_sort(_triggerGifts.begin(), _triggerGifts.end(), [gifts](int32_t a, int32_t b) {
        const TriggerGiftData* ga = gifts->GetGiftData(a);
        const TriggerGiftData* gb = gifts->GetGiftData(b);
        return (ga ? ga->GetEndTime() : 0) < (gb ? gb->GetEndTime() : 0);
    });
    InitRewardView();
}

void UITriggerGift::InitRewardView() {
    // Every card is hidden first and only the needed ones are shown again. With five cards made
    // and three offers left, the cards at positions 3 and 4 stay hidden for later use.
    for (const eng::Ref<UITriggerGiftCom>& card : _listItem) {
        widget_show::SetShown(card.get(), false);
    }
    const auto shown = gifts_.First(_triggerGifts);
    _listData.assign(shown.begin(), shown.end());
    for (size_t i = 0; i < _listData.size(); ++i) {
        // A position needs a new card when the list is too short or its reference is empty. An
        // empty one is refilled in place, so that card i still belongs to offer i.
        if (i >= _listItem.size() || !_listItem[i]) {
            if (!_temp || !_content) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(_temp->GameObject(), &_content->transform());
            auto* card = copy ? copy->GetComponent<UITriggerGiftCom>() : nullptr;
            if (!card) {
                break;
            }
            // Only a new copy gets this call; a reused card already has its buy button bound and
            // its reward template hidden.
            card->InitBase();
            if (i >= _listItem.size()) {
                _listItem.emplace_back(card);
            } else {
                _listItem[i] = card;
            }
        }
        UITriggerGiftCom* card = _listItem[i].get();
        // The copy comes from a hidden template, so it is activated before Show starts its
        // countdown.
        card->GameObject().SetActive(true);
        card->Show(_listData[i]);
    }
    if (eng::RectTransform* rt = widget_show::Rect(_content.get())) {
        // The count is that of the offers to show: three give a centred pivot, four put it at x =
        // 0 so that the row starts from its left edge.
        rt->SetPivot(_listData.size() < kCentredBelow ? eng::Vector2{0.5f, 0.5f} : eng::Vector2{0, 0.5f});
    }
}

}  // namespace wendle
