// Unix seconds, local date-times and their texts.
#include "util/time/TimeHelper.h"

#include <cmath>
#include <optional>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "util/time/DateTimeFormat.h"

namespace wendle {
namespace {

// Converts between Unix seconds and local wall-clock time and writes both dates and plain
// durations as text. Everything local rests on one zone offset, stored in global state by the
// first call that needs it, so converting to a date-time and back uses the same shift. The date
// texts pass through one helper that logs a bad pattern, while the duration texts are plain
// integer arithmetic and use neither the offset nor the formatter.
struct TimeHelperState {
    std::optional<TimeSpan> utcOffset;  // fixed at first use
};

DateTime Epoch() { return DateTime::FromTicks(DateTime::UnixEpochTicks, DateTimeKind::Unspecified); }

// Turns a formatting failure into a log line and an empty string, so callers of the text functions
// get no exception from a malformed pattern.
std::string Formatted(const DateTime& dt, std::string_view pattern) {
    auto r = TryFormatDateTime(dt, pattern);
    if (!r) {
        eng::Logger::Write(eng::LogType::Error, "TimeHelper: " + r.error());
        return {};
    }
    return std::move(r).value();
}

}  // namespace

DateTime TimeHelper::DATETIME_1970() { return Epoch(); }

TimeSpan TimeHelper::utcOffset() {
    std::optional<TimeSpan>& offset = eng::Global<TimeHelperState>().utcOffset;
    if (!offset) {
        const DateTime utc = DateTime::UtcNow();
        // Local minus UTC, so a zone two hours ahead gives plus two hours, and Unix second 0
        // becomes 02:00 on 1970-01-01.
        offset = utc.ToLocalTime() - utc;
    }
    return *offset;
}

DateTime TimeHelper::DATETIME_1970_LOCAL() { return Epoch() + utcOffset(); }

DateTime TimeHelper::UTCToDateTime(uint32_t seconds) { return DATETIME_1970_LOCAL() + TimeSpan::FromSeconds(seconds); }

uint32_t TimeHelper::DateTimeToUTC(const DateTime& dt) {
    // The division truncates toward zero: half a second before the local epoch gives 0, while one
    // full second before it gives -1, which the cast turns into 4294967295.
    const int64_t whole = (dt - DATETIME_1970_LOCAL()).ticks / TimeSpan::TicksPerSecond;
    return static_cast<uint32_t>(whole);  // the low 32 bits, as an unchecked conversion keeps
}

std::string TimeHelper::StandardDateString(const DateTime& dt) { return Formatted(dt, "yyyy-MM-dd"); }
std::string TimeHelper::StandardHourString(const DateTime& dt) { return Formatted(dt, "yyyy-MM-dd(HH:mm)"); }
std::string TimeHelper::StandardFullString(const DateTime& dt) { return Formatted(dt, "yyyy-MM-dd HH:mm:ss"); }
std::string TimeHelper::StandardTimeString(const DateTime& dt, std::string_view typestr) {
    return Formatted(dt, typestr);
}

std::string TimeHelper::UTCToDateString(uint32_t seconds) { return StandardDateString(UTCToDateTime(seconds)); }
std::string TimeHelper::UTCToHourString(uint32_t seconds) { return StandardHourString(UTCToDateTime(seconds)); }
std::string TimeHelper::UTCToFullString(uint32_t seconds) { return StandardFullString(UTCToDateTime(seconds)); }
std::string TimeHelper::UTCToTimeString(uint32_t seconds, std::string_view typestr) {
    return StandardTimeString(UTCToDateTime(seconds), typestr);
}

std::string TimeHelper::GetStandardTimeString(double time) {
    const float whole = std::floor(static_cast<float>(time));
    // Beyond 64 bits (or not a number) there is no whole part to write.
    if (!(whole >= 0) || whole >= 9.2e18f) {
        return {};
    }
    const auto n = static_cast<int64_t>(whole);
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string TimeHelper::GetTimeString(int32_t seconds) {
    const int32_t minutes = seconds / 60, rest = seconds % 60;
    // 600 seconds are ten minutes, the point where the minutes have two digits of their own: 125
    // gives "02:05".
    std::string out = seconds < 600 ? "0" + std::to_string(minutes) : std::to_string(minutes);
    out += rest < 10 ? ":0" : ":";
    out += std::to_string(rest);
    return out;
}

std::string TimeHelper::GetTimeHourString(int32_t seconds) {
    const int32_t hours = seconds / 3600;
    // Total minutes less those in whole hours: 3725 seconds are 62 minutes, less 60 leaves 2, for
    // "01:02:05".
    const int32_t minutes = seconds / 60 - hours * 60;
    const int32_t rest = seconds % 60;
    std::string out = seconds < 36000 ? "0" + std::to_string(hours) : std::to_string(hours);
    out += minutes < 10 ? ":0" : ":";
    out += std::to_string(minutes);
    out += rest < 10 ? ":0" : ":";
    out += std::to_string(rest);
    return out;
}

}  // namespace wendle
