// Builds an alliance building's effect table from its per-level config table: one row per config field, one cell
// per level.
#pragma once

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/buildings/AllianceBuildingData.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/json/OrderedMap.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

/// One row of a kind's table: the cell kind and the field it reads of a level's entry.
template <class Entry>
struct AllianceBuffRow {
    EBuffType type;
    BuffData::Value (*read)(const Entry&);
};

/// Fills `table` (when still empty) from `levels` (level as decimal text -> entry) with `rows` in order, the
/// rows titled "union_city_{type}_{row}". A level key outside 1..the number of levels, or not a number, has no
/// cell to go to: that entry is skipped with a warning instead of writing past the row.
template <class Entry>
void FillAllianceBuffTable(AllianceBuildingData::BuffList& table, int32_t type,
                           const eng::OrderedMap<std::string, Entry>& levels,
                           std::initializer_list<AllianceBuffRow<Entry>> rows) {
    if (!table.empty()) {
        return;
    }
    const int32_t count = static_cast<int32_t>(levels.size());
    int32_t number = 0;
    for (const AllianceBuffRow<Entry>& row : rows) {
        (void)row;
        AllianceBuildingBuffData line;
        line.title = Localization::GetText("union_city_" + std::to_string(type) + "_" + std::to_string(++number));
        for (int32_t i = 0; i < count; ++i) {
            line.buffData[i] = BuffData();
        }
        table.push_back(std::move(line));
    }
    for (const auto& [key, entry] : levels) {
        int32_t level = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
        if (ec != std::errc() || end != key.data() + key.size() || level < 1 || level > count) {
            eng::Logger::Write(eng::LogType::Warning, "alliance building " + std::to_string(type) + ": effect level '" +
                                                          eng::PeerText(key) +
                                                          "' is outside the configured levels, skipped");
            continue;
        }
        size_t r = 0;
        for (const AllianceBuffRow<Entry>& row : rows) {
            table[r++].buffData[level - 1] = BuffData(row.type, row.read(entry));
        }
    }
}

/// The server type of a building (its row's id without a record), which the row titles name.
[[nodiscard]] inline int32_t AllianceBuildingType(const AllianceBuildingData& building) {
    const auto& record = building.ServerData();
    return record ? record->type : building.TypeID();
}

}  // namespace wendle
