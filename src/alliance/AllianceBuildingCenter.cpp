// The command centre's buttons, effect table and contribution cap.
#include "alliance/AllianceBuildingCenter.h"

#include "alliance/AllianceBuildingBuffTable.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"

namespace wendle {

// Adds the warship and donate buttons after the base building's own, and serves the command
// centre's per-level table. GetBuildingBuffData fills `_buffData` on the first call that finds the
// config, and GetContribute reads the cap from that table.
bool AllianceBuildingCenter::GetNormalFuns(FunList& result, bool isInBuilding) {
    if (!AllianceBuildingData::GetNormalFuns(result, isInBuilding)) {
        return false;
    }
    result.push_back(EBuildingFunType::Alliance_Warship);
    result.push_back(EBuildingFunType::Alliance_Donate);
    return true;
}

const AllianceBuildingData::BuffList* AllianceBuildingCenter::GetBuildingBuffData() {
    using E = JCCommandCenterData;
    if (const auto config = JCManager::Instance()->GetConfig<JCAllianceCenter>()) {
        // Row order matters twice: it numbers the titles from 1, and GetContribute finds `contrib`
        // by its place. A filled table is left alone, so repeated calls are cheap.
        FillAllianceBuffTable<E>(
            _buffData, AllianceBuildingType(*this), config->union_command_center,
            {{EBuffType::Number, [](const E& e) { return BuffData::Value(e.max_member); }},
             {EBuffType::Number, [](const E& e) { return BuffData::Value(e.consumption_per_hour); }},
             {EBuffType::Bool, [](const E& e) { return BuffData::Value(e.free_worship); }},
             {EBuffType::Bool, [](const E& e) { return BuffData::Value(e.advanced_worship); }},
             {EBuffType::Bool, [](const E& e) { return BuffData::Value(e.top_worship); }},
             {EBuffType::Number, [](const E& e) { return BuffData::Value(e.worship_times); }},
             {EBuffType::Number, [](const E& e) { return BuffData::Value(e.help_times); }},
             {EBuffType::Number, [](const E& e) { return BuffData::Value(e.contrib); }}});
    }
    return &_buffData;
}

int32_t AllianceBuildingCenter::GetContribute() {
    const BuffList* table = GetBuildingBuffData();
    // Zero-based place of `contrib`, the eighth row above; it must move with that row. Without
    // config the table is empty and the cap is 0.
    constexpr size_t kContribRow = 7;
    if (!table || table->size() <= kContribRow) {
        return 0;
    }
    // A level outside the configured ones has no cell: no cap rather than a read past the row.
    const auto& cells = (*table)[kContribRow].buffData;
    // Cells are keyed from 0, so level 3 reads key 2.
    const auto cell = cells.find(Level() - 1);
    const int32_t* value = cell == cells.end() ? nullptr : cell->second.IntValue();
    return value ? *value : 0;
}

}  // namespace wendle
