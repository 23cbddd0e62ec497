// Fuzz target: decompression under a cap. The mode byte picks the container and the cap. The
// three ways to decompress agree on every input, never give more than the cap, and what they give
// compresses and decompresses back to itself.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/codec/Compression.h"
#include "support/FuzzSupport.h"

using namespace wendle;
namespace codec = eng::codec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, input] = fuzz::SplitMode(data, size);
    const auto stream = static_cast<codec::Stream>(mode % 3);
    const size_t cap = size_t{1} << (4 + (mode >> 2) % 17);  // 16 B to 1 MiB

    auto whole = codec::Decompress(stream, input, cap);
    std::vector<uint8_t> fixed(cap);
    auto into = codec::DecompressInto(stream, input, fixed);
    codec::Bytes kept;
    auto buffered = codec::DecompressToBuffer(stream, input, kept, cap);
    fuzz::Check(kept.size() <= cap + 1, "the kept buffer grows at most one byte past the cap");
    fuzz::Check(whole.ok() == into.ok() && whole.ok() == buffered.ok(), "the three ways agree on success");
    if (!whole) {
        return 0;
    }
    fuzz::Check(whole->size() <= cap, "the output stays within the cap");
    fuzz::Check(into.value() == whole->size() && buffered.value() == whole->size(), "the three ways agree on size");
    fuzz::Check(std::equal(whole->begin(), whole->end(), fixed.begin()) &&
                    std::equal(whole->begin(), whole->end(), kept.begin()),
                "the three ways agree on the bytes");
    auto packed = codec::Compress(stream, *whole);
    fuzz::Check(packed.ok(), "the output compresses");
    auto back = codec::Decompress(stream, *packed, cap);
    fuzz::Check(back.ok() && *back == *whole, "the output compresses and decompresses to itself");
    return 0;
}
