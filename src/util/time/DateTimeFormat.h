// Date-time pattern formatting: "yyyy-MM-dd HH:mm:ss"-style custom patterns and the one-letter
// standard patterns, in the invariant culture (English names, "/" and ":" separators).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "util/time/DateTime.h"

namespace wendle {

/// `dt` written by `pattern`. A pattern of one character is a standard pattern ("d", "D", "f",
/// "F", "g", "G", "M", "O", "R", "s", "t", "T", "u", "U", "Y"; "R" writes a local time in UTC,
/// "U" any time, an unspecified one taken as local). Otherwise every character is a field or a literal:
///   d dd (day) ddd dddd (day name), M MM (month) MMM MMMM (month name), y yy yyy.. (year),
///   h hh (12-hour) H HH (24-hour), m mm, s ss, f.. (7 at most: fraction digits) F.. (the same
///   without trailing zeros, and without a "." before them when nothing is left), t tt (A/P,
///   AM/PM), g (era), z zz zzz (offset from UTC), K (offset, "Z" for UTC, nothing for an
///   unspecified kind), ":" and "/" (separators); 'text' and "text" are literal, \c is the
///   character c, %c is the field c alone. Other characters are copied.
/// Fails on an empty pattern, an unknown standard pattern, more than 7 fraction digits, an
/// unclosed quote, or a trailing "\" or "%".
[[nodiscard]] eng::Result<std::string> TryFormatDateTime(const DateTime& dt, std::string_view pattern);

/// `TryFormatDateTime` that throws text::FormatError on failure.
[[nodiscard]] std::string FormatDateTime(const DateTime& dt, std::string_view pattern);

}  // namespace wendle
