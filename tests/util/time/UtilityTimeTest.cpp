// The server clock and calendar, with the time zone pinned.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

namespace U = Utility;

// Pins the zone to UTC, so that results do not depend on the machine running the tests. A test
// that needs another zone declares its own ScopedTimeZone, which holds until the end of that test.
class ServerClockTest : public ::testing::Test {
protected:
    eng::test::ScopedTimeZone tz{"UTC"};
    eng::test::EngineHarness h;

    // Sets the server time so that the local date-time now reads the given fields.
    void SetLocalNow(int y, int mo, int d, int hh, int mi, int s) {
        // The Local kind makes the conversion use the zone in force at this moment, so a test must
        // set its own zone before calling this.
        U::SetServerTime(U::GetTimestamp(DateTime(y, mo, d, hh, mi, s, DateTimeKind::Local)));
    }
};

TEST_F(ServerClockTest, AdvancesInWholeSecondsOfRealTime) {
    h.RunFrames(7, 0.1);  // the estimate is anchored at a real time that is not 0
    U::SetServerTime(1'700'000'000);
    // Moves real time to just short of three seconds, which still counts as two.
    h.time().Advance(2.9);
    EXPECT_EQ(U::GetServerTime(), 1'700'000'002);
    // The 0.1 completes the third second. If the fraction were lost at each read, the clock would
    // still show 2 here.
    h.time().Advance(0.1);
    EXPECT_EQ(U::GetServerTime(), 1'700'000'003);
    U::SetServerTime(1'600'000'000);
    EXPECT_EQ(U::GetServerTime(), 1'600'000'000) << "a new server time replaces the estimate, even backwards";
}

// Recomputes the expected time with the same float arithmetic and compares over a wide range of
// distances, so a change in precision or rounding inside the clock shows up.
TEST_F(ServerClockTest, CountsTheWholeSecondsBelowTheRealTimeSinceItWasSet) {
    h.RunFrames(7, 0.1);
    U::SetServerTime(1'700'000'000);
    // Narrowed to float on purpose: the expected value must start from the same rounded anchor as
    // the estimate.
    const auto startTime = static_cast<float>(eng::Time::RealtimeSinceStartup());
    // Whole, fractional and negative distances (a clock source set back), small and beyond the
    // floats' whole numbers.
    const double offsets[] = {0,    0.25,  0.999, 1,         2.5,     59.75, -0.25,     -1,
                              -1.5, -2.75, 1e6,   1e6 + 0.5, 3e7 + 1, 1e9,   -1e9 - 64, 1e12};
    // The distance already reached. The offsets are measured from the anchor, but Advance takes a
    // step, so each turn moves by the difference, which is negative when the list goes back.
    double at = 0;
    for (const double offset : offsets) {
        h.time().Advance(offset - at);
        at = offset;
        // A float holds every whole number only up to 16,777,216, so for 3e7 + 1 the subtraction
        // does not give the exact offset. Doing it in double would expect a different second.
        const float elapsed = static_cast<float>(eng::Time::RealtimeSinceStartup()) - startTime;
        // The floor matters below zero: an elapsed time of -0.25 counts as -1, where a plain cast
        // would give 0.
        EXPECT_EQ(U::GetServerTime(), 1'700'000'000 + static_cast<int64_t>(std::floor(elapsed))) << offset;
    }
}

TEST_F(ServerClockTest, ZeroFollowsTheDeviceClock) {
    // Zero is not stored as a time in 1970; it makes the clock read the device time, so the wall
    // time set afterwards is what comes back.
    U::SetServerTime(0);
    h.time().SetWallUtcMicros(1'234'567'890'500'000);
    // The wall time is in microseconds and ends in half a second, which is dropped.
    EXPECT_EQ(U::GetServerTime(), 1'234'567'890);
}

// Weeks start on Monday. Exactly at midnight the answer is a whole period, not 0: Monday 00:00
// gives 86400 and 7 × 86400. On Sunday the 7th at 23:00 the day and the week both end in 3600
// seconds, while the month has 24 more days to go.
TEST_F(ServerClockTest, NextDayWeekAndMonthBoundaries) {
    eng::test::ScopedTimeZone shanghai("Asia/Shanghai");
    struct Case {
        int y, mo, d, hh, mi, s;
        int32_t day, week, month;
    };
    // 2024-01-01 is a Monday.
    const Case cases[] = {
        {2024, 1, 1, 0, 0, 0, 86400, 7 * 86400, 31 * 86400},
        {2024, 1, 1, 10, 0, 0, 50400, 568800, 31 * 86400 - 36000},
        {2024, 1, 7, 23, 0, 0, 3600, 3600, 24 * 86400 + 3600},
        {2024, 1, 6, 0, 0, 0, 86400, 2 * 86400, 26 * 86400},
        {2024, 1, 31, 12, 0, 0, 43200, 4 * 86400 + 43200, 43200},
        {2024, 12, 31, 23, 59, 59, 1, 5 * 86400 + 1, 1},
    };
    for (const Case& c : cases) {
        // Runs after the zone change above, so the fields are read as Shanghai time, the same zone
        // the boundaries are measured in.
        SetLocalNow(c.y, c.mo, c.d, c.hh, c.mi, c.s);
        SCOPED_TRACE(std::to_string(c.mo) + "/" + std::to_string(c.d) + " " + std::to_string(c.hh));
        EXPECT_EQ(U::ToNextDay(), c.day);
        EXPECT_EQ(U::ToNextWeekTime(), c.week);
        EXPECT_EQ(U::ToNextMonthTime(), c.month);
    }
}

TEST_F(ServerClockTest, DayBoundariesFollowTheLocalZone) {
    eng::test::ScopedTimeZone ny("America/New_York");
    U::SetServerTime(1'704'067'200);  // 2024-01-01 00:00 UTC = 2023-12-31 19:00 in New York
    // At 19:00 in New York five hours remain, whereas a count by UTC days would give the full 24.
    EXPECT_EQ(U::ToNextDay(), 5 * 3600);
    // Six hours later it is 01:00 on 1 January in New York, so the local dates differ, while in
    // UTC both times fall on 1 January.
    EXPECT_FALSE(U::IsSameDay(1'704'067'200, 1'704'067'200 + 6 * 3600, true));
    EXPECT_TRUE(U::IsSameDay(1'704'067'200, 1'704'067'200 + 6 * 3600, false));
}

// The time left is start + need - now: 100 + 50 - 200 is -50 and becomes 0, while 180 + 50 - 200
// leaves 30.
TEST_F(ServerClockTest, RemainTimeNeverNegative) {
    U::SetServerTime(200);
    EXPECT_EQ(U::GetRemainTime(100, 50), 0);
    EXPECT_EQ(U::GetRemainTime(180, 50), 30);
}

constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

// An accepted time becomes the clock's value, and a refused one leaves the previous value standing
// and logs one error. Both ends of the calendar are tested together with the first second beyond
// each.
TEST_F(ServerClockTest, ServerTimesOutsideTheCalendarAreRefused) {
    struct Case {
        int64_t svrTime;
        bool taken;
    };
    const Case cases[] = {
        {920'000'000'000, false},  // a server sending milliseconds
        {1'700'000'000'000, false},
        {kI64Max, false},
        {kI64Min, false},
        {DateTime::MaxUnixSeconds + 1, false},
        {DateTime::MinUnixSeconds - 1, false},
        {DateTime::MaxUnixSeconds, true},
        {DateTime::MinUnixSeconds, true},
        {1'800'000'000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svrTime);
        // Gives every row the same known time first, so that a refusal can be seen as the clock
        // staying there.
        U::SetServerTime(1'700'000'000);
        // Created after the baseline is set, so the count covers only the call under test.
        eng::test::LogCapture logs;
        U::SetServerTime(c.svrTime);
        // The range check takes the time as an argument and must give the same verdict as
        // SetServerTime, so a caller can ask before storing.
        EXPECT_EQ(U::IsServerTimeInRange(c.svrTime), c.taken);
        EXPECT_EQ(U::GetServerTime(), c.taken ? c.svrTime : 1'700'000'000);
        EXPECT_EQ(logs.Count(eng::LogType::Error), c.taken ? 0u : 1u);
        if (!c.taken) {
            EXPECT_TRUE(logs.Contains("outside years 1 to 9999"));
        }
        // What the heartbeat asks of a time before storing it: a refused one lies at an end
        // of the calendar, far from the clock's day, and gets there without overflowing.
        EXPECT_EQ(U::IsSameDay(c.svrTime, true), c.taken);
    }
    // The date texts do not refuse such times but stop at the nearest end of the calendar. The
    // year is not padded either, so the lowest one prints as 1.
    EXPECT_EQ(U::UtcToYearMonthDay(920'000'000'000, false), "9999-12-31");
    EXPECT_EQ(U::UtcToAllDay(kI64Min, false), "1-1-1 00:00:00");
}

// Both steps can pass 64 bits, the sum start + need and the subtraction of now, and each is held
// at the limit instead of wrapping. A wrapped sum of two largest values would be -2 and read as
// already over.
TEST_F(ServerClockTest, RemainTimeOfTimesBeyond64BitsSaturates) {
    U::SetServerTime(200);
    struct Case {
        int64_t start, need, left;
    };
    const Case cases[] = {
        {kI64Max, kI64Max, kI64Max - 200},  // the end passes 64 bits: it stops at the largest value
        {kI64Max, 1, kI64Max - 200},
        {kI64Min, kI64Min, 0},
        {kI64Min, -1, 0},
        {kI64Min, kI64Max, 0},  // -1: in the past
        {100, 150, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::GetRemainTime(c.start, c.need), c.left) << c.start << " + " << c.need;
    }
    // Subtracting a negative now makes the span longer than the end itself, which is the case that
    // the rows above, with now at 200, cannot reach.
    U::SetServerTime(DateTime::MinUnixSeconds);
    EXPECT_EQ(U::GetRemainTime(kI64Max, 0), kI64Max) << "now is negative: the span passes 64 bits";
}

TEST_F(ServerClockTest, VersionsStoreEmptyAsEmpty) {
    U::SetServerVersion({}, "7");
    EXPECT_EQ(U::SvrConfigVersion(), "");
    EXPECT_EQ(U::SvrgGMVersion(), "7");
}

// The flag chooses local time (true) or UTC (false). Months and days are written without padding,
// hours, minutes and seconds with it.
TEST_F(ServerClockTest, DateTexts) {
    EXPECT_EQ(U::UtcToAllDay(0, false), "1970-1-1 00:00:00");
    // 2,678,400 is 31 × 86400, the first second after January 1970.
    EXPECT_EQ(U::UtcToYearMonthDay(2'678'400, false), "1970-2-1");
    EXPECT_EQ(U::UtcToAllDay(1'709'802'300, false), "2024-3-7 09:05:00");
    EXPECT_EQ(U::UtcToMonthDay(1'709'802'300, false), "3月7日");
    eng::test::ScopedTimeZone shanghai("Asia/Shanghai");
    EXPECT_EQ(U::UtcToAllDay(0, true), "1970-1-1 08:00:00");
    EXPECT_EQ(U::TwoDigits(7), "07");
    EXPECT_EQ(U::TwoDigits(12), "12");
    // The zero goes in front of anything below ten, the sign included, so a negative number is not
    // turned into a readable text.
    EXPECT_EQ(U::TwoDigits(-3), "0-3");
}

TEST_F(ServerClockTest, ParsingDateTexts) {
    eng::test::ScopedTimeZone shanghai("Asia/Shanghai");
    // Malformed text gives the current time, so the wall clock is fixed to let the fallback be
    // compared exactly.
    h.time().SetWallUtcMicros(1'000'000'000'000'000);  // "now" for malformed input
    const DateTime now = DateTime::Now();

    DateTime d = U::ToDate("2024-01-05 10:20:30", false);
    EXPECT_EQ(d, DateTime(2024, 1, 5, 10, 20, 30));
    // Checked on its own because comparing two date-times ignores the kind: further down a Utc
    // value equals one built without a kind.
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(U::ToDate("2024-01-05 10:20:30", true), DateTime(2024, 1, 5, 18, 20, 30)) << "taken as UTC";
    EXPECT_EQ(U::ToDate("\t+2024-01-05 10:20:30", false), DateTime(2024, 1, 5, 10, 20, 30));
    // The rows break one thing each, among them the separator, a day that February lacks, a
    // doubled space, a missing time part and hour 24. None may throw or yield a partly read date.
    for (const char* bad : {"2024/01/05 10:20:30", "2024-02-30 00:00:00", "2024-01-05  10:20:30", "", "2024-1-5",
                            "2024-01-05 24:00:00", "x-01-05 10:20:30"}) {
        EXPECT_EQ(U::ToDate(bad, false), now) << bad;
    }

    // The text is taken as UTC+8 whatever the device zone is, so 08:00 becomes midnight UTC. With
    // false the result is local time, which reads 08:00 again only because the zone here is
    // Shanghai.
    DateTime utc = U::ToDateFromUTC8("2024-01-01 08:00:00", true);
    EXPECT_EQ(utc, DateTime(2024, 1, 1, 0, 0, 0));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(U::ToDateFromUTC8("2024-01-01 08:00:00", false), DateTime(2024, 1, 1, 8, 0, 0)) << "local (UTC+8)";

    // Only the date is read and the rest is ignored, but year, month and day must all be there:
    // the next text lacks the day and gives the current time.
    EXPECT_EQ(U::ToDateByDay("2024-5-6 anything at all"), DateTime(2024, 5, 6));
    EXPECT_EQ(U::ToDateByDay("2024-5"), now);

    struct DaysCase {
        const char* text;
        int32_t days;
    };
    // Spaces around the number are accepted. A negative count gives 0, and so does 99999999999,
    // which does not fit 32 bits, rather than a wrapped number.
    for (const DaysCase& c : {DaysCase{"-4", 0}, {"12", 12}, {" 12 ", 12}, {"abc", 0}, {"", 0}, {"99999999999", 0}}) {
        EXPECT_EQ(U::ToDays(c.text), c.days) << c.text;
    }
}

TEST(DateTimeTest, KindsConversionAndCalendar) {
    eng::test::ScopedTimeZone tz("Asia/Tokyo");
    DateTime unspecified(2024, 3, 10, 12, 0, 0);
    // Tokyo is UTC+9 all year, so noon moves to 21:00 here and to 03:00 in the next line. A value
    // without a kind is thus shifted by either conversion, and converting one twice needs care.
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 3, 10, 21, 0, 0)) << "unspecified counts as UTC";
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 3, 10, 3, 0, 0)) << "and as local the other way";
    EXPECT_EQ(unspecified.ToLocalTime().Kind(), DateTimeKind::Local);
    // The day is held to the length of the target month, and 2024 is a leap year, hence the 29th.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 1).DayOfWeek(), 1);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // TryMake answers an impossible date with an empty result, while the constructor throws, so
    // dates from outside input suit TryMake.
    EXPECT_FALSE(DateTime::TryMake(2023, 2, 29).has_value());
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    // The difference is minus 1 day, 1 hour, 2 minutes and 3 seconds. Every part carries the sign
    // and is cut towards zero; flooring would give -2 days with positive remainders.
    TimeSpan neg = DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 1, 2, 3);
    EXPECT_EQ(neg.Days(), -1);
    EXPECT_EQ(neg.Hours(), -1);
    EXPECT_EQ(neg.Minutes(), -2);
    EXPECT_EQ(neg.Seconds(), -3);
}

// Results past either end of the calendar stop at that end with a warning instead of overflowing
// or throwing. The rows with 0 warnings lie at or inside the limits and show that valid results
// are neither moved nor logged.
TEST(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
    eng::test::ScopedTimeZone tz("Asia/Tokyo");
    const DateTime first = DateTime::FromTicks(0, DateTimeKind::Utc);
    const DateTime last = DateTime::FromTicks(DateTime::MaxTicks, DateTimeKind::Utc);
    const DateTime mid(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        // A function rather than a finished value, so the arithmetic runs inside the loop, where
        // the log capture already exists and can count its warnings.
        std::function<DateTime()> make;
        DateTime expected;
        size_t warnings;  // clamps on the way, one line each
    };
    // Adding FromSeconds(INT64_MAX) logs twice, once when the span is held at its largest value
    // and once when the sum is held at the last tick. Not a number has no direction to clamp in,
    // so the date stays as it was. The two conversion rows rely on Tokyo being nine hours ahead:
    // 23:00 UTC on the last day would fall into year 10000.
    const Case cases[] = {
        {"FromUnixSeconds(INT64_MAX)", [] { return DateTime::FromUnixSeconds(kI64Max); }, last, 1},
        {"FromUnixSeconds(9.2e11)", [] { return DateTime::FromUnixSeconds(920'000'000'000); }, last, 1},
        {"FromUnixSeconds(INT64_MIN)", [] { return DateTime::FromUnixSeconds(kI64Min); }, first, 1},
        {"FromUnixSeconds(last second)", [] { return DateTime::FromUnixSeconds(DateTime::MaxUnixSeconds); },
         DateTime(9999, 12, 31, 23, 59, 59), 0},
        {"FromUnixSeconds(first second)", [] { return DateTime::FromUnixSeconds(DateTime::MinUnixSeconds); },
         DateTime(1, 1, 1), 0},
        {"FromTicks(-5)", [] { return DateTime::FromTicks(-5, DateTimeKind::Utc); }, first, 1},
        {"AddTicks(INT64_MAX)", [&] { return mid.AddTicks(kI64Max); }, last, 1},
        {"AddTicks(INT64_MIN)", [&] { return mid.AddTicks(kI64Min); }, first, 1},
        {"first tick - 1", [&] { return first.AddTicks(-1); }, first, 1},
        {"+ the largest span", [&] { return mid + TimeSpan{kI64Max}; }, last, 1},
        {"- the smallest span", [&] { return mid - TimeSpan{kI64Min}; }, last, 1},
        {"- the largest span", [&] { return mid - TimeSpan{kI64Max}; }, first, 1},
        {"+ FromSeconds(INT64_MAX)", [&] { return mid + TimeSpan::FromSeconds(kI64Max); }, last, 2},
        {"AddSeconds(1e300)", [&] { return mid.AddSeconds(1e300); }, last, 1},
        {"AddSeconds(-infinity)", [&] { return mid.AddSeconds(-inf); }, first, 1},
        {"AddSeconds(not a number)", [&] { return mid.AddSeconds(std::nan("")); }, mid, 1},
        {"AddSeconds(1.5)", [&] { return mid.AddSeconds(1.5); }, mid.AddTicks(15'000'000), 0},
        {"AddDays(1e10)", [&] { return mid.AddDays(1e10); }, last, 1},
        {"AddMonths(INT_MAX)", [&] { return mid.AddMonths(std::numeric_limits<int>::max()); }, last, 1},
        {"AddMonths(INT_MIN)", [&] { return mid.AddMonths(std::numeric_limits<int>::min()); }, first, 1},
        {"AddYears(INT_MAX)", [&] { return mid.AddYears(std::numeric_limits<int>::max()); }, last, 1},
        {"AddYears(-2024)", [&] { return mid.AddYears(-2024); }, first, 1},
        {"AddYears(7975)", [&] { return mid.AddYears(7975); }, DateTime(9999, 1, 1), 0},
        {"local time of the last hour",
         [] { return DateTime(9999, 12, 31, 23, 0, 0, DateTimeKind::Utc).ToLocalTime(); }, last, 1},
        {"UTC of the first local hour",
         [] { return DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local).ToUniversalTime(); }, first, 1},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps the warnings of one from counting towards the next.
        eng::test::LogCapture logs;
        const DateTime got = c.make();
        EXPECT_EQ(got, c.expected) << c.name << ": " << got.Ticks();
        EXPECT_EQ(logs.Count(eng::LogType::Warning), c.warnings) << c.name;
    }
    // Seconds are multiplied into ticks, so the extremes must be held at the 64-bit limits; -3
    // shows that ordinary negative spans pass unchanged.
    EXPECT_EQ(TimeSpan::FromSeconds(kI64Max).ticks, kI64Max);
    EXPECT_EQ(TimeSpan::FromSeconds(kI64Min).ticks, kI64Min);
    EXPECT_EQ(TimeSpan::FromSeconds(-3).ticks, -3 * TimeSpan::TicksPerSecond);
}

// Berlin is UTC+2 in July and UTC+1 in January, so the offset must come from the date being
// converted, not from the current one. The last check takes the summer value back from local time
// to UTC.
TEST(DateTimeTest, DaylightSavingZones) {
    eng::test::ScopedTimeZone tz("Europe/Berlin");
    DateTime summerUtc(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summerUtc.ToLocalTime().Hour(), 14);
    DateTime winterLocal(2024, 1, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(winterLocal.ToUniversalTime().Hour(), 11);
    EXPECT_EQ(DateTime(2024, 7, 1, 14, 0, 0, DateTimeKind::Local).ToUniversalTime(), summerUtc);
}

}  // namespace
}  // namespace wendle
