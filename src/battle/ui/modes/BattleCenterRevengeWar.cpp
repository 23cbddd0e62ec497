// The revenge-war card: the ladder step reached and the unit groups the current step allows.
#include "battle/ui/modes/BattleCenterRevengeWar.h"

#include <vector>

#include "battle/pve/BattlePlayerMgr.h"
#include "config/tables/JCStageLevel.gen.h"
#include "guide/FunctionData.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

// Reads the ladder named by the function's activity id, shows its two leading numbers and then
// lists the unit groups the current stage allows. With fewer than two numbers it stops before
// touching either line.
void BattleCenterRevengeWar::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    FunctionData* function = FuncCfg();
    BattlePlayerMgr* ladders = BattlePlayerMgr::Instance();
    if (!function || !ladders) {
        return;
    }
    const int32_t type = function->ActivityID();
    const std::vector<int32_t> info = ladders->GetPVEInfo(type);
    if (info.size() < 2) {
        return;
    }
    SetInfo1(Localization::GetText("ui_battle_center_jjc_num", info[0], info[1]));
    const PVEStageData* stage = ladders->GetPVEStageConfigNow(type);
    // A stage without a limit clears the second line, so no group list from elsewhere stays there.
    if (!stage || stage->limit.empty()) {
        SetInfo2("");
        return;
    }
    std::string names;
    for (size_t i = 0; i < stage->limit.size(); ++i) {
        // The comma goes before each name but the first: a limit of 1 and 3 joins the texts of
        // "group_name_1" and "group_name_3".
        names += (i ? "," : "") + Localization::GetText("group_name_" + std::to_string(stage->limit[i]));
    }
    SetInfo2(Localization::GetText("ui_battle_center_jjc_limit", names));
}

}  // namespace wendle
