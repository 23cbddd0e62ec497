// The formatted text look-up for code below the localization layer: a language text used as a composite format.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "util/text/CompositeFormat.h"

namespace wendle::text {

/// `Localization.GetText(formatKey, args)` through the localization bridge: the current
/// language's text of `formatKey`, formatted with `args` as {0}, {1}, ... When the formatting
/// fails it logs "Localization TextFormat Error:", the reason, "/src_format:" and the text, and
/// returns the text unformatted; with the debug switch on an empty result gives `formatKey`.
[[nodiscard]] std::string GetText(std::string_view formatKey, std::span<const FormatArg> args);

/// The formatting step of GetText on a text already looked up for `formatKey`: the same
/// error line, unformatted fallback and debug-mode key.
[[nodiscard]] std::string FormatLookedUp(std::string_view formatKey, std::string format,
                                         std::span<const FormatArg> args);

/// The same with the arguments listed in place.
template <class A0, class... Rest>
[[nodiscard]] std::string GetText(std::string_view formatKey, const A0& a0, const Rest&... rest) {
    const FormatArg list[] = {FormatArg(a0), FormatArg(rest)...};
    return GetText(formatKey, std::span<const FormatArg>(list));
}

}  // namespace wendle::text
