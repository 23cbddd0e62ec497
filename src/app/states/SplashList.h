// The host's splash list: entries separated by ';', each a file name with an optional ':' and a
// display time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendle {

/// One entry of the splash list as the picture routine reads it.
struct SplashEntry {
    static constexpr float kDefaultShowTime = 1.3f;  ///< the time without a valid one

    std::string name;                   ///< the file name before the ':'
    float showTime = kDefaultShowTime;  ///< seconds it shows (finite)
};

/// The entries of `list` split at ';', empty ones dropped. Pure: host text in, entries out.
[[nodiscard]] std::vector<std::string> SplitSplashList(std::string_view list);
/// The name before the ':' and the time after it when that is a number as the invariant culture
/// reads one (white space around, a sign, thousands separators, an exponent); 1.3 otherwise.
[[nodiscard]] SplashEntry ParseSplashEntry(std::string_view entry);
/// A video entry: the whole entry ends with ".mp4" (case-sensitive).
[[nodiscard]] bool IsSplashVideo(std::string_view entry);
/// A picture name: its extension, in lower case, is ".png" or ".jpg".
[[nodiscard]] bool IsSplashPicture(std::string_view name);

}  // namespace wendle
