// The upgrade and repair timers of one building record, inline: the building model answers them
// for one building, the registry's walks for every building of every frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/MapBuffMgr.h"
#include "config/tables/JCBuilding.gen.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle::BuildingTimers {

/// A 64-bit time or amount narrowed to 32 bits; beyond the range it saturates.
[[nodiscard]] inline int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// The cost row of level `lv` (row lv - 1, clamped into the rows); null without rows.
[[gnu::always_inline]] inline const JCBuildingCost* CostRowOf(const JCBuildingData* cfg, int32_t lv) {
    if (!cfg || cfg->costs.empty()) {
        return nullptr;
    }
    const int64_t last = static_cast<int64_t>(cfg->costs.size()) - 1;
    return &cfg->costs[static_cast<size_t>(std::clamp<int64_t>(int64_t{lv} - 1, 0, last))];
}

/// The repair time of level `lv`; 0 without row, table or a level above 0.
[[gnu::always_inline]] inline int32_t RepairTimeOf(const JCBuildingData* cfg, int32_t lv) {
    if (!cfg || lv <= 0 || cfg->repairTime.empty()) {
        return 0;
    }
    const int64_t last = static_cast<int64_t>(cfg->repairTime.size()) - 1;
    return Saturate(cfg->repairTime[static_cast<size_t>(std::clamp<int64_t>(int64_t{lv} - 1, 0, last))]);
}

/// Seconds left of the record's running upgrade (0 when none runs): the raw time of the level
/// being reached, less what passed, with the building time multiple taken beforehand.
[[gnu::always_inline]] inline int32_t UpgradeRemain(const JCBuildingData* cfg, const CJsonBuilding& rec,
                                                    const MapBuffTimeGoes& at) {
    if (rec.begin_upgrade < 1) {
        return 0;
    }
    const int32_t level = rec.level;
    const JCBuildingCost* row = CostRowOf(cfg, level == std::numeric_limits<int32_t>::max() ? level : level + 1);
    const int32_t total = row ? row->time : 0;
    return at.Remaining(total, rec.begin_upgrade, rec.realBeginUpgrade);
}

/// Seconds left of the record's running repair at server time `now`; 0 when none runs.
[[gnu::always_inline]] inline int32_t RepairRemain(const JCBuildingData* cfg, const CJsonBuilding& rec, int64_t now) {
    if (rec.start_repaire_time < 1) {
        return 0;
    }
    // The record's times are 32-bit quantities; the sum is taken in 64 bits so that a wild
    // record cannot wrap it, and the result is saturated back.
    const int64_t end = int64_t{RepairTimeOf(cfg, rec.level)} + Saturate(rec.start_repaire_time);
    return Saturate(std::max<int64_t>(0, end - Saturate(now)));
}

}  // namespace wendle::BuildingTimers
