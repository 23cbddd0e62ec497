// The server clock and its calendar helpers.
#include "util/time/UtilityTime.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "foundation/text/AsciiText.h"

namespace wendle::Utility {
namespace {

// Turns a stored server time and the engine's real time into a running clock, and builds calendar
// arithmetic, date texts and date parsing on it. SetServerTime stores both readings as a pair;
// GetServerTime adds the real time passed since then, and the day, week, month and remaining-time
// helpers start from that result. The state is one global object, reached through State(). Date
// texts go through a splitter shared by the lenient parsers, which answer with the current
// date-time when the text is malformed, while ParseExactLocal checks character by character and
// returns an error.
struct ServerClock {
    int64_t svrTime = 0;        // last server time, 0 when none
    float startTime = 0.0f;     // real time since start when it was stored
    std::string configVersion;  // SvrConfigVersion
    std::string gmVersion;      // SvrgGMVersion
    std::string editorOpenId;   // EditorOpenIDTest
};

ServerClock& State() { return eng::Global<ServerClock>(); }

// A 32-bit decimal integer with optional surrounding white space and a leading sign.
std::optional<int32_t> ParseInt32(std::string_view s) { return ParseAsciiInt<int32_t>(s); }

// Splits at every '-', ' ' and ':', keeping empty pieces.
std::vector<std::string_view> SplitDate(std::string_view str) {
    // The pieces are views into `str`, so they are valid only as long as the text behind it. The
    // loop runs one step past the last character to push the final piece; an empty text therefore
    // gives one empty piece.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= str.size(); ++i) {
        if (i == str.size() || str[i] == '-' || str[i] == ' ' || str[i] == ':') {
            pieces.push_back(str.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// Six numeric pieces as a date-time of the given kind, or nothing.
std::optional<DateTime> ParseSix(std::string_view str, DateTimeKind kind) {
    auto pieces = SplitDate(str);
    // Empty pieces count, so a doubled space gives seven pieces and the text is refused. A minus
    // sign is a separator here and never reaches the number parser as a sign.
    if (pieces.size() != 6) {
        return std::nullopt;
    }
    int32_t f[6];
    for (size_t i = 0; i < 6; ++i) {
        auto v = ParseInt32(pieces[i]);
        if (!v) {
            return std::nullopt;
        }
        f[i] = *v;
    }
    return DateTime::TryMake(f[0], f[1], f[2], f[3], f[4], f[5], kind);
}

// The fraction is cut toward zero (59.9 gives 59). The callers pass targets at most one month
// ahead, about 2.7 million seconds, which fits 32 bits.
int32_t SecondsUntil(const DateTime& target, const DateTime& now) {
    return static_cast<int32_t>(static_cast<int64_t>((target - now).TotalSeconds()));
}

// a + b, stopping at the ends of 64 bits instead of overflowing.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum can overflow only when both operands have the same sign, so the sign of `b` alone
        // tells which end was passed.
        return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return sum;
}

// static_cast<int64_t>(std::floor(seconds)). Map objects ask for the server time each frame, and
// floor is a long sequence without the rounding instruction: a float inside +-2^62 truncates
// exactly (one of that size is whole already), and truncation is one too high below zero.
int64_t WholeSecondsBelow(float seconds) {
    if (seconds > -0x1p62F && seconds < 0x1p62F) {
        const auto whole = static_cast<int64_t>(seconds);
        // Truncation moves toward zero: 2.75 gives 2, which is right, but -0.25 gives 0, which is
        // above the input and is corrected to -1.
        return static_cast<float>(whole) > seconds ? whole - 1 : whole;
    }
    return static_cast<int64_t>(std::floor(seconds));
}

}  // namespace

// These three return the live strings, so assigning through the reference changes the stored
// value; SetServerVersion works that way.
std::string& SvrConfigVersion() { return State().configVersion; }
std::string& SvrgGMVersion() { return State().gmVersion; }
std::string& EditorOpenIDTest() { return State().editorOpenId; }

DateTime DT1970UTC() { return DateTime::FromTicks(DateTime::UnixEpochTicks, DateTimeKind::Utc); }

bool IsServerTimeInRange(int64_t svrTime) {
    return svrTime >= DateTime::MinUnixSeconds && svrTime <= DateTime::MaxUnixSeconds;
}

void SetServerTime(int64_t svrTime) {
    if (!IsServerTimeInRange(svrTime)) {
        eng::Logger::Write(eng::LogType::Error, "Utility.SetServerTime: a server time of " + std::to_string(svrTime) +
                                                    " s lies outside years 1 to 9999 and is ignored");
        return;
    }
    ServerClock& c = State();
    // Both fields must be written together: GetServerTime measures the elapsed time from
    // `startTime` and adds it to `svrTime`. A stored 0 passes the range check but reads as "no
    // server time".
    c.svrTime = svrTime;
    c.startTime = static_cast<float>(eng::Time::RealtimeSinceStartup());
}

int64_t GetServerTime() {
    const ServerClock& c = State();
    if (c.svrTime != 0) {
        // With 1000 stored at real time 12.5, a call at 15.25 has 2.75 seconds elapsed and returns
        // 1002.
        float elapsed = static_cast<float>(eng::Time::RealtimeSinceStartup()) - c.startTime;
        return SaturatingAdd(c.svrTime, WholeSecondsBelow(elapsed));
    }
    return static_cast<int64_t>((DateTime::UtcNow() - DT1970UTC()).TotalSeconds());
}

DateTime GetServerDateTime(bool bLocal) { return UtcToDateTime(GetServerTime(), bLocal); }

void SetServerVersion(std::string_view configVersion, std::string_view gmVersion) {
    SvrConfigVersion() = std::string(configVersion);
    SvrgGMVersion() = std::string(gmVersion);
}

DateTime UtcToDateTime(int64_t time, bool bToLocal) {
    DateTime utc = DateTime::FromUnixSeconds(time);
    return bToLocal ? utc.ToLocalTime() : utc;
}

std::string UtcToYearMonthDay(int64_t time, bool bToLocal) {
    DateTime d = UtcToDateTime(time, bToLocal);
    return std::to_string(d.Year()) + "-" + std::to_string(d.Month()) + "-" + std::to_string(d.Day());
}

std::string UtcToAllDay(int64_t time, bool bToLocal) {
    DateTime d = UtcToDateTime(time, bToLocal);
    return std::to_string(d.Year()) + "-" + std::to_string(d.Month()) + "-" + std::to_string(d.Day()) + " " +
           TwoDigits(d.Hour()) + ":" + TwoDigits(d.Minute()) + ":" + TwoDigits(d.Second());
}

std::string UtcToMonthDay(int64_t time, bool bToLocal) {
    DateTime d = UtcToDateTime(time, bToLocal);
    return std::to_string(d.Month()) + "月" + std::to_string(d.Day()) + "日";
}

int64_t GetTimestamp(const DateTime& dateTime) {
    return static_cast<int64_t>((dateTime.ToUniversalTime() - DT1970UTC()).TotalSeconds());
}

int32_t ToNextDay() {
    DateTime now = GetServerDateTime(true);
    // Date() drops the time of day before the day is added, so at 23:59:50 the result is 10
    // seconds.
    DateTime target = now.Date().WithKind(DateTimeKind::Unspecified).AddDays(1);
    return SecondsUntil(target, now);
}

int32_t ToNextWeekTime() {
    DateTime now = GetServerDateTime(true);
    int dow = now.DayOfWeek();
    // Days are numbered from Sunday as 0. Sunday is 1 day from Monday, Tuesday 8 - 2 = 6 and
    // Saturday 8 - 6 = 2; Monday gets 7 so that the target always lies ahead.
    int k = dow == 1 ? 7 : (dow == 0 ? 1 : 8 - dow);
    DateTime target = now.Date().WithKind(DateTimeKind::Unspecified).AddDays(k);
    return SecondsUntil(target, now);
}

int32_t ToNextMonthTime() {
    DateTime now = GetServerDateTime(true);
    // The month is added to day 1, not to today's date, because a day such as the 31st may not
    // exist in the next month.
    DateTime first = DateTime(now.Year(), now.Month(), 1).AddMonths(1);
    return SecondsUntil(first, now);
}

bool IsSameDay(int64_t svrUtc, int64_t checkUtc, bool bLocal) {
    DateTime a = UtcToDateTime(svrUtc, bLocal);
    DateTime b = UtcToDateTime(checkUtc, bLocal);
    // Calendar fields are compared, not the distance in seconds: 23:59:59 and the following
    // 00:00:00 are one second apart but on different days.
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

bool IsSameDay(int64_t checkUtc, bool bLocal) { return IsSameDay(GetServerTime(), checkUtc, bLocal); }

int64_t GetRemainTime(int64_t startTime, int64_t needTime) {
    // The two times come from server records: their sum may pass the 64-bit range.
    int64_t end = SaturatingAdd(startTime, needTime);
    int64_t now = GetServerTime();
    if (end <= now) {
        return 0;
    }
    int64_t left = 0;
    // Here `end` is above `now`, so the difference is positive and can overflow only upward, which
    // happens when `now` is negative. A start of 100 with 50 needed leaves 30 at time 120 and 0
    // from 150 on.
    return __builtin_sub_overflow(end, now, &left) ? std::numeric_limits<int64_t>::max() : left;
}

DateTime ToDate(std::string_view str, bool toLocalTime) {
    auto d = ParseSix(str, DateTimeKind::Unspecified);
    if (!d) {
        return DateTime::Now();
    }
    return toLocalTime ? d->ToLocalTime() : *d;
}

eng::Result<DateTime> ParseExactLocal(std::string_view str) {
    // In this pattern a 'd' stands for any digit and every other character must match itself. The
    // length is compared first, so the loop can index both texts with the same `i`.
    constexpr std::string_view kForm = "dddd-dd-dd dd:dd:dd";
    if (str.size() != kForm.size()) {
        return eng::Fail(std::string("not of the form yyyy-MM-dd HH:mm:ss"));
    }
    for (size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = str[i] >= '0' && str[i] <= '9';
        if (kForm[i] == 'd' ? !digit : str[i] != kForm[i]) {
            return eng::Fail(std::string("not of the form yyyy-MM-dd HH:mm:ss"));
        }
    }
    // Reads `n` digits from position `at`. The pattern check has already proved them to be digits,
    // so no sign or error handling is needed, and four digits cannot overflow.
    const auto field = [str](size_t at, size_t n) {
        int32_t v = 0;
        for (size_t i = at; i < at + n; ++i) {
            v = v * 10 + (str[i] - '0');
        }
        return v;
    };
    auto d = DateTime::TryMake(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2),
                               DateTimeKind::Local);
    if (!d) {
        return eng::Fail(std::string("no such date and time"));
    }
    return *d;
}

DateTime ToDateFromUTC8(std::string_view str, bool toUtc0) {
    auto d = ParseSix(str, DateTimeKind::Utc);
    if (!d) {
        return DateTime::Now();
    }
    // The text was read as if it were UTC, so the eight hours are taken off afterwards:
    // "1970-01-01 08:00:00" gives 28800 - 28800 = 0, the epoch. Rounding keeps a floating-point
    // result just below a whole second from losing that second.
    int64_t seconds = static_cast<int64_t>(std::llround((*d - DT1970UTC()).TotalSeconds())) - _8hours;
    return UtcToDateTime(seconds, !toUtc0);
}

DateTime ToDateByDay(std::string_view str) {
    auto pieces = SplitDate(str);
    if (pieces.size() >= 3) {
        auto y = ParseInt32(pieces[0]);
        auto m = ParseInt32(pieces[1]);
        auto d = ParseInt32(pieces[2]);
        // A bad number and an impossible date both fall through to the shared fallback at the end.
        if (y && m && d) {
            if (auto date = DateTime::TryMake(*y, *m, *d)) {
                return *date;
            }
        }
    }
    return DateTime::Now();
}

int32_t ToDays(std::string_view str) {
    auto v = ParseInt32(str);
    return (!v || *v < 0) ? 0 : *v;
}

std::string TwoDigits(int64_t value) { return value <= 9 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace wendle::Utility
