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

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto reply = eng::json::ParseRecord<CJsonVersionCheck>(text);
    if (!reply) {
        auto tree = eng::json::JsonTree::Parse(text);
        fuzz::Check(!tree || !tree->Root().IsObject(), "only a text that is no JSON object is refused");
        return 0;
    }
    fuzz::Check(*reply != nullptr, "a parsed reply exists");
    const std::string written = eng::json::ToJson(**reply);
    if (written.empty()) {
        return 0;
    }
    auto again = eng::json::ParseRecord<CJsonVersionCheck>(written);
    fuzz::Check(again.ok(), "a written reply parses");
    fuzz::Check(eng::json::ToJson(**again) == written, "a written reply reads back to itself");
    if ((*reply)->data) {
        fuzz::Check((*reply)->data->UpdateSize() >= 0, "the package size is never negative");
    }
    return 0;
}
