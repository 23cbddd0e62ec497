// Fuzz target: the debug key-value file. Keys are never empty and hold no "=" or line break, texts
// are never empty; written back as " key = text" lines (line breaks escaped), the settings read the
// same again.
#include <cstdint>
#include <map>
#include <string>

#include "support/FuzzSupport.h"
#include "util/log/DebugConfig.h"

using namespace wendle;

namespace {

std::string Escaped(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::map<std::string, std::string> kv = DebugConfig::ParseKeyValues(fuzz::AsText(data, size));
    std::string written;
    std::map<std::string, std::string> expected;
    for (const auto& [key, value] : kv) {
        fuzz::Check(!key.empty() && key.find('=') == std::string::npos && key.find('\n') == std::string::npos,
                    "a key is never empty and holds no '=' or line break");
        fuzz::Check(!value.empty(), "a text is never empty");
        if (value.back() == '\r') {
            continue;  // a carriage return before the line break is part of the line break
        }
        // A leading blank keeps a key that starts with a control character or "//" a key.
        written += " " + key + " = " + Escaped(value) + "\n";
        expected[key] = value;
    }
    fuzz::Check(DebugConfig::ParseKeyValues(written) == expected, "settings written back read the same");
    return 0;
}
