// The config rows the battle session reads (the building and unit tables the base managers read),
// looked up without raising for a missing table or row.
#pragma once

#include <cstdint>
#include <vector>

#include "config/JCManager.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"

namespace wendle::battle_rows {

/// The building row of config id `typeId`; null without table or row. The table stays held by the
/// registry, so the row lives as long as the loaded tables.
[[nodiscard]] inline JCBuildingData* Building(int32_t typeId) {
    const std::shared_ptr<JCBuilding> table = JCManager::Instance()->GetConfig<JCBuilding>();
    JCBuildingData* row = nullptr;
    return table && table->GetItem(typeId, row) ? row : nullptr;
}

/// The unit row of unit type `typeId`; null without table or row.
[[nodiscard]] inline const JCUnitData* Unit(int32_t typeId) {
    const std::shared_ptr<JCUnit> table = JCManager::Instance()->GetConfig<JCUnit>();
    return table ? table->unit.Find(typeId) : nullptr;
}

/// The entry of a per-level list for `level` (the first entry is level 1's): the last one past
/// the end, 0 for an empty list or a level below 1 (the entry before the first). The level comes
/// from a record as it stands: it is checked before the index is worked out, since `level - 1`
/// overflows for the lowest level a record can hold.
template <class List, class T = typename List::value_type>
[[nodiscard]] T AtLevel(const List& list, int32_t level) {
    if (list.empty() || level < 1) {
        return T{};
    }
    const auto index = static_cast<size_t>(level) - 1;
    return index < list.size() ? list[index] : list.back();
}

}  // namespace wendle::battle_rows
