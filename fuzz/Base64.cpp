// Fuzz target: Base64. A text that decodes encodes to a text that decodes to the same bytes, and
// any bytes encode to the one text that decodes back to them.
#include "engine/codec/Base64.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/FuzzSupport.h"

using namespace wendle;
namespace codec = eng::codec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const codec::ByteView bytes(data, size);
    const std::string text = codec::Base64Encode(bytes);
    fuzz::Check(text.size() == (size + 2) / 3 * 4, "an encoded text has four characters per three bytes");
    auto back = codec::Base64Decode(text);
    fuzz::Check(back.ok() && std::equal(back->begin(), back->end(), bytes.begin(), bytes.end()),
                "encoded bytes decode back");

    auto decoded = codec::Base64Decode(fuzz::AsText(data, size));
    if (!decoded) {
        return 0;
    }
    fuzz::Check(size % 4 == 0 && decoded->size() <= size / 4 * 3, "a text that decodes is whole groups");
    const std::string again = codec::Base64Encode(*decoded);
    auto twice = codec::Base64Decode(again);
    fuzz::Check(twice.ok() && *twice == *decoded, "decoded bytes encode and decode to themselves");
    return 0;
}
