// Fuzz target of the picture decoder: PNG and JPEG bytes into RGBA8 under a pixel cap. Whatever
// decodes stays within the cap, fills exactly its pixels, and survives a PNG round trip intact.
#include <cstddef>
#include <cstdint>

#include "engine/codec/Picture.h"
#include "support/FuzzSupport.h"

namespace {

constexpr uint64_t kCap = uint64_t{1} << 20;  // small enough that every run stays fast

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wendle::fuzz::QuietLog();
    eng::codec::PictureLimits limits;
    limits.maxPixels = kCap;
    auto picture = eng::codec::DecodePicture({data, size}, limits);
    if (!picture) {
        if (picture.error().empty()) {
            wendle::fuzz::Fail("a refused picture gives no reason");
        }
        return 0;
    }
    const uint64_t pixels = static_cast<uint64_t>(picture->width) * static_cast<uint64_t>(picture->height);
    if (picture->width <= 0 || picture->height <= 0 || pixels > kCap) {
        wendle::fuzz::Fail("a decoded picture is outside the cap");
    }
    if (picture->pixels.size() != pixels * 4) {
        wendle::fuzz::Fail("the pixels do not fill the picture");
    }
    auto png = eng::codec::EncodePng(*picture);
    if (!png) {
        wendle::fuzz::Fail("a decoded picture does not encode");
    }
    auto again = eng::codec::DecodePicture(*png, limits);
    if (!again || again->width != picture->width || again->height != picture->height ||
        again->pixels != picture->pixels) {
        wendle::fuzz::Fail("a PNG round trip changed the picture");
    }
    return 0;
}
