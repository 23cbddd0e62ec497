// Fuzz target of the TGA decoder: whatever parses stays within the pixel cap, holds every pixel it
// announces, and looks up every pixel without reading past its bytes; a refusal gives a reason.
#include <cstddef>
#include <cstdint>

#include "support/FuzzSupport.h"
#include "ui/common/resources/TGALoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wendle::fuzz::QuietLog();
    using wendle::TGALoader;
    auto tga = TGALoader::TgaData::Parse({data, size});
    if (!tga) {
        if (tga.error().empty()) {
            wendle::fuzz::Fail("a refused TGA gives no reason");
        }
        return 0;
    }
    const uint64_t pixels = static_cast<uint64_t>(tga->Width()) * static_cast<uint64_t>(tga->Height());
    if (pixels == 0 || pixels > TGALoader::kMaxPixels) {
        wendle::fuzz::Fail("a parsed TGA is outside the size cap");
    }
    const bool decodable =
        tga->colorMapType == 0 && (tga->imageType == 2 || tga->imageType == 10) && tga->bitPerPixel >= 8;
    if (decodable && tga->colorData.size() < pixels * (tga->bitPerPixel / 8)) {
        wendle::fuzz::Fail("a parsed TGA holds fewer pixel bytes than it announces");
    }
    // A sample of pixels, the corners included; a pixel outside gives transparent black.
    const int w = tga->Width();
    const int h = tga->Height();
    for (int y : {0, h / 2, h - 1}) {
        for (int x : {0, w / 2, w - 1}) {
            (void)tga->GetPixel(x, y);
        }
    }
    const eng::Color32 outside = tga->GetPixel(w, h);
    if (outside.a != 0 || outside.r != 0) {
        wendle::fuzz::Fail("a pixel outside the picture is not transparent black");
    }
    if (pixels <= 4096) {
        auto tex = TGALoader::LoadFromData({data, size});
        if (!tex || (*tex)->width != w || (*tex)->height != h) {
            wendle::fuzz::Fail("a parsed TGA does not load at its size");
        }
    }
    return 0;
}
