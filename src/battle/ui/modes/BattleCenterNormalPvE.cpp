// The hero-equipment PvE card: the stage reached and the attempts left, or that all are passed.
#include "battle/ui/modes/BattleCenterNormalPvE.h"

#include <vector>

#include "battle/pve/BattlePlayerListMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/json/FieldView.h"
#include "guide/FunctionData.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

void BattleCenterNormalPvE::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    FunctionData* function = FuncCfg();
    if (!function) {
        return;
    }
    _showgroupID = OpenParamNumber();
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const int32_t level = player.GetVarValue("pve_lev_" + std::to_string(_showgroupID) + "_0", 1);
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    const size_t stages = pve ? pve->GetPVEConfig(_showgroupID).size() : 0;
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
    const std::string name = function ? function->param() : std::string();
    const std::shared_ptr<JCNormal> constants = JCNormal::Instance();
    if (name.empty() || !constants) {
        return;
    }
    const std::optional<eng::json::FieldView> field = constants->GetPropertyValue(name);
    const auto* values = field ? field->As<std::vector<int32_t>>() : nullptr;
    if (!values || values->size() < 2) {
        return;
    }
    SetInfo1(Localization::GetText("equipment_stage_tips4", level));
    SetInfo2(Localization::GetText("equipment_stage_tips2", times, (*values)[1]));
}

}  // namespace wendle
