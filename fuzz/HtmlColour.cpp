// Fuzz target: HTML colour texts. A parsed colour has channels in 0..1 and packs to bytes that, written back as
// "#RRGGBBAA", parse to the same colour.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Result.h"
#include "support/FuzzSupport.h"
#include "util/text/UtilityText.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const eng::Result<eng::Color> parsed = Utility::HtmlStringToColor(html);
    if (!parsed.ok()) {
        return 0;
    }
    const eng::Color& c = parsed.value();
    for (const float channel : {c.r, c.g, c.b, c.a}) {
        fuzz::Check(channel >= 0 && channel <= 1, "a parsed channel lies in 0..1");
    }
    const uint32_t packed = Utility::ToUint32(c);
    char text[16];
    std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(packed));
    const eng::Result<eng::Color> again = Utility::HtmlStringToColor(text);
    fuzz::Check(again.ok(), "the packed colour written back parses");
    fuzz::Check(again.ok() && Utility::ToUint32(again.value()) == packed, "the round trip keeps every channel");
    return 0;
}
