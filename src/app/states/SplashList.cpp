// The splash list's reading.
#include "app/states/SplashList.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace wendle {
namespace {

// Cuts the host's list text into entries, reads a name and a show time out of an entry, and tells
// videos from pictures by their ending. No state is kept, so the functions depend only on their
// arguments. IsSplashVideo tests the text exactly as given, so "a.mp4:2" is not a video, and
// IsSplashPicture likewise needs the name with the time already taken off.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

/// A float as the invariant culture reads one: white space around, a sign, thousands
/// separators and an exponent allowed; none when it is not a whole number text.
std::optional<float> ParseFloat(std::string_view text) {
    std::string digits;
    for (char c : Trim(text)) {
        // Commas go wherever they stand: "1,5" reads as 15, not as 1.5.
        if (c != ',') {
            digits.push_back(c);
        }
    }
    std::string_view v = digits;
    // from_chars accepts a leading minus but no plus.
    if (!v.empty() && v.front() == '+') {
        v.remove_prefix(1);
    }
    float out = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out, std::chars_format::general);
    // Text left over, as in "2s", refuses the whole value; from_chars also accepts "inf" and
    // "nan", which the finite test turns away.
    if (ec != std::errc() || end != v.data() + v.size() || v.empty() || !std::isfinite(out)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::vector<std::string> SplitSplashList(std::string_view list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string_view::npos) {
            end = list.size();
        }
        if (end > start) {
            out.emplace_back(list.substr(start, end - start));
        }
        // After the last entry this passes list.size() and ends the loop.
        start = end + 1;
    }
    return out;
}

SplashEntry ParseSplashEntry(std::string_view entry) {
    SplashEntry e;
    const size_t colon = entry.find(':');
    e.name = std::string(entry.substr(0, colon));
    if (colon != std::string_view::npos) {
        std::string_view rest = entry.substr(colon + 1);
        // Text after a second ':' is ignored: "a.png:2:9" shows for 2 seconds.
        rest = rest.substr(0, rest.find(':'));
        if (std::optional<float> t = ParseFloat(rest)) {
            e.showTime = *t;
        }
    }
    return e;
}

bool IsSplashVideo(std::string_view entry) { return entry.ends_with(".mp4"); }

bool IsSplashPicture(std::string_view name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    std::string ext(name.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg";
}

}  // namespace wendle
