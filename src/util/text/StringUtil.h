// Formatting and concatenation through one shared buffer, and display widths that count wide
// characters double (for lining up mixed Latin and Chinese text).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "util/text/CompositeFormat.h"

namespace wendle {

/// Static text tools. Widths count UTF-16 code units: 1 for a unit whose UTF-8 form is one byte,
/// 2 for any other ("wide"), so a character outside the basic plane (two units) counts 4.
/// `Format` and `Concat` build in one shared buffer (main thread only); their results are copies.
class StringUtil {
public:
    /// Makes the shared buffer when missing and empties it.
    static void InitCache();

    /// "" for an empty format; the format itself without arguments (even with "{0}" in it);
    /// else the composite formatting. Throws text::FormatError on a malformed format or a
    /// placeholder without an argument.
    [[nodiscard]] static std::string Format(std::string_view format, std::span<const text::FormatArg> args);
    template <class... A>
    [[nodiscard]] static std::string Format(std::string_view format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        return Format(format, std::span<const text::FormatArg>(list, sizeof...(A)));
    }
    /// The texts of every argument joined ("" for none; a null argument adds nothing).
    [[nodiscard]] static std::string Concat(std::span<const text::FormatArg> args);
    template <class... A>
    [[nodiscard]] static std::string Concat(const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        return Concat(std::span<const text::FormatArg>(list, sizeof...(A)));
    }

    /// Display width of `s`.
    [[nodiscard]] static int ANSICharCount(std::string_view s);
    /// The longest prefix of `s` whose display width is at most `n`. A character is never cut
    /// in two: one outside the basic plane goes whole or not at all.
    [[nodiscard]] static std::string ANSIStringPrefix(std::string_view s, int n);
    /// `str` padded on the right with `c` to spaceCount - (wide units) UTF-16 units, so its
    /// display width reaches `spaceCount`. Never shortens: unchanged when that length is not
    /// above the text's own (a negative one included) or when `c` is not one UTF-16 unit.
    [[nodiscard]] static std::string PadRightEx(std::string_view str, int spaceCount, char32_t c);
    /// The same, padding on the right to spaceCount - 2 x (wide units) UTF-16 units.
    [[nodiscard]] static std::string PadLeftEx(std::string_view str, int spaceCount, char32_t c);
};

}  // namespace wendle
