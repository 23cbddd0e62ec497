// Date-time pattern formatting.
#include "util/time/DateTimeFormat.h"

#include <cstdint>
#include <cstdlib>

#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Turns a date-time into text by walking a pattern from left to right and appending each field or
// literal to one output string. A one-character pattern is first expanded to a longer custom
// pattern, with the time converted to UTC where that expansion asks for it, and both kinds then go
// through the same walker. Names come from fixed English tables, so no device language takes part.
// Errors travel as failed results up to the entry points, where one returns them and the other
// throws.
constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

// When a standard pattern writes the time in UTC.
enum class ToUtc : uint8_t {
    Never,    ///< as it is
    IfLocal,  ///< a local time is converted; UTC and unspecified times are written as they are
    Always,   ///< converted, an unspecified time taken as local
};

// The pattern a standard one-letter pattern stands for.
struct Standard {
    std::string_view pattern;
    ToUtc toUtc = ToUtc::Never;
};

// Leaves `out` untouched for an unknown letter. Each expansion goes straight to FormatCustom, so
// its characters are read as fields and not as standard letters again.
bool StandardPattern(char c, Standard& out) {
    switch (c) {
        case 'd':
            // Assigning a braced value with the pattern alone also sets toUtc back to Never,
            // through its default initializer.
            out = {"MM/dd/yyyy"};
            return true;
        case 'D':
            out = {"dddd, dd MMMM yyyy"};
            return true;
        case 'f':
            out = {"dddd, dd MMMM yyyy HH:mm"};
            return true;
        case 'F':
            out = {"dddd, dd MMMM yyyy HH:mm:ss"};
            return true;
        case 'g':
            out = {"MM/dd/yyyy HH:mm"};
            return true;
        case 'G':
            out = {"MM/dd/yyyy HH:mm:ss"};
            return true;
        case 'm':
        case 'M':
            out = {"MMMM dd"};
            return true;
        case 'o':
        case 'O':
            out = {"yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK"};
            return true;
        case 'r':
        case 'R':
            // GMT has to be quoted: bare, its M would be read as the month field and write the
            // month number.
            out = {"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", ToUtc::IfLocal};
            return true;
        case 's':
            out = {"yyyy'-'MM'-'dd'T'HH':'mm':'ss"};
            return true;
        case 't':
            out = {"HH:mm"};
            return true;
        case 'T':
            out = {"HH:mm:ss"};
            return true;
        case 'u':
            out = {"yyyy'-'MM'-'dd HH':'mm':'ss'Z'"};
            return true;
        case 'U':
            out = {"dddd, dd MMMM yyyy HH:mm:ss", ToUtc::Always};
            return true;
        case 'y':
        case 'Y':
            out = {"yyyy MMMM"};
            return true;
        default:
            return false;
    }
}

// `value` in decimal with at least `width` digits (a sign before them).
void AppendPadded(std::string& out, int64_t value, int width) {
    // The zeros are counted on the magnitude, so -5 at width 2 gives "-05". The width is a
    // minimum: 123 at width 2 stays "123".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) {
        out += '-';
    }
    for (int i = static_cast<int>(digits.size()); i < width; ++i) {
        out += '0';
    }
    out += digits;
}

// How often the character at `i` repeats from there.
size_t RunLength(std::string_view p, size_t i) {
    // Needs `i` inside the pattern. The result is at least 1, which keeps the walk in FormatCustom
    // moving forward.
    size_t n = 1;
    while (i + n < p.size() && p[i + n] == p[i]) {
        ++n;
    }
    return n;
}

// Offset of the date-time's zone from UTC, in minutes: 0 for UTC, the device zone's offset at
// that wall-clock time otherwise.
int64_t OffsetMinutes(const DateTime& dt) {
    if (dt.Kind() == DateTimeKind::Utc) {
        return 0;
    }
    // The kind is set to local first so that an unspecified time is converted as device time too.
    // Two hours east of UTC, 12:00 minus 10:00 gives 120; west of UTC the result is negative.
    const DateTime local = dt.WithKind(DateTimeKind::Local);
    return (local - local.ToUniversalTime()).ticks / TimeSpan::TicksPerMinute;
}

// `len` is the number of z letters: for 120 minutes, 1 gives "+2", 2 gives "+02" and 3 or more
// "+02:00". The sign comes from the total and the rest from its magnitude, so -330 gives "-05:30".
void AppendOffset(std::string& out, int64_t minutes, size_t len) {
    out += minutes < 0 ? '-' : '+';
    const int64_t m = std::llabs(minutes);
    if (len == 1) {
        out += std::to_string(m / 60);
    } else {
        AppendPadded(out, m / 60, 2);
        if (len >= 3) {
            out += ':';
            AppendPadded(out, m % 60, 2);
        }
    }
}

// Each pass handles one run of equal characters and leaves in `len` how many pattern characters it
// used. Text is appended as it goes, so after a failure `out` may hold a partial result, which the
// callers drop.
eng::Status FormatCustom(const DateTime& dt, std::string_view p, std::string& out) {
    const int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;  // ticks within the second
    for (size_t i = 0; i < p.size();) {
        const char c = p[i];
        size_t len = RunLength(p, i);
        switch (c) {
            case 'd':
                if (len <= 2) {
                    AppendPadded(out, dt.Day(), static_cast<int>(len));
                } else {
                    // Relies on DayOfWeek counting from Sunday as 0, the order of kDayNames.
                    std::string_view name = kDayNames[dt.DayOfWeek()];
                    out += len == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'M':
                if (len <= 2) {
                    AppendPadded(out, dt.Month(), static_cast<int>(len));
                } else {
                    std::string_view name = kMonthNames[dt.Month() - 1];
                    out += len == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'y':
                if (len <= 2) {
                    // The year 2005 gives "5" for y and "05" for yy; from three letters on the
                    // whole year is written, padded to the run's length.
                    AppendPadded(out, dt.Year() % 100, static_cast<int>(len));
                } else {
                    AppendPadded(out, dt.Year(), static_cast<int>(len));
                }
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                const int h12 = dt.Hour() % 12 == 0 ? 12 : dt.Hour() % 12;
                AppendPadded(out, h12, len >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                AppendPadded(out, dt.Hour(), len >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendPadded(out, dt.Minute(), len >= 2 ? 2 : 1);
                break;
            case 's':
                AppendPadded(out, dt.Second(), len >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                if (len > 7) {
                    return eng::Fail("more than 7 fraction digits in a date-time pattern");
                }
                int64_t digits = fraction;
                // Drops the digits that were not asked for, without rounding: 1234567 ticks with
                // fff become 123. The padding below restores leading zeros, so 50000 ticks become
                // "005".
                for (size_t k = len; k < 7; ++k) {
                    digits /= 10;
                }
                std::string text;
                AppendPadded(text, digits, static_cast<int>(len));
                if (c == 'F') {
                    // Trailing zeros only: "120" becomes "12" and "000" becomes empty.
                    while (!text.empty() && text.back() == '0') {
                        text.pop_back();
                    }
                    if (text.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();  // no "." before a fraction that shows nothing
                    }
                }
                out += text;
                break;
            }
            case 't': {
                const bool pm = dt.Hour() >= 12;
                out += len == 1 ? (pm ? "P" : "A") : (pm ? "PM" : "AM");
                break;
            }
            case 'g':
                // The whole run counts as one field, so gg writes the era once.
                out += "A.D.";
                break;
            case 'z':
                AppendOffset(out, OffsetMinutes(dt), len);
                break;
            case 'K':
                // K is not a repeating field: taking one character at a time makes KK write the
                // offset twice.
                len = 1;
                if (dt.Kind() == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (dt.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, OffsetMinutes(dt), 3);
                }
                break;
            case ':':
            case '/':
                len = 1;
                out += c;
                break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                std::string literal;
                // Only the same quote character closes the literal, so the other kind can stand
                // inside it. A backslash takes the next character as it is, even the closing
                // quote.
                for (; j < p.size() && p[j] != c; ++j) {
                    if (p[j] == '\\') {
                        // A backslash as the last character moves `j` to the end, and the check
                        // after the loop reports the unclosed quote.
                        if (++j == p.size()) {
                            break;
                        }
                    }
                    literal += p[j];
                }
                if (j >= p.size()) {
                    return eng::Fail("unclosed quote in a date-time pattern");
                }
                out += literal;
                // Counts both quotes: for 'T' at offset 0, `j` is 2 and `len` is 3.
                len = j - i + 1;
                break;
            }
            case '%': {
                if (i + 1 >= p.size() || p[i + 1] == '%') {
                    return eng::Fail("'%' at the end of a date-time pattern or before another '%'");
                }
                // The next character is a field on its own.
                if (eng::Status st = FormatCustom(dt, p.substr(i + 1, 1), out); !st) {
                    return st;
                }
                len = 2;
                break;
            }
            case '\\':
                if (i + 1 >= p.size()) {
                    return eng::Fail("'\\' at the end of a date-time pattern");
                }
                out += p[i + 1];
                len = 2;
                break;
            default:
                len = 1;
                out += c;
                break;
        }
        i += len;
    }
    return {};
}

}  // namespace

eng::Result<std::string> TryFormatDateTime(const DateTime& dt, std::string_view pattern) {
    if (pattern.empty()) {
        return eng::Fail("empty date-time pattern");
    }
    std::string out;
    // A single character is always looked up as a standard pattern, so a lone field has to be
    // written as %d, which has two characters.
    if (pattern.size() == 1) {
        Standard st;
        if (!StandardPattern(pattern[0], st)) {
            return eng::Fail("unknown standard date-time pattern '" + std::string(pattern) + "'");
        }
        // The conversion comes before formatting because it can change the day, month and year as
        // well as the hour.
        const bool convert =
            st.toUtc == ToUtc::Always || (st.toUtc == ToUtc::IfLocal && dt.Kind() == DateTimeKind::Local);
        const DateTime t = convert ? dt.ToUniversalTime() : dt;
        if (eng::Status s = FormatCustom(t, st.pattern, out); !s) {
            return eng::Fail(s.error());
        }
        return out;
    }
    if (eng::Status s = FormatCustom(dt, pattern, out); !s) {
        return eng::Fail(s.error());
    }
    return out;
}

std::string FormatDateTime(const DateTime& dt, std::string_view pattern) {
    auto r = TryFormatDateTime(dt, pattern);
    if (!r) {
        throw text::FormatError(r.error());
    }
    return std::move(r).value();
}

}  // namespace wendle
