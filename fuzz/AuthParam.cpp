// Fuzz target: a host login's content into auth parameters. Any text gives a dictionary without
// raising; a text that is not a JSON object gives an empty one.
#include <cstdint>
#include <string>

#include "app/platform/PlatformBridge.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto dict = PlatformBridge::ParaseAuthParam(text);
    auto parsed = eng::json::JsonTree::Parse(text);
    if (!parsed || !parsed->Root().IsObject()) {
        fuzz::Check(dict.empty(), "a text that is not an object gives no parameters");
        return 0;
    }
    fuzz::Check(dict.size() <= parsed->Root().MemberCount(), "at most one parameter per member");
    return 0;
}
