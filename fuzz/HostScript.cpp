// Fuzz target: a stand-in host's script. Any text is read or refused with a reason, never
// raises, and a script it reads keeps every callback's delay within its bounds and names.
#include "app/platform/HostScript.h"

#include <cstdint>
#include <string>

#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto script = HostScript::Parse(fuzz::AsText(data, size));
    if (!script) {
        fuzz::Check(!script.error().empty(), "a refusal says why");
        return 0;
    }
    auto good = [](const HostScript::Callback& cb) { return !cb.name.empty() && cb.frames >= 1 && cb.frames <= 36000; };
    for (const auto& cb : script->callbacks) {
        fuzz::Check(good(cb), "a start callback is named and its delay bounded");
    }
    for (const auto& a : script->answers) {
        for (const auto& cb : a.then) {
            fuzz::Check(good(cb), "a follow-up callback is named and its delay bounded");
        }
    }
    return 0;
}
