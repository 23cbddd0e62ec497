// The satellite's buttons, effect table and help count.
#include "alliance/AllianceBuildingSatellite.h"

#include "alliance/AllianceBuildingBuffTable.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"

namespace wendle {

// Adds the PK and help buttons after the base building's own, and serves the satellite's per-level
// table. GetHelpTimes calls GetBuildingBuffData itself, so it needs no earlier fill.
bool AllianceBuildingSatellite::GetNormalFuns(FunList& result, bool isInBuilding) {
    if (!AllianceBuildingData::GetNormalFuns(result, isInBuilding)) {
        return false;
    }
    result.push_back(EBuildingFunType::Alliance_PK);
    result.push_back(EBuildingFunType::Alliance_Help);
    return true;
}

const AllianceBuildingData::BuffList* AllianceBuildingSatellite::GetBuildingBuffData() {
    using E = JCAllianceSatelLiteData;
    if (const auto config = JCManager::Instance()->GetConfig<JCAllianceSatelLite>()) {
        // `helped_count` must stay the first row, because GetHelpTimes reads the front of the
        // table. The rows are built once; later calls find the table filled and return it
        // unchanged.
        FillAllianceBuffTable<E>(_buffData, AllianceBuildingType(*this), config->union_satellite,
                                 {{EBuffType::Number, [](const E& e) { return BuffData::Value(e.helped_count); }},
                                  {EBuffType::Time, [](const E& e) { return BuffData::Value(e.reduce_time); }},
                                  {EBuffType::Bool, [](const E& e) { return BuffData::Value(e.sparring); }}});
    }
    return &_buffData;
}

int32_t AllianceBuildingSatellite::GetHelpTimes() {
    const BuffList* table = GetBuildingBuffData();
    // The table is still empty when the config has not been found, which gives 0.
    if (!table || table->empty()) {
        return 0;
    }
    // Beyond the configured levels (or below the first) no member may help: 0 rather than a read past the row.
    const auto& cells = table->front().buffData;
    // Level 1 is stored under key 0, so level 4 looks up key 3.
    const auto cell = cells.find(Level() - 1);
    const int32_t* value = cell == cells.end() ? nullptr : cell->second.IntValue();
    return value ? *value : 0;
}

}  // namespace wendle
