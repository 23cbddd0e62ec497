// Duration and countdown texts.
#include "util/time/UtilityCountdown.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "engine/core/GlobalState.h"
#include "foundation/design/LocalizationBridge.h"
#include "util/text/CompositeFormat.h"
#include "util/time/TimeHelper.h"
#include "util/time/UtilityTime.h"

namespace wendle::Utility {
namespace {

// Composite formats are built once with the language of their first use and kept for the
// process, as running countdowns rebuild their texts every second.
struct CountdownCache {
    // The format strings start empty, and Cached takes empty to mean not built yet.
    std::string strDH;                                       // `_strDH`
    std::string strHM;                                       // `_strHM`
    std::string strHMS;                                      // `_strHMS`
    std::string strMS;                                       // `_strMS`
    std::string strOnlyS;                                    // `_strOnlyS`
    // Finished texts by their duration in seconds, with the unit words of the language in use when
    // each was added.
    std::unordered_map<int32_t, std::string> sampleTimeDic;  // `_sampleTimeDic`
};

CountdownCache& Cache() { return eng::Global<CountdownCache>(); }

std::string T(std::string_view key) { return LocalizationBridge::GetText(key, true); }

// The parts of a duration, truncated toward zero like a time span.
struct Parts {
    // Days, hours of the day, minutes of the hour and, in `c`, seconds of the minute.
    int32_t d, h, m, c;
};

// 90061 seconds split into 1, 1, 1 and 1. A negative duration gives parts that are zero or
// negative, so the "at least 1" tests of the callers skip them.
Parts Split(int32_t s) { return {s / 86400, (s % 86400) / 3600, (s % 3600) / 60, s % 60}; }

// Builds a placeholder followed by its unit word for each key, as in "{0}" + hours word + "{1}" +
// minutes word. The order of the keys therefore has to match the order of the arguments given to
// text::Format.
const std::string& Cached(std::string& field, std::initializer_list<std::string_view> words) {
    if (field.empty()) {
        int index = 0;
        for (std::string_view word : words) {
            field += '{';
            field += std::to_string(index++);
            field += '}';
            field += T(word);
        }
    }
    return field;
}

const std::string& StrDH() { return Cached(Cache().strDH, {"global_day", "global_hours_short"}); }
const std::string& StrHM() { return Cached(Cache().strHM, {"global_hours_short", "global_minutes_short"}); }
const std::string& StrHMS() {
    return Cached(Cache().strHMS, {"global_hours_short", "global_minutes_short", "global_seconds_short"});
}
const std::string& StrMS() { return Cached(Cache().strMS, {"global_minutes_short", "global_seconds_short"}); }
const std::string& StrOnlyS() { return Cached(Cache().strOnlyS, {"global_seconds_short"}); }
// Built anew on each call, unlike the cached formats above, so it follows a change of language.
std::string OnlyDay() { return "{0}" + T("global_day"); }

// Pads to two digits, 5 to "05", and gives an empty string for a negative value.
std::string Std(int64_t v) { return TimeHelper::GetStandardTimeString(static_cast<double>(v)); }

// Days, hours and minutes of at least 1 with their short unit words, as both "all units" texts
// share them.
std::string LargeUnits(const Parts& p) {
    // Units of zero are left out, even between two others: 86460 seconds give one day and one
    // minute. Below 60 seconds the text is empty.
    std::string out;
    if (p.d >= 1) {
        out += std::to_string(p.d) + T("global_day");
    }
    if (p.h >= 1) {
        out += std::to_string(p.h) + T("global_hours_short");
    }
    if (p.m >= 1) {
        out += std::to_string(p.m) + T("global_minutes_short");
    }
    return out;
}

}  // namespace

std::vector<std::string> ToHMS(int32_t rtime) {
    const Parts p = Split(rtime);
    // Days are folded into the hours, so 90000 seconds give "25", "00", "00". The product is taken
    // in 64 bits.
    return {TwoDigits(int64_t{p.d} * 24 + p.h), TwoDigits(p.m), TwoDigits(p.c)};
}

std::string ToSampleHMS(int32_t rtime) {
    const std::vector<std::string> hms = ToHMS(rtime);
    return hms[0] + ":" + hms[1] + ":" + hms[2];
}

std::string ToSymbolTime(int32_t rt) {
    const Parts p = Split(rt);
    std::string out;
    // The day count is written without padding and only from one day on: 90061 gives "1:01:01:01".
    if (p.d >= 1) {
        out = std::to_string(p.d) + ":";
    }
    return out + TwoDigits(p.h) + ":" + TwoDigits(p.m) + ":" + TwoDigits(p.c);
}

std::string GetCountDownHourStr(int32_t seconds) {
    const Parts p = Split(seconds);
    return text::Format("{0}:{1}:{2}", Std(p.h), Std(p.m), Std(p.c));
}

std::string GetTimeStringByHMS(int32_t seconds) {
    const int32_t hours = seconds / 3600, rest = seconds % 3600;
    const int32_t minutes = rest / 60, secs = rest % 60;
    // The thresholds are ten hours and ten minutes in seconds, the points where a number reaches
    // two digits. Hours are the total, not the hour of the day.
    std::string out = (seconds < 36000 ? "0" : "") + std::to_string(hours) + ":";
    out += (rest < 600 ? "0" : "") + std::to_string(minutes) + ":";
    out += (secs <= 9 ? "0" : "") + std::to_string(secs);
    return out;
}

std::string GetTimeString(int32_t seconds) { return TimeHelper::GetTimeString(seconds); }

std::string GetStandardTimeString(double time) { return TimeHelper::GetStandardTimeString(time); }

std::string ToDayHourMin(int32_t rtime) {
    const Parts p = Split(rtime);
    // Shows the largest unit present and the next one down, even when that is zero: 86400 gives 1
    // day and 0 hours.
    if (p.d >= 1) {
        return text::Format(StrDH(), p.d, p.h);
    }
    if (p.h >= 1) {
        return text::Format(StrHM(), p.h, p.m);
    }
    if (p.m >= 1) {
        return text::Format(StrMS(), p.m, p.c);
    }
    return text::Format(StrOnlyS(), p.c);
}

std::string ToDHM(int32_t rtime) {
    const Parts p = Split(rtime);
    std::string out;
    // Counts the units written so far, as the text stops at two. Zero days, hours and minutes are
    // skipped and do not count, so 86460 seconds show a day and a minute.
    int shown = 0;
    const auto append = [&out](int32_t number, std::string_view key) { out += text::Format("{0}{1}", number, T(key)); };
    if (p.d >= 1) {
        append(p.d, "global_day");
        shown = 1;
    }
    if (p.h >= 1) {
        append(p.h, "global_hours_short");
        ++shown;
    }
    if (p.m >= 1 && shown <= 1) {
        append(p.m, "global_minutes_short");
        ++shown;
    }
    // Zero seconds are written too when there is room: 3600 gives 1 hour and 0 seconds, and 0
    // gives 0 seconds.
    if (p.c >= 0 && shown <= 1) {
        append(p.c, "global_seconds_short");
    }
    return out;
}

std::string ToFestivalDHM(int32_t rtime) {
    const Parts p = Split(rtime);
    if (p.d >= 1) {
        return text::Format(OnlyDay(), p.d);
    }
    // Below one day all the smaller units appear, zeros included: 3600 gives 1 hour, 0 minutes and
    // 0 seconds.
    if (p.h > 0) {
        return text::Format(StrHMS(), p.h, p.m, p.c);
    }
    if (p.m > 0) {
        return text::Format(StrMS(), p.m, p.c);
    }
    return text::Format(StrOnlyS(), p.c);
}

std::string ToDHMOnlyOne(int32_t rtime) {
    const Parts p = Split(rtime);
    // The largest unit alone, with the remainder dropped: 3599 seconds show as 59 minutes.
    if (p.d >= 1) {
        return std::to_string(p.d) + T("global_day");
    }
    if (p.h >= 1) {
        return std::to_string(p.h) + T("global_hour");
    }
    if (p.m >= 1) {
        return std::to_string(p.m) + T("global_minute");
    }
    return std::to_string(p.c) + T("global_seconds");
}

const std::string& ToSampleDayHourMin(int32_t rt) {
    auto& dic = Cache().sampleTimeDic;
    // The returned reference points into the map. Adding entries does not move existing ones, so
    // it holds until the entry or the global state goes away.
    if (const auto it = dic.find(rt); it != dic.end()) {
        return it->second;
    }
    const Parts p = Split(rt);
    std::string out = LargeUnits(p);
    // Zero needs its own test, as no unit reaches 1 and the text would be empty. For 60 the
    // seconds are left out.
    if (p.c >= 1 || rt == 0) {
        out += std::to_string(p.c) + T("global_seconds_short");
    }
    return dic.emplace(rt, std::move(out)).first->second;
}

std::string ToAllDayHourMin(int32_t rt) {
    const Parts p = Split(rt);
    std::string out = LargeUnits(p);
    // Unlike ToSampleDayHourMin, a duration of 0 gives an empty string here, and nothing is
    // cached.
    if (p.c >= 1) {
        out += std::to_string(p.c) + T("global_seconds_short");
    }
    return out;
}

std::string GetCountDownDayStr(int32_t seconds) {
    const Parts p = Split(seconds);
    // The pattern is a translated text, so a malformed one is caught here and shown as an empty
    // string.
    try {
        return text::Format(T("HallStore_15"), Std(p.d), Std(p.h), Std(p.m), Std(p.c));
    } catch (const text::FormatError&) {
        return {};
    }
}

std::string GetCountDownDayStr(const DateTime& cur, const DateTime& end) {
    const int64_t ticks = (end - cur).ticks;
    // Whole seconds, truncated; a gap beyond the 32-bit range shows the largest countdown.
    const int64_t secs = std::llabs(ticks / TimeSpan::TicksPerSecond);
    return GetCountDownDayStr(static_cast<int32_t>(std::min<int64_t>(secs, INT32_MAX)));
}

std::string GetCountDownDayStrMall(int32_t seconds) {
    const Parts p = Split(seconds);
    if (seconds >= 86400) {
        return text::Format(T("HallStore_22"), Std(p.d), Std(p.h));
    }
    // One fixed text covers everything up to and including 60 seconds. From 61 on, hours and
    // minutes are shown, starting at "00" and "01".
    if (seconds < 61) {
        return T("HallStore_23");
    }
    return text::Format(T("HallStore_24"), Std(p.h), Std(p.m));
}

std::string GetCountDownDayStrMall2(int32_t seconds) {
    const Parts p = Split(seconds);
    // Picks the largest unit that fits. Days go in as a plain number and the others padded: 172800
    // gives 2, 7200 gives "02".
    if (seconds >= 86400) {
        return text::Format(T("Common_EXDay"), p.d);
    }
    if (seconds >= 3600) {
        return text::Format(T("Common_EXHour"), Std(p.h));
    }
    if (seconds >= 60) {
        return text::Format(T("Common_EXMinute"), Std(p.m));
    }
    return text::Format(T("Common_EXSecond"), Std(p.c));
}

}  // namespace wendle::Utility
