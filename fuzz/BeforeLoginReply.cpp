// Fuzz target: the before-login reply's parse. A text that parses is written out; that text
// parses again and is written out to the very same text, so nothing read is lost or invented;
// a refused text is no JSON object.
#include <cstdint>
#include <string>

#include "app/BeforeLoginRequest.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "net/records/AccountRecords.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto reply = ParseBeforeLogin(text);
    if (!reply) {
        auto tree = eng::json::JsonTree::Parse(text);
        fuzz::Check(!tree || !tree->Root().IsObject(), "only a text that is no JSON object is refused");
        return 0;
    }
    fuzz::Check(*reply != nullptr, "a parsed reply exists");
    const std::string written = eng::json::ToJson(**reply);
    if (written.empty()) {
        return 0;  // a value JSON cannot hold (a float read as an infinity)
    }
    auto again = ParseBeforeLogin(written);
    fuzz::Check(again.ok(), "a written reply parses");
    fuzz::Check(eng::json::ToJson(**again) == written, "a written reply reads back to itself");
    fuzz::Check(((*reply)->data == nullptr) == ((*again)->data == nullptr), "the payload survives the round trip");
    return 0;
}
