// Fuzz target: the local settings file. A file that reads is written out; that text reads back to
// the same entries and is written out the same, so nothing read is ever lost or changed by a save.
#include "engine/app/LocalSettings.h"

#include <cstdint>
#include <string>

#include "support/FuzzSupport.h"

using namespace wendle;
using eng::LocalSettings;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto entries = LocalSettings::ParseFile(fuzz::AsText(data, size));
    if (!entries) {
        return 0;
    }
    for (const auto& [key, entry] : *entries) {
        fuzz::Check(!entry.raw.empty(), "every entry read keeps its text");
    }
    const std::string first = LocalSettings::FormatFile(*entries);
    auto again = LocalSettings::ParseFile(first);
    fuzz::Check(again.ok(), "a written file reads");
    fuzz::Check(*again == *entries, "a written file reads back to the same entries");
    fuzz::Check(LocalSettings::FormatFile(*again) == first, "a written file is written the same again");
    return 0;
}
