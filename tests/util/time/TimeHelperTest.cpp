// Unix seconds and local date-times by the offset fixed at first use, and the duration texts.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "support/EngineHarness.h"
#include "util/time/TimeHelper.h"

namespace wendle {
namespace {

// The zone is declared first and so is set before the engine starts; being destroyed in reverse
// order, it also outlasts the engine.
class TimeHelperTest : public ::testing::Test {
protected:
    eng::test::ScopedTimeZone tz_{"Asia/Shanghai"};  // UTC+8, before the helper's first use
    eng::test::EngineHarness h_;
};

TEST_F(TimeHelperTest, TextsOfUnixSecondsAtUtcPlusEight) {
    struct Case {
        uint32_t seconds;
        const char* date;
        const char* hour;
        const char* full;
    };
    // 16 hours UTC plus the offset of 8 is exactly midnight, so the date must move on to the 2nd.
    // The last row is the largest unsigned 32-bit value, which a signed reading would turn into a
    // time before 1970.
    const Case cases[] = {
        {0, "1970-01-01", "1970-01-01(08:00)", "1970-01-01 08:00:00"},
        {16 * 3600, "1970-01-02", "1970-01-02(00:00)", "1970-01-02 00:00:00"},
        {1'709'773'504, "2024-03-07", "2024-03-07(09:05)", "2024-03-07 09:05:04"},
        {4'294'967'295u, "2106-02-07", "2106-02-07(14:28)", "2106-02-07 14:28:15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeHelper::UTCToDateString(c.seconds), c.date) << c.seconds;
        EXPECT_EQ(TimeHelper::UTCToHourString(c.seconds), c.hour) << c.seconds;
        EXPECT_EQ(TimeHelper::UTCToFullString(c.seconds), c.full) << c.seconds;
        // Going back must return the same number over the whole unsigned range, both ends
        // included.
        EXPECT_EQ(TimeHelper::DateTimeToUTC(TimeHelper::UTCToDateTime(c.seconds)), c.seconds) << "round trip";
    }
    EXPECT_EQ(TimeHelper::UTCToTimeString(86400, "yyyy/MM/dd HH'h'"), "1970/01/02 08h");
    EXPECT_EQ(TimeHelper::StandardTimeString(DateTime(2020, 5, 6), "MMMM d"), "May 6");
    eng::test::LogCapture log;
    // The bad pattern does not throw out of the helper: the caller gets an empty text, and one
    // error is logged.
    EXPECT_EQ(TimeHelper::UTCToTimeString(0, "'open"), "") << "a malformed pattern gives nothing";
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
}

TEST_F(TimeHelperTest, TheOffsetIsFixedAtFirstUse) {
    EXPECT_EQ(TimeHelper::utcOffset().ticks, 8 * TimeSpan::TicksPerHour);
    // The local epoch is the UTC epoch moved by the same fixed offset.
    EXPECT_EQ(TimeHelper::DATETIME_1970_LOCAL(), DateTime(1970, 1, 1, 8, 0, 0));
    eng::test::ScopedTimeZone ny("America/New_York");
    EXPECT_EQ(TimeHelper::UTCToFullString(0), "1970-01-01 08:00:00") << "a later zone change is not followed";
    // The reset drops the remembered offset, so the next call reads the zone that is in force now,
    // New York at -5 hours.
    eng::ResetGlobalState();
    EXPECT_EQ(TimeHelper::utcOffset().ticks, -5 * TimeSpan::TicksPerHour) << "read again after a reset";
    EXPECT_EQ(TimeHelper::UTCToFullString(0), "1969-12-31 19:00:00");
}

TEST_F(TimeHelperTest, DateTimesOutsideTheRangeKeepTheirLowBits) {
    // The difference is kept modulo 2^32: -1 becomes 4294967295, and 2^32 itself becomes 0. No
    // error is raised, so a date outside the range looks like a valid one.
    EXPECT_EQ(TimeHelper::DateTimeToUTC(DateTime(1970, 1, 1, 7, 59, 59)), 4'294'967'295u) << "one second before";
    EXPECT_EQ(TimeHelper::DateTimeToUTC(DateTime(2106, 2, 7, 14, 28, 16)), 0u) << "one second past 32 bits";
    // 1.9999999 s after the epoch counts as 1, as the fraction is cut off.
    EXPECT_EQ(TimeHelper::DateTimeToUTC(DateTime(1970, 1, 1, 8, 0, 1).AddTicks(9'999'999)), 1u) << "truncated";
}

TEST_F(TimeHelperTest, DurationTexts) {
    struct Case {
        int32_t seconds;
        const char* minutes;
        const char* hours;
    };
    // The first form has no hour field and lets the minutes grow: 3725 s is 62 * 60 + 5, so 62:05,
    // against 01:02:05 in the second. Two digits are a minimum width and not a limit, as 6000:00
    // and 100:00:00 show.
    const Case cases[] = {
        {0, "00:00", "00:00:00"},      {59, "00:59", "00:00:59"},     {65, "01:05", "00:01:05"},
        {125, "02:05", "00:02:05"},    {600, "10:00", "00:10:00"},    {3725, "62:05", "01:02:05"},
        {35999, "599:59", "09:59:59"}, {36000, "600:00", "10:00:00"}, {360000, "6000:00", "100:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeHelper::GetTimeString(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(TimeHelper::GetTimeHourString(c.seconds), c.hours) << c.seconds;
    }
    struct Standard {
        double time;
        const char* text;
    };
    // Fractions are cut and not rounded, so 7.9 gives 07. Negative times, NaN and values too large
    // for an integer give an empty text. The sign is tested before the cut, since -0.5 would
    // otherwise become 0 and print 00.
    const Standard standard[] = {
        {7.9, "07"}, {5.7, "05"},  {0, "00"},
        {10, "10"},  {12.2, "12"}, {12345.9, "12345"},
        {-1, ""},    {-0.5, ""},   {std::numeric_limits<double>::quiet_NaN(), ""},
        {1e30, ""},
    };
    for (const Standard& s : standard) {
        EXPECT_EQ(TimeHelper::GetStandardTimeString(s.time), s.text) << s.time;
    }
}

}  // namespace
}  // namespace wendle
