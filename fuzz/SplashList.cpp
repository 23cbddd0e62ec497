// Fuzz target: the host's splash list. Every entry is a non-empty piece of the text without a
// ';'; joined again they give the text without its empty entries; a parsed entry's name is the
// entry up to its first ':' and its time is finite.
#include "app/states/SplashList.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    std::string joined, withoutEmpty;
    for (const std::string& entry : SplitSplashList(text)) {
        fuzz::Check(!entry.empty() && entry.find(';') == std::string::npos, "an entry is a non-empty piece");
        joined += joined.empty() ? entry : ";" + entry;
        const SplashEntry e = ParseSplashEntry(entry);
        fuzz::Check(e.name == entry.substr(0, entry.find(':')), "the name is the entry up to its first ':'");
        fuzz::Check(std::isfinite(e.showTime), "a display time is finite");
        fuzz::Check(!IsSplashVideo(entry) || entry.ends_with(".mp4"), "a video ends with .mp4");
    }
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(';', start);
        end = end == std::string_view::npos ? text.size() : end;
        if (end > start) {
            withoutEmpty += (withoutEmpty.empty() ? "" : ";") + std::string(text.substr(start, end - start));
        }
        start = end + 1;
    }
    fuzz::Check(joined == withoutEmpty, "the entries joined give the text without its empty entries");
    return 0;
}
