// Fuzz target: the launcher's version reply. A text that parses is written out; that text parses
// again and is written out to the very same text; a refused text is no JSON object; the package
// size read through UpdateSize is never negative.
#include <cstdint>
#include <string>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "launcher/VersionCheck.gen.h"
#include "support/FuzzSupport.h"
#include "support/JsonRoundTrip.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const auto trip = fuzz::CheckJsonRoundTrip(
        text, "version reply", [](std::string_view t) { return eng::json::ParseRecord<CJsonVersionCheck>(t); });
    if (!trip.again) {
        return 0;
    }
    if (trip.first->data) {
        fuzz::Check(trip.first->data->UpdateSize() >= 0, "the package size is never negative");
    }
    return 0;
}
