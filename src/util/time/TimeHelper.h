// Unix seconds and local wall-clock date-times, by a zone offset fixed at first use, and the
// fixed texts of dates, times and durations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/time/DateTime.h"

namespace wendle {

/// Static conversions. The device zone's offset from UTC is read once, at first use (global
/// state: a reset reads it again), so later changes of zone or of daylight-saving time are not
/// followed. Seconds are unsigned 32-bit Unix seconds.
class TimeHelper {
public:
    /// 1970-01-01 00:00:00 (unspecified kind).
    [[nodiscard]] static DateTime DATETIME_1970();
    /// The device zone's offset from UTC when it was first asked.
    [[nodiscard]] static TimeSpan utcOffset();
    /// DATETIME_1970 + utcOffset: the local wall-clock time of Unix second 0.
    [[nodiscard]] static DateTime DATETIME_1970_LOCAL();

    /// The local wall-clock time of Unix second `seconds` (by the fixed offset).
    [[nodiscard]] static DateTime UTCToDateTime(uint32_t seconds);
    /// Whole seconds from DATETIME_1970_LOCAL to `dt`, truncated, kept to their low 32 bits.
    [[nodiscard]] static uint32_t DateTimeToUTC(const DateTime& dt);

    /// "yyyy-MM-dd"
    [[nodiscard]] static std::string StandardDateString(const DateTime& dt);
    /// "yyyy-MM-dd(HH:mm)"
    [[nodiscard]] static std::string StandardHourString(const DateTime& dt);
    /// "yyyy-MM-dd HH:mm:ss"
    [[nodiscard]] static std::string StandardFullString(const DateTime& dt);
    /// `dt` by the date-time pattern `typestr`; "" (with an error line) for a malformed pattern.
    [[nodiscard]] static std::string StandardTimeString(const DateTime& dt, std::string_view typestr);
    [[nodiscard]] static std::string UTCToDateString(uint32_t seconds);
    [[nodiscard]] static std::string UTCToHourString(uint32_t seconds);
    [[nodiscard]] static std::string UTCToFullString(uint32_t seconds);
    [[nodiscard]] static std::string UTCToTimeString(uint32_t seconds, std::string_view typestr);

    /// The whole part n of `time` (floored in single precision): "0" + n for 0..9, n from 10 on,
    /// "" for a negative n (or a value that is not a number).
    [[nodiscard]] static std::string GetStandardTimeString(double time);
    /// MM:SS: the total minutes (with a leading "0" below 600 seconds; they may pass 99), then
    /// the seconds of the minute with a leading "0" below 10.
    [[nodiscard]] static std::string GetTimeString(int32_t seconds);
    /// HH:MM:SS: the total hours (with a leading "0" below 36000 seconds; they may pass 99), the
    /// minutes of the hour and the seconds of the minute, each with a leading "0" below 10.
    [[nodiscard]] static std::string GetTimeHourString(int32_t seconds);
};

}  // namespace wendle
