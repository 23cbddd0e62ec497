// The calendar clock: its start, the offset of a server notice, Update, calendar fields and day spans.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "support/EngineHarness.h"
#include "util/time/CTime.h"
#include "util/time/TimeHelper.h"

namespace wendle {
namespace {

// 2024-02-29 (a Thursday) 22:30:00 UTC, in microseconds.
constexpr int64_t kWallMicros = 1'709'245'800'000'000;
// The same instant in whole seconds, unsigned 32-bit like the ticks it is compared with.
constexpr uint32_t kWallSeconds = 1'709'245'800;

// The members are built in order, so the time zone is in force before the engine exists, and the
// constructor body sets the wall clock before a test reads any time.
class CTimeTest : public ::testing::Test {
protected:
    CTimeTest() { h_.time().SetWallUtcMicros(kWallMicros); }
    eng::test::ScopedTimeZone tz_{"Asia/Shanghai"};  // local 2024-03-01 06:30, a Friday
    eng::test::EngineHarness h_;
};

TEST_F(CTimeTest, StartsOnTheLocalClockWithoutOffset) {
    EXPECT_EQ(CTime::delta_time(), 0);
    EXPECT_EQ(CTime::server_tick(), kWallSeconds);
    EXPECT_EQ(CTime::client_tick(), kWallSeconds);
    // The date is the local one: in UTC it is still 29 February.
    EXPECT_EQ(CTime::day(), 20240301);
    CTime::Update();
    EXPECT_EQ(CTime::time_tick(), kWallSeconds);
    EXPECT_EQ(CTime::GetHourInDay(), 6);
    EXPECT_EQ(CTime::GetMinuteInHour(), 30);
    EXPECT_EQ(CTime::GetDaysInMonth(), 31);
    // Weekdays count from Monday as 1 to Sunday as 7; the notice test below reaches the 7.
    EXPECT_EQ(CTime::GetDayInWeek(), 5);
    EXPECT_EQ(CTime::wday(), 5);
}

TEST_F(CTimeTest, ANoticeShiftsTheCalendarByTheServersOffset) {
    struct Case {
        const char* what;
        int64_t offset;  // server minus local seconds
        int day;
        int hour, daysInMonth, weekday;
    };
    // The first row goes 25 hours back from Friday 06:30 to Thursday 05:30. That crosses into
    // February, so the hour, the month length of 29 and the weekday all have to change together.
    const Case cases[] = {
        {"server a day and an hour behind", -(86400 + 3600), 20240229, 5, 29, 4},
        {"server two days ahead", 2 * 86400, 20240303, 6, 31, 7},
        {"server in step", 0, 20240301, 6, 31, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTime::OnServerNotifyTime(static_cast<uint32_t>(kWallSeconds + c.offset));
        EXPECT_EQ(CTime::delta_time(), c.offset);
        EXPECT_EQ(CTime::client_tick(), kWallSeconds);
        // Date and hour are read before Update, so the notice alone must already have moved them.
        EXPECT_EQ(CTime::day(), c.day);
        EXPECT_EQ(CTime::hour(), c.hour);
        CTime::Update();
        EXPECT_EQ(CTime::time_tick(), static_cast<uint32_t>(kWallSeconds + c.offset));
        EXPECT_EQ(CTime::GetHourInDay(), c.hour);
        EXPECT_EQ(CTime::GetDaysInMonth(), c.daysInMonth);
        EXPECT_EQ(CTime::GetDayInWeek(), c.weekday);
        // The expected date is packed as yyyymmdd: 20240229 / 10000 is 2024 and 20240229 % 100 is
        // 29.
        EXPECT_EQ(CTime::year(), c.day / 10000);
        EXPECT_EQ(CTime::mday(), c.day % 100);
    }
}

TEST_F(CTimeTest, UpdateFollowsTheWallClockAndKeepsTheNoticesDay) {
    // An offset of ten minutes, which has to survive the later Update: 00:30 local plus 10 minutes
    // gives the minute 40 below.
    CTime::OnServerNotifyTime(kWallSeconds + 600);
    h_.time().Advance(3600 * 18);  // local 2024-03-02 00:30
    CTime::Update();
    EXPECT_EQ(CTime::time_tick(), kWallSeconds + 600 + 3600 * 18);
    EXPECT_EQ(CTime::mday(), 2);
    EXPECT_EQ(CTime::minute(), 40);
    EXPECT_EQ(CTime::datetime(), DateTime(2024, 3, 2, 0, 40, 0));
    EXPECT_EQ(CTime::day(), 20240301) << "the date is taken from notices only";
}

TEST_F(CTimeTest, DaySpans) {
    struct Case {
        int low, high, span;
    };
    // A later first date gives -1 however far apart the two are: 20240301 to 20240201 is 29 days
    // back and still -1. From March 1900 to March 2000 there are 100 * 365 days plus 25 leap days,
    // 36525, because 2000 is a leap year; 2100 is not.
    const Case cases[] = {
        {20231231, 20240101, 1},     {20240201, 20240301, 29},  {20230201, 20230301, 28},  {20240301, 20240201, -1},
        {20240115, 20240115, 0},     {20240115, 20240114, -1},  {20230115, 20240115, 365}, {20240115, 20250115, 366},
        {19000301, 20000301, 36525}, {20000101, 20010101, 366}, {21000101, 21010101, 365}, {20241231, 20250101, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTime::CalcDaySpan(c.low, c.high), c.span) << c.low << " -> " << c.high;
    }
    // Invalid dates return the same -1 as a reversed span, so the logged error is what tells them
    // apart. The capture begins after the table and counts just these three calls.
    eng::test::LogCapture log;
    EXPECT_EQ(CTime::CalcDaySpan(20241301, 20250101), -1) << "month 13";
    EXPECT_EQ(CTime::CalcDaySpan(20240001, 20250101), -1) << "month 0";
    EXPECT_EQ(CTime::CalcDaySpan(-20240101, 20250101), -1) << "a negative date";
    EXPECT_EQ(log.Count(eng::LogType::Error), 3u);
}

}  // namespace
}  // namespace wendle
