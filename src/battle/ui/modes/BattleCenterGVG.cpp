// The alliance-war card: the war state, or the current stage with its countdown.
#include "battle/ui/modes/BattleCenterGVG.h"

#include "alliance/AllianceWarMgr.h"
#include "engine/ui/Text.h"
#include "guide/FunctionData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

// Shows either a fixed line for the war states below 1 or the running stage with its countdown.
// Show keeps the state in _state, and OnClickJump uses it to choose between a tip and the base
// jump.
BattleCenterGVG::BattleCenterGVG()
    : _stageInfo{{EAllianceWarState::UnJoin, "ui_alliance_war_111"},
                 {EAllianceWarState::Fail, "ui_alliance_war_33"},
                 {EAllianceWarState::Close, "ui_alliance_war_12"}} {}

void BattleCenterGVG::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    AllianceWarMgr* war = AllianceWarMgr::Instance();
    // Stored ahead of the early returns, so a click has the current state even when the function
    // is missing or locked.
    _state = war->AllianceWarState();
    SetInfo2("");
    FunctionData* function = FuncCfg();
    if (!function) {
        return;
    }
    if (!function->CheckUnlock(false)) {
        SetInfo1(function->UnlockTip());
        return;
    }
    if (static_cast<int32_t>(_state) < 1) {
        // A state below 1 without an entry in the map gets the same text as Close.
        const auto it = _stageInfo.find(_state);
        SetInfo1(Localization::GetText(it == _stageInfo.end() ? std::string("ui_alliance_war_12") : it->second));
        return;
    }
    SetInfo1(Localization::GetText("ui_alliance_war_0") + ":" + war->GetStageName());
    SetTime(static_cast<int32_t>(war->GetStageRemainingTime()));
}

void BattleCenterGVG::OnClickJump() {
    if (static_cast<int32_t>(_state) < 1) {
        // The tip repeats what the label holds at the moment of the click, or is empty without a
        // label.
        UIPopupTips::Show(_txtInfo1 ? _txtInfo1->text() : std::string());
        return;
    }
    BattleCenterBase::OnClickJump();
}

}  // namespace wendle
