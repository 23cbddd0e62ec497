// A radio tower's buttons and effect table.
#include "alliance/AllianceBuildingTower.h"

#include "alliance/AllianceBuildingBuffTable.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"

namespace wendle {

// Both entries go after the base class's own, `Alliance_Store` before `Alliance_Arms`. A false
// from the base stops the method before either is added.
bool AllianceBuildingTower::GetNormalFuns(FunList& result, bool isInBuilding) {
    if (!AllianceBuildingData::GetNormalFuns(result, isInBuilding)) {
        return false;
    }
    result.push_back(EBuildingFunType::Alliance_Store);
    result.push_back(EBuildingFunType::Alliance_Arms);
    return true;
}

// Both columns are yes/no values, hence `EBuffType::Bool`. The result points at this building's
// own `_buffData`: never null, unchanged when the config table is missing.
const AllianceBuildingData::BuffList* AllianceBuildingTower::GetBuildingBuffData() {
    using E = JCAllianceTowerData;
    if (const auto config = JCManager::Instance()->GetConfig<JCAllianceTower>()) {
        FillAllianceBuffTable<E>(_buffData, AllianceBuildingType(*this), config->union_radio_tower,
                                 {{EBuffType::Bool, [](const E& e) { return BuffData::Value(e.member_store); }},
                                  {EBuffType::Bool, [](const E& e) { return BuffData::Value(e.arms_dealer); }}});
    }
    return &_buffData;
}

}  // namespace wendle
