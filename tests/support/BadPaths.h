// The one table of relative paths that must never lead out of a folder, for every check of paths made from outside
// data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::test {

/// A relative path that must be refused below a root, and why the path check says so.
struct BadRelativePath {
    std::string relative;  ///< the part after "root/"
    std::string_view why;  ///< the reason SafeJoin and IsUnder give
};

/// The name a test makes, below its root, as a link to a folder outside it.
inline constexpr std::string_view kOutsideLink = "lnk";

/// Relative paths that escape a root, name nothing below it, or pass through the link
/// `kOutsideLink` (which the test makes before using the table).
inline std::vector<BadRelativePath> BadRelativePaths() {
    return {
        {"", "empty path"},
        {"/abs.png", "absolute path"},
        {"\\abs.png", "absolute path"},
        {"../escape.png", "'..' in path"},
        {"NotVer/../../escape.png", "'..' in path"},
        {"NotVer/..", "'..' in path"},
        {"..\\escape.png", "'..' in path"},
        {"C:/x.png", "drive letter"},
        {"c:x.png", "drive letter"},
        {".", "path names no file"},
        {"./", "path names no file"},
        {std::string("a\0b.png", 7), "NUL in path"},
        {std::string(kOutsideLink) + "/x.png", "link in path"},
        {std::string(kOutsideLink), "link in path"},
    };
}

}  // namespace eng::test
