// The server clock and calendar, with the time zone pinned.
#include <gtest/gtest.h>

#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

namespace U = Utility;

// The zone is pinned to UTC before the engine starts, and a test that needs another zone pins its
// own on top. Members are destroyed in reverse order, so the engine ends while UTC is still in
// force.
class ServerClockTest : public ::testing::Test {
protected:
    eng::test::ScopedTimeZone tz{"UTC"};
    eng::test::EngineHarness h;

    // Sets the server time so that the local date-time now reads the given fields.
    void SetLocalNow(int y, int mo, int d, int hh, int mi, int s) {
        // The fields are read in the zone in force at the call, so a test must pin its zone before
        // calling this.
        U::SetServerTime(U::GetTimestamp(DateTime(y, mo, d, hh, mi, s, DateTimeKind::Local)));
    }
};

TEST_F(ServerClockTest, AdvancesInWholeSecondsOfRealTime) {
    h.RunFrames(7, 0.1);  // the estimate is anchored at a real time that is not 0
    U::SetServerTime(1'700'000'000);
    // Fractions are cut off, not rounded: 2.9 s adds 2, and the further 0.1 s completes the third
    // second.
    h.time().Advance(2.9);
    EXPECT_EQ(U::GetServerTime(), 1'700'000'002);
    h.time().Advance(0.1);
    EXPECT_EQ(U::GetServerTime(), 1'700'000'003);
    U::SetServerTime(1'600'000'000);
    EXPECT_EQ(U::GetServerTime(), 1'600'000'000) << "a new server time replaces the estimate, even backwards";
}

// A server time of 0 means that none is known. The wall clock is changed after the call and still
// shows in the result, so it is read on each query. The half second is dropped.
TEST_F(ServerClockTest, ZeroFollowsTheDeviceClock) {
    U::SetServerTime(0);
    h.time().SetWallUtcMicros(1'234'567'890'500'000);
    EXPECT_EQ(U::GetServerTime(), 1'234'567'890);
}

// Weeks end at Monday 00:00 local time. On Monday at 10:00 the day has 86400 - 36000 = 50400 s
// left and the week 604800 - 36000 = 568800 s. Exactly on a boundary the full period is given, not
// 0. The last case crosses the year's end with one second left.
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
        SetLocalNow(c.y, c.mo, c.d, c.hh, c.mi, c.s);
        SCOPED_TRACE(std::to_string(c.mo) + "/" + std::to_string(c.d) + " " + std::to_string(c.hh));
        EXPECT_EQ(U::ToNextDay(), c.day);
        EXPECT_EQ(U::ToNextWeekTime(), c.week);
        EXPECT_EQ(U::ToNextMonthTime(), c.month);
    }
}

// Six hours after 19:00 is 01:00 on the next day in New York, so the local comparison (true) sees
// two days. In UTC (false) the same moments are 00:00 and 06:00 of one day.
TEST_F(ServerClockTest, DayBoundariesFollowTheLocalZone) {
    eng::test::ScopedTimeZone ny("America/New_York");
    U::SetServerTime(1'704'067'200);  // 2024-01-01 00:00 UTC = 2023-12-31 19:00 in New York
    EXPECT_EQ(U::ToNextDay(), 5 * 3600);
    EXPECT_FALSE(U::IsSameDay(1'704'067'200, 1'704'067'200 + 6 * 3600, true));
    EXPECT_TRUE(U::IsSameDay(1'704'067'200, 1'704'067'200 + 6 * 3600, false));
}

// The arguments are a start and a duration. 180 + 50 - 200 leaves 30, while 100 + 50 - 200 would
// be -50 and is given as 0.
TEST_F(ServerClockTest, RemainTimeNeverNegative) {
    U::SetServerTime(200);
    EXPECT_EQ(U::GetRemainTime(100, 50), 0);
    EXPECT_EQ(U::GetRemainTime(180, 50), 30);
}

TEST_F(ServerClockTest, VersionsStoreEmptyAsEmpty) {
    U::SetServerVersion({}, "7");
    EXPECT_EQ(U::SvrConfigVersion(), "");
    EXPECT_EQ(U::SvrgGMVersion(), "7");
}

// Months and days are written without a leading zero, but hours, minutes and seconds with one. The
// second text is 31 days after the epoch, so it falls on 1 February. The last argument picks local
// time, which moves the epoch to 08:00 in Shanghai.
TEST_F(ServerClockTest, DateTexts) {
    EXPECT_EQ(U::UtcToAllDay(0, false), "1970-1-1 00:00:00");
    EXPECT_EQ(U::UtcToYearMonthDay(2'678'400, false), "1970-2-1");
    EXPECT_EQ(U::UtcToAllDay(1'709'802'300, false), "2024-3-7 09:05:00");
    EXPECT_EQ(U::UtcToMonthDay(1'709'802'300, false), "3月7日");
    eng::test::ScopedTimeZone shanghai("Asia/Shanghai");
    EXPECT_EQ(U::UtcToAllDay(0, true), "1970-1-1 08:00:00");
    EXPECT_EQ(U::TwoDigits(7), "07");
    EXPECT_EQ(U::TwoDigits(12), "12");
    // The zero is put before any value below ten, the minus sign included.
    EXPECT_EQ(U::TwoDigits(-3), "0-3");
}

TEST_F(ServerClockTest, ParsingDateTexts) {
    eng::test::ScopedTimeZone shanghai("Asia/Shanghai");
    h.time().SetWallUtcMicros(1'000'000'000'000'000);  // "now" for malformed input
    // Malformed input gives the current time, so the checks below compare with this one value,
    // which works because the test's wall clock stands still.
    const DateTime now = DateTime::Now();

    DateTime d = U::ToDate("2024-01-05 10:20:30", false);
    EXPECT_EQ(d, DateTime(2024, 1, 5, 10, 20, 30));
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
    // Read as UTC and turned into local time, 10:20:30 becomes 18:20:30 at UTC+8.
    EXPECT_EQ(U::ToDate("2024-01-05 10:20:30", true), DateTime(2024, 1, 5, 18, 20, 30)) << "taken as UTC";
    EXPECT_EQ(U::ToDate("\t+2024-01-05 10:20:30", false), DateTime(2024, 1, 5, 10, 20, 30));
    // Each text breaks one rule: the separators, a day that exists, a single space, some content,
    // a time part, an hour below 24, a numeric year.
    for (const char* bad : {"2024/01/05 10:20:30", "2024-02-30 00:00:00", "2024-01-05  10:20:30", "", "2024-1-5",
                            "2024-01-05 24:00:00", "x-01-05 10:20:30"}) {
        EXPECT_EQ(U::ToDate(bad, false), now) << bad;
    }

    DateTime utc = U::ToDateFromUTC8("2024-01-01 08:00:00", true);
    EXPECT_EQ(utc, DateTime(2024, 1, 1, 0, 0, 0));
    // Equality of two DateTimes looks at the fields and not at the kind, so the kind needs its own
    // check.
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(U::ToDateFromUTC8("2024-01-01 08:00:00", false), DateTime(2024, 1, 1, 8, 0, 0)) << "local (UTC+8)";

    // Only the date at the front is read, and one-digit months and days are fine. Without a day
    // the text counts as malformed.
    EXPECT_EQ(U::ToDateByDay("2024-5-6 anything at all"), DateTime(2024, 5, 6));
    EXPECT_EQ(U::ToDateByDay("2024-5"), now);

    struct DaysCase {
        const char* text;
        int32_t days;
    };
    // Spaces around the number are allowed. Negative numbers, words, an empty text and a number
    // too large for 32 bits all give 0.
    for (const DaysCase& c : {DaysCase{"-4", 0}, {"12", 12}, {" 12 ", 12}, {"abc", 0}, {"", 0}, {"99999999999", 0}}) {
        EXPECT_EQ(U::ToDays(c.text), c.days) << c.text;
    }
}

// Tokyo is nine hours ahead of UTC, so 12:00 turns into 21:00 one way and 03:00 the other.
TEST(DateTimeTest, KindsConversionAndCalendar) {
    eng::test::ScopedTimeZone tz("Asia/Tokyo");
    DateTime unspecified(2024, 3, 10, 12, 0, 0);
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 3, 10, 21, 0, 0)) << "unspecified counts as UTC";
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 3, 10, 3, 0, 0)) << "and as local the other way";
    EXPECT_EQ(unspecified.ToLocalTime().Kind(), DateTimeKind::Local);
    // The day is cut to the length of the target month, here the 29 days of a leap February.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 1).DayOfWeek(), 1);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // An impossible date gives an empty result from TryMake, while the constructor throws.
    EXPECT_FALSE(DateTime::TryMake(2023, 2, 29).has_value());
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    // The difference is minus 1 day, 1 hour, 2 minutes and 3 seconds, and every part carries the
    // sign.
    TimeSpan neg = DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 1, 2, 3);
    EXPECT_EQ(neg.Days(), -1);
    EXPECT_EQ(neg.Hours(), -1);
    EXPECT_EQ(neg.Minutes(), -2);
    EXPECT_EQ(neg.Seconds(), -3);
}

// Berlin is two hours ahead of UTC in July and one in January, so the offset must come from the
// date being converted, not from the current one.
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
