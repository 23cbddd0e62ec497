// Fuzz target: the application's built-in file list. A text that reads is written out and reads
// back to the same text; a refused text is no JSON object.
#include <cstdint>
#include <string>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "launcher/BuildinFileManifest.gen.h"
#include "support/FuzzSupport.h"
#include "support/JsonRoundTrip.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    (void)fuzz::CheckJsonRoundTrip(text, "built-in file list",
                                   [](std::string_view t) { return eng::json::ParseRecord<BuildinFileManifest>(t); });
    return 0;
}
