// Fuzz target: the application's built-in file list. A text that reads is written out and reads
// back to the same text; a refused text is no JSON object.
#include <cstdint>
#include <string>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "launcher/BuildinFileManifest.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto manifest = eng::json::ParseRecord<BuildinFileManifest>(text);
    if (!manifest) {
        auto tree = eng::json::JsonTree::Parse(text);
        fuzz::Check(!tree || !tree->Root().IsObject(), "only a text that is no JSON object is refused");
        return 0;
    }
    fuzz::Check(*manifest != nullptr, "a read list exists");
    const std::string written = eng::json::ToJson(**manifest);
    if (written.empty()) {
        return 0;
    }
    auto again = eng::json::ParseRecord<BuildinFileManifest>(written);
    fuzz::Check(again.ok(), "a written list reads");
    fuzz::Check(eng::json::ToJson(**again) == written, "a written list reads back to itself");
    return 0;
}
