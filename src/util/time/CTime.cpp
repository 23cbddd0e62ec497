// The calendar clock that follows the server by a fixed offset.
#include "util/time/CTime.h"

#include <string>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "util/time/TimeHelper.h"

namespace wendle {
namespace {

// Keeps a calendar clock in one shared state by adding a fixed offset to the local time, and
// counts the days between dates written as numbers. OnServerNotifyTime stores the offset, and
// Update applies it to the current time to refresh time_tick and datetime. Reading a field does
// not advance the clock, so Update has to run again before time moves on. Until the first Update,
// time_tick is 0.
struct CTimeState {
    uint32_t time_tick = 0;
    DateTime datetime;
    int day = 0;
    int16_t year = 0, month = 0, mday = 0, hour = 0, minute = 0, wday = 0;
    int32_t delta_time_ = 0;
    uint32_t server_tick_ = 0;
    uint32_t client_tick_ = 0;

    CTimeState() {
        const DateTime now = DateTime::Now();
        server_tick_ = client_tick_ = TimeHelper::DateTimeToUTC(now);
        datetime = now;
        TakeFields(now);
    }

    void TakeFields(const DateTime& t) {
        // Packs the date into decimal digits, so later dates compare greater: 5 March 2024 gives
        // 20240000 + 300 + 5 = 20240305.
        day = t.Year() * 10000 + t.Month() * 100 + t.Day();
        year = static_cast<int16_t>(t.Year());
        month = static_cast<int16_t>(t.Month());
        mday = static_cast<int16_t>(t.Day());
        hour = static_cast<int16_t>(t.Hour());
        minute = static_cast<int16_t>(t.Minute());
        wday = static_cast<int16_t>(t.DayOfWeek() == 0 ? 7 : t.DayOfWeek());
    }
};

CTimeState& State() { return eng::Global<CTimeState>(); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, because m - 1 indexes the table unchecked; CalcDaySpan tests its months
// before it gets here.
int MonthLength(int y, int m) { return CTime::mon_lengths[IsLeap(y) ? 1 : 0][static_cast<size_t>(m - 1)]; }

// Days of months 1 .. m - 1 of year y.
int DaysBeforeMonth(int y, int m) {
    int sum = 0;
    for (int i = 1; i < m; ++i) {
        sum += MonthLength(y, i);
    }
    return sum;
}

}  // namespace

void CTime::Update() {
    CTimeState& s = State();
    const DateTime now = DateTime::Now();
    // Unsigned arithmetic wraps, so a server behind the local clock still works: with local time
    // 1000, server 700 and client 900 the result is 800.
    s.time_tick = TimeHelper::DateTimeToUTC(now) + s.server_tick_ - s.client_tick_;
    s.datetime = now.AddSeconds(s.delta_time_);
    const int day = s.day;  // `day` follows the notices only
    s.TakeFields(s.datetime);
    s.day = day;
}

void CTime::OnServerNotifyTime(uint32_t server_tick) {
    CTimeState& s = State();
    const DateTime now = DateTime::Now();
    s.server_tick_ = server_tick;
    s.client_tick_ = TimeHelper::DateTimeToUTC(now);
    // The cast makes the wrapped difference signed again: 700 - 900 becomes -200.
    s.delta_time_ = static_cast<int32_t>(s.server_tick_ - s.client_tick_);
    s.TakeFields(now.AddSeconds(s.delta_time_));
}

// Reads `datetime` rather than the year and month fields, which a notice may already have moved
// ahead of it.
int CTime::GetDaysInMonth() {
    const DateTime& d = State().datetime;
    return MonthLength(d.Year(), d.Month());
}

int CTime::GetHourInDay() { return State().datetime.Hour(); }
int CTime::GetMinuteInHour() { return State().datetime.Minute(); }

int CTime::GetDayInWeek() {
    CTimeState& s = State();
    const int dow = s.datetime.DayOfWeek();
    s.wday = static_cast<int16_t>(dow == 0 ? 7 : dow);
    return s.wday;
}

int CTime::CalcDaySpan(int low_day, int high_day) {
    if (high_day < low_day) {
        return -1;
    }
    const int ly = low_day / 10000, lm = (low_day % 10000) / 100, ld = low_day % 100;
    const int hy = high_day / 10000, hm = (high_day % 10000) / 100, hd = high_day % 100;
    if (lm < 1 || lm > 12 || hm < 1 || hm > 12) {
        eng::Logger::Write(eng::LogType::Error, "CTime.CalcDaySpan: a date with a month outside 1..12 (" +
                                                    std::to_string(low_day) + ", " + std::to_string(high_day) +
                                                    ") has no day span");
        return -1;
    }
    if (ly == hy) {
        // Whole months from the low one up to the high one, then the day difference: 20240228 to
        // 20240301 gives 29 + 1 - 28 = 2.
        int sum = 0;
        for (int m = lm; m < hm; ++m) {
            sum += MonthLength(ly, m);
        }
        return sum + hd - ld;
    }
    int sum = 0;
    for (int y = ly; y < hy; ++y) {
        sum += IsLeap(y) ? 366 : 365;
    }
    // Both dates are measured from 1 January of the low year: 20231230 to 20240102 gives 365 - 334
    // - 30 + 0 + 2 = 3.
    return sum - DaysBeforeMonth(ly, lm) - ld + DaysBeforeMonth(hy, hm) + hd;
}

uint32_t CTime::time_tick() { return State().time_tick; }
DateTime CTime::datetime() { return State().datetime; }
int CTime::day() { return State().day; }
int16_t CTime::year() { return State().year; }
int16_t CTime::month() { return State().month; }
int16_t CTime::mday() { return State().mday; }
int16_t CTime::hour() { return State().hour; }
int16_t CTime::minute() { return State().minute; }
int16_t CTime::wday() { return State().wday; }
int32_t CTime::delta_time() { return State().delta_time_; }
uint32_t CTime::server_tick() { return State().server_tick_; }
uint32_t CTime::client_tick() { return State().client_tick_; }

}  // namespace wendle
