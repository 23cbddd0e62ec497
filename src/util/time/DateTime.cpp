// Calendar date-time values.
#include "util/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace wendle {

// Converts between tick counts and calendar fields, and shifts date-times by seconds, months or
// the device's zone offset. The tick count is the stored time; year, month and day are worked out
// from it through std::chrono on each call. Results past either end of the calendar stop at that
// end and are reported here, while invalid fields are refused by TryMake, on which the throwing
// constructor relies. Now goes from the engine's wall clock through UtcNow to ToLocalTime.
void detail::NoteTimeClamped(const char* what) {
    eng::Logger::Write(eng::LogType::Warning,
                       std::string("DateTime: a value outside years 1 to 9999 was clamped (") + what + ")");
}

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

year_month_day CivilOf(int64_t ticks) {
    // Ticks are never negative in a DateTime, so plain division drops the time of day; tick 0
    // gives day -719162, which is 0001-01-01.
    int64_t days = ticks / DateTime::TicksPerDay - kEpochDays;
    return year_month_day(sys_days(std::chrono::days(days)));
}

int64_t TicksOf(const year_month_day& ymd) {
    return (sys_days(ymd).time_since_epoch().count() + kEpochDays) * DateTime::TicksPerDay;
}

// Rounds down where C++ division rounds toward zero: -15 by 10 gives -2, not -1. The zone
// conversions need this for times before 1970, so that the fraction left over is never negative.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

std::optional<DateTime> DateTime::TryMake(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind) {
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // The range test above knows no month lengths; this one refuses 29 February 2023 and accepts
    // 29 February 2024.
    if (!ymd.ok()) {
        return std::nullopt;
    }
    int64_t ticks = TicksOf(ymd) + h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute + s * TicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime::DateTime(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind) {
    auto made = TryMake(y, mo, d, h, mi, s, kind);
    if (!made) {
        throw std::out_of_range("date-time fields out of range");
    }
    *this = *made;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Tested before the multiplication below, which could otherwise overflow 64 bits.
    if (seconds < MinUnixSeconds || seconds > MaxUnixSeconds) {
        detail::NoteTimeClamped("FromUnixSeconds");
        return DateTime(seconds < 0 ? 0 : MaxTicks, DateTimeKind::Utc);
    }
    return DateTime(UnixEpochTicks + seconds * TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
    const int64_t micros = eng::Time::WallUtcMicros();
    int64_t ticks = 0;
    // A microsecond is ten ticks. On overflow the product stops at the 64-bit end of the same
    // sign, and Added then clamps it to the calendar.
    if (__builtin_mul_overflow(micros, int64_t{10}, &ticks)) {
        ticks = micros < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return Added(UnixEpochTicks, ticks, DateTimeKind::Utc, "UtcNow");
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(CivilOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(ticks_).day())); }
int DateTime::DayOfYear() const {
    year_month_day jan1{CivilOf(ticks_).year(), January, day(1)};
    // The division drops the time of day, and the 1 makes the count start at one: any time on 1
    // February gives 31 + 1 = 32.
    return static_cast<int>((ticks_ - TicksOf(jan1)) / TicksPerDay) + 1;
}

DateTime DateTime::AddSeconds(double s) const {
    const double ms = s * 1000.0;
    if (std::isnan(ms)) {
        detail::NoteTimeClamped("AddSeconds");
        return *this;
    }
    // Beyond the whole calendar in milliseconds the sum is out of range whatever it starts from;
    // within it the milliseconds and their ticks fit 64 bits.
    constexpr double kWholeRangeMs = static_cast<double>(MaxTicks / 10'000 + 1);
    // Also catches infinities, and keeps llround within the range it can represent.
    if (std::fabs(ms) > kWholeRangeMs) {
        detail::NoteTimeClamped("AddSeconds");
        return DateTime(ms < 0 ? 0 : MaxTicks, kind_);
    }
    // Rounds the amount added, not the sum, so ticks below a millisecond in the value survive;
    // 0.0004 s adds nothing, 0.0006 s adds 10'000 ticks.
    return Added(ticks_, static_cast<int64_t>(std::llround(ms)) * 10'000, kind_, "AddSeconds");
}

DateTime DateTime::AddDays(double d) const { return AddSeconds(d * 86400.0); }

DateTime DateTime::AddMonthsChecked(int64_t months) const {
    year_month_day ymd = CivilOf(ticks_);
    // Counts months from year 0 with January as 0, so division and remainder give year and month
    // back: January 2023 plus 1 is 24277, which is 2023 and remainder 1, February.
    const int64_t total = int64_t{static_cast<int>(ymd.year())} * 12 +
                          static_cast<int64_t>(static_cast<unsigned>(ymd.month())) - 1 + months;
    constexpr int64_t kFirst = 1 * 12;         // January of year 1
    constexpr int64_t kLast = 9999 * 12 + 11;  // December of year 9999
    if (total < kFirst || total > kLast) {
        detail::NoteTimeClamped("AddMonths");
        return DateTime(total < kFirst ? 0 : MaxTicks, kind_);
    }
    int y = static_cast<int>(total / 12);
    unsigned m = static_cast<unsigned>(total % 12) + 1;
    year_month_day_last last{year(y), month_day_last(month(m))};
    // 31 January 2023 plus one month becomes 28 February. The lost days do not return, so
    // subtracting the month again gives 28 January.
    unsigned d = std::min(static_cast<unsigned>(ymd.day()), static_cast<unsigned>(last.day()));
    int64_t timeOfDay = ticks_ % TicksPerDay;
    return DateTime(TicksOf(year_month_day{year(y), month(m), day(d)}) + timeOfDay, kind_);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    int64_t rel = ticks_ - UnixEpochTicks;
    int64_t secs = FloorDiv(rel, TicksPerSecond);
    // localtime_r works in whole seconds, so the ticks below a second are set aside and added
    // back: -5 ticks split into second -1 and 9'999'995 ticks.
    int64_t frac = rel - secs * TicksPerSecond;
    time_t t = static_cast<time_t>(secs);
    std::tm tm{};
    // If the zone lookup fails, the ticks stay unshifted and only the kind changes.
    if (!localtime_r(&t, &tm)) {
        return DateTime(ticks_, DateTimeKind::Local);
    }
    // Within years 1 to 9999 and a day's offset none of this leaves 64 bits; the calendar's
    // ends can still be crossed.
    int64_t localSecs = secs + tm.tm_gmtoff;
    return InRange(UnixEpochTicks + localSecs * TicksPerSecond + frac, DateTimeKind::Local, "ToLocalTime");
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    int64_t rel = ticks_ - UnixEpochTicks;
    int64_t wall = FloorDiv(rel, TicksPerSecond);
    int64_t frac = rel - wall * TicksPerSecond;
    // Find the UTC instant whose local wall clock reads `wall`: start from the offset at
    // `wall` taken as UTC and correct once (enough across one zone transition).
    auto offsetAt = [](int64_t utc) -> int64_t {
        time_t t = static_cast<time_t>(utc);
        std::tm tm{};
        return localtime_r(&t, &tm) ? tm.tm_gmtoff : 0;
    };
    // Take a zone going from +1 h to +2 h at 01:00 UTC and a wall time of 01:30. The first lookup
    // reads +2 h and guesses 23:30 the day before; the second reads +1 h there and gives the right
    // 00:30.
    int64_t guess = wall - offsetAt(wall);
    int64_t utc = wall - offsetAt(guess);
    return InRange(UnixEpochTicks + utc * TicksPerSecond + frac, DateTimeKind::Utc, "ToUniversalTime");
}

}  // namespace wendle
