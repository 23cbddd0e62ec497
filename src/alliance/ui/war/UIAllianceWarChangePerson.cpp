// The alliance war's fighter-count dialog: the tier toggles, the checks of a choice and the server's answer.
#include "alliance/ui/war/UIAllianceWarChangePerson.h"

#include <span>
#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/game/UtilityScene.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Offers the tiers as an exclusive choice, preselects the count in force and sends a different one
// to the server. OnUIEnable reads the count and the tiers from the war manager, ShowToggles
// matches the kept toggles to those tiers, and OnClickChange checks the choice before sending it.
// Sending does not close the dialog: the AllianceWarJoin event does, through a handler that lives
// from OnUIEnable to OnUIDisable.
constexpr const char* kToggle = "goToggleTemp";  ///< the toggle template

std::string WithNumber(const char* key, int32_t n) {
    const text::FormatArg args[] = {text::FormatArg(n)};
    return Localization::GetText(key, std::span<const text::FormatArg>(args));
}

/// The tier's text in each toggle made from the template.
constexpr const char* kToggleText = "txtInfo";

}  // namespace

// The dialog's widgets, each named once: the close button (hidden until a count is set), the toggles' group with
// the hidden toggle template and its text, the description and the confirmation.
const BindTable<UIAllianceWarChangePerson>& UIAllianceWarChangePerson::Bindings() {
    static const BindTable<UIAllianceWarChangePerson> table = [] {
        using U = UIAllianceWarChangePerson;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Button("btnClose", &U::_btnClose, &U::OnClickClose),
            Bind::Widget(eng::WidgetRow{"goGroup", K::Registered, "ToggleGroup"}, &U::_toggleGroup),
            Bind::Widget(eng::WidgetRow{kToggle, K::Toggle, {}}, &U::_toggleTemp),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::OnClick("btnOK", &U::OnClickChange),
        };
    }();
    return table;
}

// How the widgets are laid out: the toggle template saved hidden with its label.
const LayoutHintTable& UIAllianceWarChangePerson::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow temp = HiddenHint(kToggle);
        // The label's path is the template's name plus the label's, "goToggleTemp/txtInfo";
        // ShowToggles looks the label up by the same constant, so the two stay in step.
        return LayoutHintTable{std::move(temp),
                               eng::WidgetRow{std::string(kToggle) + "/" + kToggleText, eng::WidgetKind::Txt, {}}};
    }();
    return hints;
}

void UIAllianceWarChangePerson::RegisterClass() {
    RegisterBoundWithHints<UIAllianceWarChangePerson, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceWarChangePerson::OnClickClose() { Dispose(); }

void UIAllianceWarChangePerson::OnUIEnable() {
    // The handler captures this, so it must not outlast the shown dialog; OnUIDisable drops it,
    // which also keeps a second opening from registering it twice.
    RegEventHandler<CEvent::AllianceWarJoin>(
        [this](const EventSender&, const CEvent::AllianceWarJoin&) { OnAllianceWarJoin(); });
    _allianceWarMgr = AllianceWarMgr::Instance();
    _curSelectNum = _allianceWarMgr->BattleNum();
    // A leader who never chose a count cannot leave before choosing one.
    if (_btnClose) {
        _btnClose->SetActive(_curSelectNum > 0);
    }
    _personMap = _allianceWarMgr->GetPersonMap();
    ShowToggles();
    if (_txtDesc) {
        // With no count set the text names the first tier, the one ShowToggles preselects: count 0
        // with tiers 10 and 20 shows 10. Without tiers it shows the count itself.
        const int32_t shown = _curSelectNum < 1 && !_personMap.empty() ? _personMap.front() : _curSelectNum;
        _txtDesc->SetText(WithNumber("ui_alliance_war_28", shown));
    }
}

void UIAllianceWarChangePerson::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceWarChangePerson::ShowToggles() {
    // Everything is hidden first and the loop below brings back the current tiers. A toggle whose
    // tier has left the table stays in the map but inactive, and ChosenNum passes over it.
    for (const auto& [tier, toggle] : _allToggle) {
        if (toggle) {
            toggle->GameObject().SetActive(false);
        }
    }
    for (const int32_t tier : _personMap) {
        eng::Toggle* toggle = ToggleOf(tier);
        if (!toggle) {
            // Without a template or a group no further toggle can be made, so the loop ends; the
            // toggles handled before it stay usable.
            if (!_toggleTemp || !_toggleGroup) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(*_toggleTemp, &_toggleGroup->GameObject().transform());
            toggle = copy ? copy->GetComponent<eng::Toggle>() : nullptr;
            if (!toggle) {
                break;
            }
            // ToggleOf also returns null for an entry whose reference is empty, so this may
            // replace one. The tier then stands twice in _madeOrder, which does no harm because
            // both places lead to the same toggle.
            _allToggle.insert_or_assign(tier, eng::Ref<eng::Toggle>(toggle));
            _madeOrder.push_back(tier);
        }
        toggle->GameObject().SetActive(true);
        toggle->SetGroup(_toggleGroup.get());
        if (eng::SceneObject* info = Utility::FindDeepChild(toggle->GameObject(), kToggleText)) {
            if (auto* text = info->GetComponent<eng::Text>()) {
                text->SetText(WithNumber("ui_alliance_war_29", tier));
            }
        }
    }
    eng::Toggle* on = _curSelectNum >= 1 ? ToggleOf(_curSelectNum) : nullptr;
    // The current count is preselected when its toggle is active, that is, when its tier is still
    // in the table. A count of 15 with tiers 10 and 20 has no toggle here, so 10 is switched on.
    if ((!on || !on->GameObject().ActiveSelf()) && !_personMap.empty()) {
        on = ToggleOf(_personMap.front());
    }
    for (const auto& [tier, toggle] : _allToggle) {
        if (toggle) {
            // Sets the state without raising the toggles' change callbacks, as this is not a
            // choice by the user. Hidden toggles are covered too, so an old choice does not linger
            // on them.
            toggle->SetIsOnWithoutNotify(toggle.get() == on);
        }
    }
}

eng::Toggle* UIAllianceWarChangePerson::ToggleOf(int32_t tier) const {
    const auto it = _allToggle.find(tier);
    return it == _allToggle.end() ? nullptr : it->second.get();
}

// Walks _madeOrder and not the map, which would go by tier number. A toggle must be active as well
// as on to count.
int32_t UIAllianceWarChangePerson::ChosenNum() const {
    for (const int32_t tier : _madeOrder) {
        const eng::Toggle* toggle = ToggleOf(tier);
        if (toggle && toggle->GameObject().ActiveSelf() && toggle->isOn()) {
            return tier;
        }
    }
    return 0;
}

void UIAllianceWarChangePerson::OnClickChange() {
    if (_btnClose) {
        // Comes before the checks, so a refused choice also leaves the close button visible.
        _btnClose->SetActive(true);
    }
    const int32_t chosen = ChosenNum();
    const auto base = AllianceMgr::Instance()->GetAllianceBaseInfo();
    // An alliance of 18 members cannot choose 20; the dialog stays open for another try. Missing
    // alliance data is refused in the same way.
    if (!base || base->number < chosen) {
        UIPopupTips::ShowLocalized("ui_alliance_war_117");
        return;
    }
    // An unchanged count is not sent, so no event would come to close the dialog and it closes
    // here. No toggle on and no count set is also such a case (0 == 0).
    if (chosen == _curSelectNum) {
        Dispose();
        return;
    }
    AllianceWarMgr* mgr = _allianceWarMgr ? _allianceWarMgr : AllianceWarMgr::Instance();
    // Fighters who have already joined must fit into the new count: with 12 joined a choice of 10
    // is refused, with exactly 10 it passes. The cast keeps the comparison signed.
    if (static_cast<int64_t>(mgr->GetStateMember(EAllianceWarMemberState::Join).size()) > chosen) {
        UIPopupTips::ShowLocalized("ui_alliance_war_114");
        return;
    }
    mgr->ReqChangeNum(chosen);
}

void UIAllianceWarChangePerson::OnAllianceWarJoin() {
    // _curSelectNum still holds the count from the opening, so above 0 means a change; a first
    // choice closes without the message.
    if (_curSelectNum > 0) {
        UIPopupMessage::Show(Localization::GetText("ui_alliance_war_107"), EMessageTipsStyle::IDLE);
    }
    Dispose();
}

}  // namespace wendle
