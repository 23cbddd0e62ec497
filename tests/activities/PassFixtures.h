// The pass tests' data: a pass variable from its bought tiers and its `values`, held by the player
// copy the pass managers read, and level rows of the "battle_pass" table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle::test {

/// A variable with bought-tier bits `value` and these `values` entries.
inline std::shared_ptr<CJsonVar> PassVar(int32_t value, std::initializer_list<std::pair<int32_t, int32_t>> values,
                                         int64_t expire = 0) {
    auto var = std::make_shared<CJsonVar>();
    var->value = value;
    var->expire_time = expire;
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    for (const auto& [k, v] : values) {
        var->values->InsertOrAssign(k, v);
    }
    return var;
}

/// Claim bits with these levels' bits set (levels within one 31-level word).
inline int32_t Bits(std::initializer_list<int32_t> bits) {
    uint32_t word = 0;
    for (int32_t b : bits) {
        word |= 1u << b;
    }
    return static_cast<int32_t>(word);
}

/// The player copy, made when absent, holds `var` as "pass_{id}".
inline void HoldPass(int32_t id, std::shared_ptr<CJsonVar> var) {
    PlayerInfo& copy = SelfPlayerInfo::Instance()->PlayerInfoCache();
    if (!copy.PlayerData) {
        copy.PlayerData = std::make_shared<CJsonPlayer>();
    }
    copy.PlayerData->time_vars.InsertOrAssign("pass_" + std::to_string(id), std::move(var));
}

/// One level row as the "battle_pass" table holds it: `tiers` reward lists, tier t's first item of
/// id level x 10 + t (a second item of id 9999 follows it).
struct PassRow {
    int32_t id;
    int32_t group;
    int32_t level;
    int32_t param;
    int32_t tiers = 3;
};

inline std::string PassRowJson(const PassRow& r) {
    std::string tiers;
    for (int32_t t = 1; t <= r.tiers; ++t) {
        tiers += std::string(t > 1 ? "," : "") + R"([{"type":1,"id":)" + std::to_string(r.level * 10 + t) +
                 R"(,"number":1},{"type":1,"id":9999,"number":2}])";
    }
    return R"({"id":)" + std::to_string(r.id) + R"(,"group":)" + std::to_string(r.group) + R"(,"level":)" +
           std::to_string(r.level) + R"(,"param":)" + std::to_string(r.param) + R"(,"pay_award":[)" + tiers + "]}";
}

/// A "battle_pass" table with each list of rows under its key ("1", "2", ...).
inline std::string PassTableJson(const std::vector<std::vector<PassRow>>& lists) {
    std::string out = R"({"battle_pass":{)";
    for (size_t i = 0; i < lists.size(); ++i) {
        out += std::string(i ? "," : "") + "\"" + std::to_string(i + 1) + "\":[";
        for (size_t j = 0; j < lists[i].size(); ++j) {
            out += (j ? "," : "") + PassRowJson(lists[i][j]);
        }
        out += "]";
    }
    return out + "}}";
}

/// Rows `first` to `last` of `group`, level L at score 100 x L, ids from `firstId`.
inline std::vector<PassRow> PassLevels(int32_t group, int32_t firstId, int32_t first, int32_t last, int32_t tiers = 3) {
    std::vector<PassRow> rows;
    for (int32_t level = first; level <= last; ++level) {
        rows.push_back({firstId + level - first, group, level, 100 * level, tiers});
    }
    return rows;
}

}  // namespace wendle::test
