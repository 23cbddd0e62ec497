// Calendar date-time values with 100-nanosecond ticks and a kind, and signed time spans.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace wendle {

namespace detail {
/// Writes the one warning of a date-time or span value clamped to its range by `what`.
void NoteTimeClamped(const char* what);
}  // namespace detail

/// Whether a date-time is in UTC, in local time, or unspecified.
enum class DateTimeKind : uint8_t {
    Unspecified,  ///< treated as UTC when converted to local, as local when converted to UTC
    Utc,          ///< Coordinated Universal Time
    Local,        ///< the device's time zone
};

/// A signed length of time in 100-nanosecond ticks.
struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    /// `s` seconds; a span beyond the range of ticks stops at its end (with a warning).
    static constexpr TimeSpan FromSeconds(int64_t s) {
        int64_t ticks = 0;
        if (__builtin_mul_overflow(s, TicksPerSecond, &ticks)) {
            if (!std::is_constant_evaluated()) {
                detail::NoteTimeClamped("TimeSpan.FromSeconds");
            }
            ticks = s < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        }
        return {ticks};
    }
    /// Whole days of the span (negative for a negative span).
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    [[nodiscard]] constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    [[nodiscard]] constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / 10'000.0; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A calendar date and time (years 1 to 9999) with its kind. Arithmetic is checked: a result
/// outside those years stops at the first or the last tick, with one warning, instead of
/// overflowing.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    /// Ticks of 1970-01-01 00:00:00 counted from 0001-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    /// The last tick of 9999-12-31.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// Unix seconds of 0001-01-01 00:00:00 and of 9999-12-31 23:59:59 (UTC): the times a
    /// date-time can hold.
    static constexpr int64_t MinUnixSeconds = -UnixEpochTicks / TicksPerSecond;
    static constexpr int64_t MaxUnixSeconds = (MaxTicks - UnixEpochTicks) / TicksPerSecond;

    constexpr DateTime() = default;
    /// Throws std::out_of_range when the fields form no valid date and time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    /// Nothing when the fields form no valid date and time.
    static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
    /// Ticks counted from 0001-01-01; outside years 1 to 9999 clamped.
    static constexpr DateTime FromTicks(int64_t ticks, DateTimeKind kind) { return InRange(ticks, kind, "FromTicks"); }
    /// The Unix time `seconds` as a UTC date-time; outside MinUnixSeconds..MaxUnixSeconds clamped.
    static DateTime FromUnixSeconds(int64_t seconds);

    /// The current time from the engine's wall clock, in UTC and in local time.
    static DateTime UtcNow();
    static DateTime Now();

    [[nodiscard]] constexpr int64_t Ticks() const { return ticks_; }
    [[nodiscard]] constexpr DateTimeKind Kind() const { return kind_; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    [[nodiscard]] int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    [[nodiscard]] int Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    [[nodiscard]] int Millisecond() const { return static_cast<int>((ticks_ / 10'000) % 1000); }
    /// Day of the week, Sunday 0 to Saturday 6.
    [[nodiscard]] int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
    /// 1 for the first of January.
    [[nodiscard]] int DayOfYear() const;
    /// The same day at 00:00:00, same kind.
    [[nodiscard]] DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

    [[nodiscard]] constexpr DateTime AddTicks(int64_t ticks) const { return Added(ticks_, ticks, kind_, "AddTicks"); }
    /// Adds seconds, rounded to whole milliseconds; not-a-number leaves the value as it is.
    [[nodiscard]] DateTime AddSeconds(double s) const;
    [[nodiscard]] DateTime AddDays(double d) const;
    /// Adds months, clamping the day to the new month's length.
    [[nodiscard]] DateTime AddMonths(int months) const { return AddMonthsChecked(months); }
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonthsChecked(int64_t{years} * 12); }
    [[nodiscard]] DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    /// Local time per the device's zone rules; an unspecified value is taken as UTC.
    [[nodiscard]] DateTime ToLocalTime() const;
    /// UTC; an unspecified value is taken as local time.
    [[nodiscard]] DateTime ToUniversalTime() const;

    /// Signed span between two date-times; kinds are ignored.
    friend constexpr TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks_ - b.ticks_}; }
    friend constexpr DateTime operator+(const DateTime& a, TimeSpan s) {
        return Added(a.ticks_, s.ticks, a.kind_, "+");
    }
    friend constexpr DateTime operator-(const DateTime& a, TimeSpan s) {
        if (s.ticks == std::numeric_limits<int64_t>::min()) {
            return Added(a.ticks_, std::numeric_limits<int64_t>::max(), a.kind_, "-");  // no negation of the minimum
        }
        return Added(a.ticks_, -s.ticks, a.kind_, "-");
    }
    /// Comparisons look at the ticks only, like the subtraction.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    /// `ticks` as a date-time, clamped to years 1 to 9999 (with one warning naming `what`).
    static constexpr DateTime InRange(int64_t ticks, DateTimeKind kind, const char* what) {
        if (ticks < 0 || ticks > MaxTicks) {
            if (!std::is_constant_evaluated()) {
                detail::NoteTimeClamped(what);
            }
            ticks = ticks < 0 ? 0 : MaxTicks;
        }
        return DateTime(ticks, kind);
    }
    /// `base` + `delta` ticks, clamped as InRange; a sum beyond 64 bits is clamped too.
    static constexpr DateTime Added(int64_t base, int64_t delta, DateTimeKind kind, const char* what) {
        int64_t sum = 0;
        if (__builtin_add_overflow(base, delta, &sum)) {
            sum = delta < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        }
        return InRange(sum, kind, what);
    }
    [[nodiscard]] DateTime AddMonthsChecked(int64_t months) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace wendle
