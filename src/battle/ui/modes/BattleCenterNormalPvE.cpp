// The hero-equipment PvE card: the stage reached and the attempts left, or that all are passed.
#include "battle/ui/modes/BattleCenterNormalPvE.h"

#include <string>

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/PveDayLimit.h"
#include "config/tables/JCStageLevel.gen.h"
#include "guide/FunctionData.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

// Compares the player's stored level in the PvE group with the number of configured stages and
// shows either the passed text or the level with its attempts. Show sets _showgroupID before
// calling InitValues, which builds its variable name from it.
void BattleCenterNormalPvE::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    FunctionData* function = FuncCfg();
    if (!function) {
        return;
    }
    _showgroupID = OpenParamNumber();
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // A player without the variable starts at level 1.
    const int32_t level = player.GetVarValue("pve_lev_" + std::to_string(_showgroupID) + "_0", 1);
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    const size_t stages = pve ? pve->GetPVEConfig(_showgroupID).size() : 0;
    // The level is the one to play next, so with 10 stages level 10 still shows as open and 11
    // means all are passed. The cast keeps the comparison signed; an unsigned one would turn a
    // negative level into a huge number.
    if (static_cast<int64_t>(stages) < level) {
        SetInfo1(Localization::GetText("equipment_stage_tips3"));
        SetInfo2("");
        return;
    }
    SetInfo1("");
    SetInfo2("");
    InitValues(level);
}

void BattleCenterNormalPvE::InitValues(int32_t level) {
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const int32_t times = player.GetVarValue("arena_times_" + std::to_string(_showgroupID), 0);
    FunctionData* function = FuncCfg();
    const PveDayLimit limit = PveDayLimit::Read(function ? function->param() : std::string());
    // Without a configured cap both lines stay empty, as Show left them.
    if (!limit.configured) {
        return;
    }
    SetInfo1(Localization::GetText("equipment_stage_tips4", level));
    SetInfo2(Localization::GetText("equipment_stage_tips2", times, limit.levelsLimit));
}

}  // namespace wendle
