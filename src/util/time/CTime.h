// A calendar clock that follows the server time by a fixed offset taken from its own notices,
// and day differences of dates written as yyyymmdd.
#pragma once

#include <array>
#include <cstdint>

#include "util/time/DateTime.h"

namespace wendle {

/// Static clock on the engine's wall clock. Nothing in the game feeds it but callers of
/// `OnServerNotifyTime`; it starts with no offset. Global state: made at first use, forgotten
/// by a reset.
class CTime {
public:
    /// Month lengths: row 0 common years, row 1 leap years.
    static constexpr std::array<std::array<int, 12>, 2> mon_lengths = {{
        {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
        {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    }};

    /// Takes the local time now: the server's Unix time (`time_tick`), the shifted date-time
    /// (`datetime`) and its calendar fields.
    static void Update();
    /// Takes a server time: the offset from the local clock, and the shifted date (`day`) and
    /// calendar fields; `datetime` itself follows at the next `Update`.
    static void OnServerNotifyTime(uint32_t server_tick);

    /// Days in the month of `datetime`.
    [[nodiscard]] static int GetDaysInMonth();
    [[nodiscard]] static int GetHourInDay();
    [[nodiscard]] static int GetMinuteInHour();
    /// Weekday of `datetime`, Monday 1 to Sunday 7 (also stored in `wday`).
    [[nodiscard]] static int GetDayInWeek();
    /// Days from `low_day` to `high_day` (both yyyymmdd); -1 when `high_day` < `low_day`, and -1
    /// (with an error line) for a date whose month is not 1..12.
    [[nodiscard]] static int CalcDaySpan(int low_day, int high_day);

    // The clock's fields as the last Update or notice left them.
    [[nodiscard]] static uint32_t time_tick();  ///< the server's Unix time at the last Update
    [[nodiscard]] static DateTime datetime();   ///< local date-time shifted by the offset
    [[nodiscard]] static int day();             ///< yyyymmdd of the shifted date
    [[nodiscard]] static int16_t year();
    [[nodiscard]] static int16_t month();
    [[nodiscard]] static int16_t mday();
    [[nodiscard]] static int16_t hour();
    [[nodiscard]] static int16_t minute();
    [[nodiscard]] static int16_t wday();          ///< Monday 1 .. Sunday 7
    [[nodiscard]] static int32_t delta_time();    ///< server minus local Unix seconds at the last notice
    [[nodiscard]] static uint32_t server_tick();  ///< the last server time received
    [[nodiscard]] static uint32_t client_tick();  ///< the local Unix time when it arrived
};

}  // namespace wendle
