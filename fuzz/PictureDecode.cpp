// Fuzz target of the picture decoder: PNG and JPEG bytes into RGBA8 under a pixel cap. Whatever
// decodes stays within the cap, fills exactly its pixels, and survives a PNG round trip intact.
#include <cstddef>
#include <cstdio>
// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/codec/Picture.h"
#include "support/FuzzTarget.h"

namespace {

constexpr uint64_t kCap = uint64_t{1} << 20;  // small enough that every run stays fast

eng::codec::Picture Pattern(int w, int h) {
    eng::codec::Picture p;
    p.width = w;
    p.height = h;
    for (int i = 0; i < w * h; ++i) {
        p.pixels.insert(p.pixels.end(), {static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 11),
                                         static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 90)});
    }
    return p;
}

std::vector<uint8_t> Jpeg(int w, int h, bool progressive) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 80, TRUE);
    if (progressive) {
        jpeg_simple_progression(&c);
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    while (c.next_scanline < c.image_height) {
        for (size_t x = 0; x < row.size(); ++x) {
            row[x] = static_cast<uint8_t>(x * 13 + c.next_scanline * 29);
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

}  // namespace

namespace wendle::fuzz {

std::vector<std::pair<std::string, std::vector<uint8_t>>> Seeds() {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> seeds;
    for (auto [w, h] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{17, 5}}) {
        auto png = eng::codec::EncodePng(Pattern(w, h));
        if (png) {
            seeds.emplace_back("png-" + std::to_string(w) + "x" + std::to_string(h) + ".png", *png);
        }
    }
    seeds.emplace_back("jpeg-baseline-16x8.jpg", Jpeg(16, 8, false));
    seeds.emplace_back("jpeg-progressive-9x20.jpg", Jpeg(9, 20, true));
    std::vector<uint8_t> cut = Jpeg(16, 16, false);
    cut.resize(cut.size() * 2 / 3);
    seeds.emplace_back("jpeg-cut.jpg", std::move(cut));
    return seeds;
}

}  // namespace wendle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::codec::PictureLimits limits;
    limits.maxPixels = kCap;
    auto picture = eng::codec::DecodePicture({data, size}, limits);
    if (!picture) {
        if (picture.error().empty()) {
            wendle::fuzz::Broken("a refused picture gives no reason");
        }
        return 0;
    }
    const uint64_t pixels = static_cast<uint64_t>(picture->width) * static_cast<uint64_t>(picture->height);
    if (picture->width <= 0 || picture->height <= 0 || pixels > kCap) {
        wendle::fuzz::Broken("a decoded picture is outside the cap");
    }
    if (picture->pixels.size() != pixels * 4) {
        wendle::fuzz::Broken("the pixels do not fill the picture");
    }
    auto png = eng::codec::EncodePng(*picture);
    if (!png) {
        wendle::fuzz::Broken("a decoded picture does not encode");
    }
    auto again = eng::codec::DecodePicture(*png, limits);
    if (!again || again->width != picture->width || again->height != picture->height ||
        again->pixels != picture->pixels) {
        wendle::fuzz::Broken("a PNG round trip changed the picture");
    }
    return 0;
}
