// The talent reroll dialog.
#include "heroes/ui/talent/UIHeroTalent.h"

#include <any>
#include <string>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/tables/TalentData.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetText;

/// The chosen reroll cost, shared by every instance for the process.
struct TalentCostShared {
    JCItemData cost;
};

const eng::Color kAffordable{1, 1, 1, 1};
const eng::Color kShort{1, 0, 0, 1};

constexpr const char* kCurStem = "CurTalent";   ///< the current talent's widgets
constexpr const char* kCurLine = "goCurName";   ///< their name and level line
constexpr const char* kNewStem = "Talent";      ///< the rolled talent's widgets
constexpr const char* kNewLine = "goName";      ///< their name and level line
constexpr const char* kRefresh = "btnRefresh";  ///< the reroll button, greyed when the cost is short

// Looks at the type alone, so a cost of this type may still have id 0; OnClickRefresh tests the id
// separately.
bool IsTalentItem(const JCItemData& cost) { return cost.type == static_cast<int32_t>(EType::TYPE_TALENT_PROP); }

/// The talent the hero uses now: the spare one when it is chosen.
std::shared_ptr<TalentData> TalentInUse(HeroData& hero) {
    // Only index 2 picks the second talent; every other value falls back to the first. The result
    // may be null, which ShowCurTalent checks before drawing.
    return hero.TalentUsingIndex() == 2 ? hero.GetHeroSecondTalentSkill() : hero.GetHeroTalentSkill();
}

}  // namespace

// Hands out a mutable reference: a cost written through it stays in force for every dialog opened
// later, not just the one that changed it.
JCItemData& UIHeroTalent::TalentCost() { return eng::Global<TalentCostShared>().cost; }

// The reroll's widgets, each named once: the current talent's title and its widgets, the rolled talent's widgets,
// keep and abandon, the reroll button with its label, and the cost.
const BindTable<UIHeroTalent>& UIHeroTalent::Bindings() {
    static const BindTable<UIHeroTalent> table = [] {
        using U = UIHeroTalent;
        // The button's name doubles as the path prefix of its label, giving
        // "btnRefresh/txtRefresh", so the two rows cannot drift apart.
        const std::string refresh = kRefresh;
        BindTable<U> t{Bind::Text("txtCurTalentTitle", &U::_txtCurTalentTitle)};
        Append(t, TalentWidgets::BoundRows(kCurStem, kCurLine, &U::_curTalent));
        Append(t, TalentWidgets::BoundRows(kNewStem, kNewLine, &U::_newTalent));
        Append(t, {
                      Bind::OnClick("btnConfirm", &U::OnClickConfirm),
                      Bind::OnClick("btnAbandon", &U::OnClickAbandon),
                      Bind::Button(refresh, &U::_btnRefresh, &U::OnClickRefresh),
                      Bind::Text(refresh + "/txtRefresh", &U::_txtRefresh),
                      Bind::Text("txtCost", &U::_txtCost),
                      Bind::Image("imgCost", &U::_imgCost),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: both talents' name lines, and the reroll button's grey-out.
const LayoutHintTable& UIHeroTalent::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out = TalentWidgets::LayoutRows(kCurStem, kCurLine);
        Append(out, TalentWidgets::LayoutRows(kNewStem, kNewLine));
        out.push_back(GreyHint(kRefresh));
        return out;
    }();
    return hints;
}

void UIHeroTalent::RegisterClass() {
    RegisterBoundWithHints<UIHeroTalent, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroTalent::Awake() {
    CGameUI::Awake();
    if (_btnRefresh) {
        // The reroll button greys while the reroll is locked.
        eng::SceneObject& button = _btnRefresh->GameObject();
        GrayGraphics* gray = button.GetComponent<GrayGraphics>();
        // A component already on the button is reused, and one is added only when there is none.
        _refreshGray = gray ? gray : button.AddComponent<GrayGraphics>();
    }
}

void UIHeroTalent::OnUIEnable() {
    const auto* payload = Payload<std::shared_ptr<UIHeroBagItemData>>();
    if (!payload || !*payload) {
        return;
    }
    // Dropping this dialog's handlers first keeps a repeated enable from handling each talent
    // change twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroTalentChange>(
        [this](const EventSender&, const CEvent::HeroTalentChange& e) { OnTalentChange(e); });
    // Has to be set before ShowCoolTime runs below, which builds the button label from it.
    _defaultText = Localization::GetText("btn_reroll");
    _openParam = *payload;
    _heroData = _openParam->GetHeroData();
    if (IsTalentItem(TalentCost())) {
        TalentCost().number = 1;
    }
    // A lock still running when the dialog was hidden goes on from where it stood.
    const bool locked = _coolTime >= 1;
    ShowCoolTime();
    if (locked) {
        InvokeRepeating(&UIHeroTalent::ShowCoolTime, 1, 1);
    }
    // Only the first enable requests a roll. A later one, after the dialog was hidden, keeps the
    // talents already drawn and spends nothing.
    if (isFirstIn) {
        isFirstIn = false;
        ShowCurTalent();
        OnClickRefresh();
        ShowCost();
    }
}

void UIHeroTalent::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // Stops the ticking but leaves _coolTime alone, so time spent hidden does not shorten the
    // lock.
    CancelInvoke(&UIHeroTalent::ShowCoolTime);
}

void UIHeroTalent::ShowCurTalent() {
    if (!_heroData) {
        return;
    }
    SetText(_txtCurTalentTitle.get(), Localization::GetText("herotalent_text_17", _heroData->TalentUsingIndex()));
    if (const auto talent = TalentInUse(*_heroData)) {
        _curTalent.Show(*talent);
    }
}

void UIHeroTalent::OnClickRefresh() {
    if (!_heroData) {
        return;
    }
    JCItemData& cost = TalentCost();
    // Stays 0 when the cost is not a talent item; otherwise it becomes the first stack found in
    // the bag.
    int64_t itemId = 0;
    if (IsTalentItem(cost) && cost.id != 0) {
        const std::vector<int64_t> stacks = PropMgr::Instance()->GetPropsDataById(cost.id);
        // With no such item left, the player is offered the standard cost instead. Nothing is
        // requested until that is accepted.
        if (stacks.empty()) {
            const auto standard = HeroMgr::Instance()->TalentRefreshCost();
            if (!standard) {
                return;
            }
            // The answer arrives later, so the callback tests this reference and does nothing once
            // the dialog is gone.
            eng::Ref<UIHeroTalent> self(this);
            DialogsPort::Current()->Open2(
                Localization::GetText("tip"), Localization::GetText("herotalent_text_15", standard->number),
                Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"), [self, standard](int32_t button) {
                    if (button != DialogsPort::Button1 || !self) {
                        return;
                    }
                    // The shared cost must be replaced before the second call, which reads it
                    // again. If the standard cost is not a talent item, that pass skips the stack
                    // lookup and goes straight to the resource check.
                    TalentCost() = *standard;
                    self->OnClickRefresh();
                });
            return;
        }
        itemId = stacks.front();
    }
    // The request goes out only when the check passes. The rolled talent is not drawn here but in
    // OnTalentChange, once the Refresh event arrives.
    if (BagMgr::Instance()->CheckResEnough(&cost, BagMgr::ShowPopAction([](bool) {}))) {
        HeroMgr::Instance()->ReqHeroRefreshTalent(_heroData->ID(), itemId);
    }
}

void UIHeroTalent::OnTalentChange(const CEvent::HeroTalentChange& e) {
    using T = CEvent::HeroTalentChange::eType;
    if (e.type == T::Confirm) {
        Dispose();
        return;
    }
    // The event reaches every listener, so a roll for another hero is ignored.
    if (e.type != T::Refresh || !_heroData || e.heroID != _heroData->ID()) {
        return;
    }
    if (e.talentData && e.talentData->Level() >= kLockLevel) {
        _coolTime = kLockSeconds;
        // A repeat still running from an earlier lock is cancelled first; two at once would count
        // down twice per second. The direct call then shows the full time immediately, as the
        // first tick comes a second later.
        CancelInvoke(&UIHeroTalent::ShowCoolTime);
        ShowCoolTime();
        InvokeRepeating(&UIHeroTalent::ShowCoolTime, 1, 1);
    }
    _talentData = e.talentData;
    if (_talentData) {
        _newTalent.Show(*_talentData);
    }
    // Redrawn after each roll because what the player owns may have changed, and with it the
    // colour of the cost.
    ShowCost();
}

// Draws the present state, then counts down one. From 3 the label shows 3, 2 and 1 on successive
// calls; the fourth call finds 0, frees the button, restores the plain label and ends the repeat.
void UIHeroTalent::ShowCoolTime() {
    const bool locked = _coolTime >= 1;
    if (_btnRefresh) {
        _btnRefresh->SetInteractable(!locked);
    }
    if (_refreshGray) {
        _refreshGray->SetGray(locked);
    }
    if (locked) {
        SetText(_txtRefresh.get(), text::Format("{0} {1}", _defaultText, _coolTime));
        --_coolTime;
        return;
    }
    SetText(_txtRefresh.get(), _defaultText);
    CancelInvoke(&UIHeroTalent::ShowCoolTime);
}

void UIHeroTalent::ShowCost() {
    const JCItemData& cost = TalentCost();
    SetText(_txtCost.get(), std::to_string(cost.number));
    if (_txtCost) {
        // Checked without a pop action here, since the result only picks the text colour.
        _txtCost->SetColor(BagMgr::Instance()->CheckResEnough(&cost) ? kAffordable : kShort);
    }
    if (_imgCost) {
        ImageRefHelperExt::SetSpriteFromReward(_imgCost.get(), cost);
    }
}

void UIHeroTalent::OnClickConfirm() {
    if (_heroData) {
        // Sends the index in use, so the rolled talent is confirmed for that slot. The dialog
        // stays open until the Confirm event reaches OnTalentChange, which disposes it.
        HeroMgr::Instance()->ReqHeroConfirmTalent(true, _heroData->TalentUsingIndex(), _heroData->ID());
    }
}

void UIHeroTalent::OnClickAbandon() {
    // The rolled talent stays pending on the server: the next visit offers it again.
    Dispose();
}

}  // namespace wendle
