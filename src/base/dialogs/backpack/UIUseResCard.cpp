// The resource card pop-up: the card, its storage bar, the confirmation and the success note.
#include "base/dialogs/backpack/UIUseResCard.h"

#include <algorithm>
#include <any>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "launcher/UIPopupBaseDialog.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Lets the player spend a resource card on one of three base resources. `OnUIEnable` takes the
// card from the context and `Refresh` draws it, ending in `ShowResource`, which works out the fill
// ratio, whether the card can be used and the resource's text key. The click and success handlers
// read those stored values, so `ShowResource` has to run before them. A click passes through
// `OnClickUse`, with a question from half full, to `SendUse`, and the success event closes the
// pop-up.
[[maybe_unused]] const bool kRegistered = [] {
    UIUseResCard::RegisterClass();
    return true;
}();

using widget_show::SetText;

}  // namespace

// The pop-up's widgets, each named once: the mask (first: it lies under every other widget), the card's and the
// resource's pictures, the name, count, description and stock, the storage bar, and the use and close buttons.
const BindTable<UIUseResCard>& UIUseResCard::Bindings() {
    // Built on the first call, not at namespace scope: `kRegistered` above asks for the table
    // during static initialisation, before a table defined down here would exist.
    static const BindTable<UIUseResCard> table = [] {
        using U = UIUseResCard;
        return BindTable<U>{
            Bind::OnClick("imgMask", &U::Close),
            Bind::Image("imgIcon", &U::imgIcon),
            Bind::Image("imgResIcon", &U::imgResIcon),
            Bind::Text("txtName", &U::txtName),
            Bind::Text("txtNumber", &U::txtNumber),
            Bind::Text("txtDescribe", &U::txtDescribe),
            Bind::Text("txtResValue", &U::txtResValue),
            Bind::Object("goSliderValue", &U::goSliderValue),
            Bind::Button("btnUse", &U::btnUse, &U::OnClickUse),
            Bind::OnClick("btnClose", &U::Close),
        };
    }();
    return table;
}

void UIUseResCard::RegisterClass() { DialogRegistry::RegisterBound<UIUseResCard, CGameUI>(kResKey, true, Bindings()); }

void UIUseResCard::OnUIEnable() {
    // Clearing first keeps a second enable from registering the handler twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::UseResCardSuccess>(
        [this](const EventSender&, const CEvent::UseResCardSuccess&) { OnUseResCardSuccess(); });
    _data = nullptr;
    if (uicontext) {
        // The pointer form of `any_cast` gives null for a payload of another type instead of
        // throwing; `_data` then stays null and the pop-up has no card to use.
        if (const auto* p = std::any_cast<std::shared_ptr<ItemIconData>>(&uicontext->customContex)) {
            _data = *p;
        }
    }
    Refresh();
}

// The handler captures `this`, so it must not outlive the enabled state.
void UIUseResCard::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIUseResCard::Refresh() {
    if (!_data) {
        return;
    }
    SetText(txtNumber, Localization::GetText("sp_item_text_1", static_cast<int64_t>(_data->count())));
    PropMgr* mgr = PropMgr::Instance();
    // If the card cannot be found, only its picture, name and description are skipped; the storage
    // is still shown.
    if (const std::shared_ptr<PropData> card = mgr ? mgr->GetPropDataWithDefault(_data->propID) : nullptr) {
        ImageRefHelperExt::SetSpriteDynamic(imgIcon, card->Icon(), card->IconRoot());
        SetText(txtName, card->Name());
        SetText(txtDescribe, card->Des());
    }
    ShowResource();
}

void UIUseResCard::ShowResource() {
    // With 1 of 1 as the starting values, an item id outside the switch gives a ratio of 1, so its
    // card cannot be used.
    int64_t cur = 1;
    int64_t max = 1;
    const PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const char* picture = nullptr;
    // The ids do not follow the resource numbers: 12003 fills R5, not R3.
    switch (_data->propID) {
        case 12001:
            cur = p.R1(), max = p.R1Max(), picture = "coin", _curResString = "r1_label";
            break;
        case 12002:
            cur = p.R2(), max = p.R2Max(), picture = "oil", _curResString = "r2_label";
            break;
        case 12003:
            cur = p.R5(), max = p.R5Max(), picture = "icon_uranium", _curResString = "r5_label";
            break;
        default:
            break;
    }
    if (picture) {
        ImageRefHelperExt::SetSpriteDynamic(imgResIcon, picture, kResIconRoot, true);
    }
    SetText(txtResValue, text::Format("{0:N0}/{1:N0}", cur, max));
    // A storage without room (a maximum of 0 or less) counts as full, not as a division by 0.
    _resPer = max > 0 ? static_cast<float>(static_cast<double>(cur) / static_cast<double>(max)) : 1.0f;
    const bool owned = _data->count() >= 1;
    // With 750 of 1000 the ratio is 0.75 and an owned card can be used; at 1000 of 1000, or above,
    // the button is off even with cards in stock.
    _canUse = _resPer < 1 && owned;
    if (btnUse) {
        btnUse->SetInteractable(_canUse);
        UIUtils::SetUIGray(&btnUse->GameObject(), !_canUse);
    }
    if (goSliderValue) {
        eng::Vector3 scale = goSliderValue->transform().localScale();
        // The amount can exceed the maximum: 1200 of 1000 gives 1.2, which is cut to 1 so the bar
        // does not outgrow its frame.
        scale.x = std::min(_resPer, 1.0f);
        goSliderValue->transform().SetLocalScale(scale);
    }
}

void UIUseResCard::OnClickUse() {
    if (!_data || !_canUse) {
        return;
    }
    // 499 of 1000 sends at once, 500 of 1000 asks first. The ratio is below 1 here, since
    // `_canUse` requires it.
    if (_resPer >= 0.5f) {
        UIPopupBaseDialog::Open2(Localization::GetText("tip"),
                                 Localization::GetText("sp_item_text_4", Localization::GetText(_curResString)),
                                 Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                                 // The pop-up may be gone by the time the player answers.
                                 [self = eng::Ref<UIUseResCard>(this)](int32_t button) {
                                     // Only answer 2, the OK button, sends; the reference is
                                     // tested first because it is empty once the pop-up is gone.
                                     if (button == 2 && self) {
                                         self->SendUse();
                                     }
                                 });
        return;
    }
    SendUse();
}

// Looks the card up again instead of trusting an earlier lookup, as time may have passed at the
// question. The request takes the stack's `ID()`, not the item id in `propID`.
void UIUseResCard::SendUse() {
    PropMgr* mgr = PropMgr::Instance();
    if (!mgr || !_data) {
        return;
    }
    if (const std::shared_ptr<PropData> card = mgr->GetPropDataWithDefault(_data->propID)) {
        mgr->ReqUseResCard(card->ID());
    }
}

// Reads the resource name that `ShowResource` stored, so the note must be built before the pop-up
// closes.
void UIUseResCard::OnUseResCardSuccess() {
    UIPopupMessage::Show(Localization::GetText("sp_item_text_10", Localization::GetText(_curResString)),
                         EMessageTipsStyle::AWARD);
    Close();
}

}  // namespace wendle
