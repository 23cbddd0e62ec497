// Fuzz target: composite format texts ("{0,-8:N2}") with one argument of every kind, and number
// formats on their own. Formatting never throws from the trying forms and never makes a text
// beyond what the placeholders can ask for; the throwing form agrees with the trying one.
#include "util/text/CompositeFormat.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Result.h"
#include "support/FuzzSupport.h"

using namespace wendle;
using text::FormatArg;

namespace {

// Widths and precisions below these are all a format may ask for (see the formatter).
constexpr size_t kMaxWidth = 1000000;
constexpr size_t kMaxPrecision = 100;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    const std::string_view format(reinterpret_cast<const char*>(rest.data()), rest.size());
    const FormatArg args[] = {
        FormatArg("text \xE4\xB8\xAD"),
        FormatArg(int64_t{-1234567}),
        FormatArg(uint64_t{18446744073709551615u}),
        FormatArg(3.14159),
        FormatArg(-0.5f),
        FormatArg(true),
        FormatArg(char32_t{0x1F600}),
        FormatArg(nullptr),
        FormatArg(std::numeric_limits<double>::infinity()),
        FormatArg(int8_t{-128}),
    };
    const size_t count = mode % (std::size(args) + 1);  // the mode byte picks how many arguments there are
    std::string out;
    eng::Status formatted = text::TryFormat(format, std::span<const FormatArg>(args, count), out);
    if (formatted) {
        // Each placeholder adds at most its width, or its value's text with the longest number format.
        const size_t placeholders = static_cast<size_t>(std::count(format.begin(), format.end(), '{'));
        fuzz::Check(out.size() <= format.size() + placeholders * (kMaxWidth + 4 * kMaxPrecision + 512),
                    "a formatted text stays within what its placeholders ask for");
    }
    bool threw = false;
    try {
        const std::string thrown = text::Format(format, std::span<const FormatArg>(args, count));
        fuzz::Check(formatted && thrown == out, "the throwing form gives the trying form's text");
    } catch (const text::FormatError&) {
        threw = true;
    }
    fuzz::Check(threw == !formatted, "the throwing form fails exactly when the trying form does");

    for (const FormatArg& value : args) {
        std::string one;
        eng::Status applied = text::TryFormatValue(value, format, one);
        if (applied) {
            fuzz::Check(one.size() <= 4 * kMaxPrecision + 512 + format.size() * 2,
                        "a number format stays within its precision");
        }
    }
    return 0;
}
