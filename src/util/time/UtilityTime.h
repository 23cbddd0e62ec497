// The server clock and its calendar helpers: estimated server time, day/week/month
// boundaries, date texts and the parsing of date texts from config rows and server data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ResultFwd.h"
#include "util/time/DateTime.h"

namespace wendle::Utility {

/// Offset of UTC+8 in seconds.
inline constexpr int64_t _8hours = 28800;
/// Configuration and operator (GM) versions the server reports with its heartbeat. These, the
/// test account id and the stored server time are global state: a reset empties them.
[[nodiscard]] std::string& SvrConfigVersion();
[[nodiscard]] std::string& SvrgGMVersion();
/// Test account id; used by the login request only when not empty.
[[nodiscard]] std::string& EditorOpenIDTest();

/// The Unix epoch, 1970-01-01 00:00:00 UTC.
[[nodiscard]] DateTime DT1970UTC();

/// True for a server time (Unix seconds) that a date-time can hold: years 1 to 9999. A
/// server that sends milliseconds sends times far beyond.
[[nodiscard]] bool IsServerTimeInRange(int64_t svrTime);
/// Stores the server time (Unix seconds) and the real time since start at which it arrived.
/// A time outside IsServerTimeInRange is refused with an error line; the clock keeps its value.
void SetServerTime(int64_t svrTime);
/// The last server time advanced by the whole seconds of real time since it arrived; the
/// device's UTC clock while no server time is set (or it was 0).
[[nodiscard]] int64_t GetServerTime();
[[nodiscard]] DateTime GetServerDateTime(bool bLocal);
/// Stores both versions; an empty argument is stored as "".
void SetServerVersion(std::string_view configVersion, std::string_view gmVersion);

/// Epoch plus `time` seconds as UTC, converted to local time when `bToLocal`.
[[nodiscard]] DateTime UtcToDateTime(int64_t time, bool bToLocal);
/// "2024-3-7"
[[nodiscard]] std::string UtcToYearMonthDay(int64_t time, bool bToLocal);
/// "2024-3-7 09:05:00"
[[nodiscard]] std::string UtcToAllDay(int64_t time, bool bToLocal);
/// "3月7日"
[[nodiscard]] std::string UtcToMonthDay(int64_t time, bool bToLocal);
/// Whole seconds from the epoch to `dateTime` (converted to UTC), truncated toward zero.
[[nodiscard]] int64_t GetTimestamp(const DateTime& dateTime);

/// Seconds from the local server time to the next local midnight.
[[nodiscard]] int32_t ToNextDay();
/// Seconds to the next Monday 00:00 local time (a full week on a Monday).
[[nodiscard]] int32_t ToNextWeekTime();
/// Seconds to 00:00 local time on the first day of the next month.
[[nodiscard]] int32_t ToNextMonthTime();

/// True when both times fall on the same calendar day (local days when `bLocal`).
[[nodiscard]] bool IsSameDay(int64_t svrUtc, int64_t checkUtc, bool bLocal);
[[nodiscard]] bool IsSameDay(int64_t checkUtc, bool bLocal);
/// `startTime + needTime - GetServerTime()`, never below 0 (and at most the largest 64-bit value).
[[nodiscard]] int64_t GetRemainTime(int64_t startTime, int64_t needTime);

/// "year-month-day hour:minute:second" as an unspecified date-time (taken as UTC and made
/// local when `toLocalTime`); malformed text gives the current local date-time.
[[nodiscard]] DateTime ToDate(std::string_view str, bool toLocalTime);
/// Exactly "yyyy-MM-dd HH:mm:ss" (four, two, two, two, two and two digits, nothing around
/// them) as a local date-time; fails, saying why, for any other text or an impossible date.
[[nodiscard]] eng::Result<DateTime> ParseExactLocal(std::string_view str);
/// The same six fields read as UTC+8 wall-clock time; local result, or UTC when `toUtc0`.
[[nodiscard]] DateTime ToDateFromUTC8(std::string_view str, bool toUtc0);
/// "year-month-day ..." at 00:00 (further pieces ignored); malformed text gives now (local).
[[nodiscard]] DateTime ToDateByDay(std::string_view str);
/// The text as a 32-bit integer; 0 when negative or not a number.
[[nodiscard]] int32_t ToDays(std::string_view str);

/// Two-digit form: values of 9 or less get a leading "0" (7 -> "07", -3 -> "0-3", 12 -> "12").
[[nodiscard]] std::string TwoDigits(int64_t value);

}  // namespace wendle::Utility
