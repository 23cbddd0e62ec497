// One owned map buff: its server record joined with its row of the non-combat buff table, and the
// buff kinds and value meanings the rows use.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

struct CJsonMapBuff;
struct JCNonCombatBuffData;

/// The kind of a map buff (the `buff_type` column of the non-combat buff table).
enum class MapBuffType : int32_t {
    None = -1,
    Type1 = 1,
    Type2 = 2,
    Type3 = 3,
    Type4 = 4,
    Type5 = 5,
    Type6 = 6,
    BATTLE_HERO_HONOR_ADDTION = 7,  ///< (sic)
    Type8 = 8,
    Type9 = 9,
    Type10 = 10,
    Type11 = 11,
    Type12 = 12,
    Type13 = 13,
    Type14 = 14,
    Type15 = 15,
    Type16 = 16,
    Type17 = 17,
    Type18 = 18,
    Type19 = 19,
    BUFF_TYPE_HERO_RANK_HONOR_ADDTION = 20,      ///< (sic)
    BUFF_TYPE_BATTLE_PVP_RESOURCE_ADDTION = 21,  ///< (sic)
    Type22 = 22,
    Type23 = 23,
    Type24 = 24,
};

/// What a buff's value means (element 0 of its `buff_args`).
enum class MapBuffArgsType : int32_t {
    AddEarnings = 1,          ///< ten-thousandths: a bonus on outputs, a reduction of times and costs
    TimeGoesMultiple = 2,     ///< a whole multiple at which running timers pass
    ReduceFuncTotalTime = 3,  ///< ten-thousandths of speed-up that divide a duration
    ValueOffset = 4,          ///< a flat amount added to outputs or taken off times and costs
    AddEarningsMultiple = 5,  ///< a whole multiple of an output
};

/// One owned buff. The config row is never null for a stored buff; the server record is
/// replaced in place when the server updates the buff.
struct MapBuffData {
    MapBuffData(int32_t id, std::shared_ptr<const JCNonCombatBuffData> cfg, std::shared_ptr<CJsonMapBuff> data);

    /// The key the server sent the buff under; also the id of its config row.
    int32_t buffId = 0;
    std::shared_ptr<const JCNonCombatBuffData> LocalCfg;
    std::shared_ptr<CJsonMapBuff> ServerData;

    void SetServerData(std::shared_ptr<CJsonMapBuff> data) { ServerData = std::move(data); }

    /// The row's `buff_type`.
    [[nodiscard]] int32_t BuffType() const;
    /// `buff_args[0]` (0 for a row without it).
    [[nodiscard]] int32_t CalculateType() const;
    /// (`mult`, or 1 when it is 0) x `buff_args[1]`, in single precision.
    [[nodiscard]] float Addition() const;
    /// Seconds left: 0 without a record or with `expire` below 1, at most 2147483647.
    [[nodiscard]] int32_t RemainTime() const;
    /// Seconds since `start`: 0 without a record or with `start` below 1, at most 2147483647.
    [[nodiscard]] int32_t PassTime() const;
    /// `expire` - `start` when both are above 0 (at most 2147483647), else 0.
    [[nodiscard]] int32_t BuffTotalTime() const;
    /// Running now: time is left and the start has come.
    [[nodiscard]] bool IsBuffValid() const;
    /// The record's `start` (0 without a record).
    [[nodiscard]] int64_t Start() const;
};

}  // namespace wendle
