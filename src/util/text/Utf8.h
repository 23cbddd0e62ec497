// UTF-8 text helpers: validity, repair, white-space trimming, and counting and cutting by
// UTF-16 code units (the unit in which the game measures text).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/text/Utf8Encode.h"

namespace wendle::text {

/// True when every byte sequence of `s` is well-formed UTF-8 (no overlongs, surrogates or
/// code points above U+10FFFF).
[[nodiscard]] bool IsValidUtf8(std::string_view s);
/// `s` with every ill-formed sequence replaced by U+FFFD, the way a UTF-8 decoder reads
/// bytes into text; `s` unchanged when it is valid.
[[nodiscard]] std::string SanitizeUtf8(std::string_view s);

/// Number of UTF-16 code units of the text (a code point above U+FFFF counts 2). Ill-formed
/// bytes count one unit each, as their replacement character would.
[[nodiscard]] size_t Utf16Length(std::string_view utf8);
/// The longest prefix of the text that holds at most `units` UTF-16 code units. A
/// character that needs two units is never split: when only its first unit would fit, it
/// is left out.
[[nodiscard]] std::string_view Utf16Prefix(std::string_view utf8, size_t units);

/// The code point that starts at byte `i` of `s` (which must be below `s.size()`), moving `i`
/// past it; an ill-formed sequence gives U+FFFD and moves past its maximal subpart.
[[nodiscard]] char32_t NextCodePoint(std::string_view s, size_t& i);

/// True for the code points that count as white space in text trimming: the space
/// separators, line and paragraph separators, U+0009-U+000D and U+0085.
[[nodiscard]] bool IsWhiteSpace(char32_t c);
/// The text without white space (as `IsWhiteSpace`) at either end.
[[nodiscard]] std::string_view TrimWhiteSpace(std::string_view s);
/// The text without spaces and tabs at either end.
[[nodiscard]] std::string_view TrimBlanks(std::string_view s);

/// The text with ASCII letters A-Z turned to lower case; other bytes unchanged.
[[nodiscard]] std::string AsciiToLower(std::string_view s);

/// `AppendUtf8(out, c)`: appends the UTF-8 form of code point `c` (U+FFFD for a surrogate or
/// a value beyond U+10FFFF); the foundation library's encoder, which its codecs use too.
using wendle::AppendUtf8;

}  // namespace wendle::text
