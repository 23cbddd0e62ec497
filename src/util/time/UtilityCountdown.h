// Duration and countdown texts: clock-style digits and colons, and localized unit texts built
// from cached composite formats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/time/DateTime.h"

namespace wendle::Utility {

// Unit texts go through the localization bridge. A language text that breaks a composite format
// (an unbalanced brace in a unit word) makes these throw text::FormatError, except
// GetCountDownDayStr(seconds), which gives "".

/// Total hours (days x 24 + hours), minutes and seconds, each in two-digit form.
[[nodiscard]] std::vector<std::string> ToHMS(int32_t rtime);
/// Total hours, minutes and seconds in two-digit form joined by ":" (90061 -> "25:01:01").
[[nodiscard]] std::string ToSampleHMS(int32_t rtime);
/// "d:" when there is at least one day, then hours, minutes and seconds in two-digit form.
[[nodiscard]] std::string ToSymbolTime(int32_t rt);
/// "h:m:s" with the hours of the day (days dropped), each in standard form.
[[nodiscard]] std::string GetCountDownHourStr(int32_t seconds);
/// "HH:mm:ss" with hours that run past 99 (35999 -> "09:59:59").
[[nodiscard]] std::string GetTimeStringByHMS(int32_t seconds);
/// "mm:ss" with minutes that run past 59 (3725 -> "62:05"), as TimeHelper writes it.
[[nodiscard]] std::string GetTimeString(int32_t seconds);
/// Standard form, as TimeHelper writes it: the value in single precision rounded down; 0 to 9
/// get a leading "0", a negative value gives "".
[[nodiscard]] std::string GetStandardTimeString(double time);

/// The two largest units from days down to seconds (days+hours, hours+minutes,
/// minutes+seconds or seconds alone).
[[nodiscard]] std::string ToDayHourMin(int32_t rtime);
/// At most two units, zero units between them skipped; seconds shown when fewer than two units
/// were; "" for a negative duration.
[[nodiscard]] std::string ToDHM(int32_t rtime);
/// Days alone (in the current language), or hours-minutes-seconds, minutes-seconds, seconds.
[[nodiscard]] std::string ToFestivalDHM(int32_t rtime);
/// The largest unit alone with its long unit word.
[[nodiscard]] std::string ToDHMOnlyOne(int32_t rtime);
/// Every unit of at least 1 (seconds also for 0). Kept per number of seconds for the life of
/// the process, so a repeated call returns the same text object, whatever the language now is.
[[nodiscard]] const std::string& ToSampleDayHourMin(int32_t rt);
/// Every unit of at least 1, without the cache; 0 gives "".
[[nodiscard]] std::string ToAllDayHourMin(int32_t rt);

/// "HallStore_15" with days, hours, minutes and seconds in standard form; "" when that text
/// does not format.
[[nodiscard]] std::string GetCountDownDayStr(int32_t seconds);
/// The same for the whole seconds between two date-times, either way round.
[[nodiscard]] std::string GetCountDownDayStr(const DateTime& cur, const DateTime& end);
/// Shop countdown: days and hours from 86400 seconds, "HallStore_23" below 61, otherwise hours
/// and minutes.
[[nodiscard]] std::string GetCountDownDayStrMall(int32_t seconds);
/// Shop countdown by the largest unit: days from 86400, hours from 3600, minutes from 60,
/// else seconds.
[[nodiscard]] std::string GetCountDownDayStrMall2(int32_t seconds);

}  // namespace wendle::Utility
