// Pictures: PNG and JPEG decoding into RGBA8, PNG encoding, caps, and cut or damaged files.
#include <cstddef>
#include <cstdio>
// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/Digest.h"
#include "engine/codec/Picture.h"

namespace eng::codec {
namespace {

// A picture whose every pixel differs from its neighbours in every channel.
Picture Pattern(int w, int h) {
    Picture p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            p.pixels.push_back(static_cast<uint8_t>(10 + x * 40));
            p.pixels.push_back(static_cast<uint8_t>(20 + y * 60));
            p.pixels.push_back(static_cast<uint8_t>(30 + (x + y) * 25));
            p.pixels.push_back(static_cast<uint8_t>(255 - x * 50 - y * 7));
        }
    }
    return p;
}

Bytes Png(const Picture& p) {
    auto png = EncodePng(p);
    EXPECT_TRUE(png) << png.error();
    return png ? *png : Bytes{};
}

// A PNG of another pixel format, written by libpng itself.
Bytes PngOfFormat(int w, int h, png_uint_32 format, const std::vector<uint8_t>& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = format;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    out.resize(size);
    return out;
}

// A baseline JPEG of one colour, written by libjpeg.
Bytes Jpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool progressive = false) {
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
    jpeg_set_quality(&c, 95, TRUE);
    if (progressive) {
        jpeg_simple_progression(&c);
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[static_cast<size_t>(x) * 3] = r;
        row[static_cast<size_t>(x) * 3 + 1] = g;
        row[static_cast<size_t>(x) * 3 + 2] = b;
    }
    while (c.next_scanline < c.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

ByteView Cut(const Bytes& b, size_t n) { return ByteView(b.data(), n); }

TEST(PictureTest, TheFormatIsJudgedByTheSignature) {
    struct Case {
        const char* what;
        Bytes bytes;
        PictureFormat format;
    };
    const Case cases[] = {
        {"png", Png(Pattern(1, 1)), PictureFormat::Png},
        {"jpeg", Jpeg(8, 8, 1, 2, 3), PictureFormat::Jpeg},
        {"png signature cut", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A}, PictureFormat::Unknown},
        {"two bytes of jpeg", {0xFF, 0xD8}, PictureFormat::Unknown},
        {"text", ToBytes("{\"name\":1}"), PictureFormat::Unknown},
        {"nothing", {}, PictureFormat::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectPictureFormat(c.bytes), c.format) << c.what;
    }
    auto text = DecodePicture(ToBytes("GIF89a"));
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error(), "not a PNG or JPEG picture");
}

TEST(PictureTest, APngRoundTripKeepsEveryPixel) {
    for (auto [w, h] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{5, 7}}) {
        const Picture p = Pattern(w, h);
        auto decoded = DecodePicture(Png(p));
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->width, w);
        EXPECT_EQ(decoded->height, h);
        EXPECT_EQ(decoded->pixels, p.pixels) << w << " x " << h;
    }
}

TEST(PictureTest, OtherPngFormatsArriveAsRgba) {
    struct Case {
        const char* what;
        png_uint_32 format;
        std::vector<uint8_t> in;   // 2 x 1 pixels in that format
        std::vector<uint8_t> out;  // the same as RGBA
    };
    const Case cases[] = {
        {"grey", PNG_FORMAT_GRAY, {0, 200}, {0, 0, 0, 255, 200, 200, 200, 255}},
        {"grey and alpha", PNG_FORMAT_GA, {90, 255, 30, 255}, {90, 90, 90, 255, 30, 30, 30, 255}},
        {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 250, 251, 252}, {1, 2, 3, 255, 250, 251, 252, 255}},
        {"bgra", PNG_FORMAT_BGRA, {3, 2, 1, 128, 30, 20, 10, 0}, {1, 2, 3, 128, 10, 20, 30, 0}},
    };
    for (const Case& c : cases) {
        auto decoded = DecodePicture(PngOfFormat(2, 1, c.format, c.in));
        ASSERT_TRUE(decoded) << c.what << ": " << decoded.error();
        EXPECT_EQ(decoded->pixels, c.out) << c.what;
    }
}

TEST(PictureTest, JpegsDecodeIntoOpaqueRgba) {
    for (bool progressive : {false, true}) {
        auto decoded = DecodePicture(Jpeg(16, 8, 200, 100, 50, progressive));
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->width, 16);
        EXPECT_EQ(decoded->height, 8);
        ASSERT_EQ(decoded->pixels.size(), 16u * 8u * 4u);
        for (size_t i = 0; i < decoded->pixels.size(); i += 4) {
            EXPECT_NEAR(decoded->pixels[i], 200, 4) << i;
            EXPECT_NEAR(decoded->pixels[i + 1], 100, 4) << i;
            EXPECT_NEAR(decoded->pixels[i + 2], 50, 4) << i;
            EXPECT_EQ(decoded->pixels[i + 3], 255) << i;
        }
    }
}

TEST(PictureTest, CutPicturesFailAtEveryLength) {
    const Bytes png = Png(Pattern(6, 5));
    for (size_t n = 0; n < png.size(); ++n) {
        auto r = DecodePicture(Cut(png, n));
        EXPECT_FALSE(r) << "png cut to " << n << " of " << png.size() << " bytes";
    }
    for (bool progressive : {false, true}) {
        const Bytes jpeg = Jpeg(24, 16, 10, 200, 30, progressive);
        for (size_t n = 0; n < jpeg.size(); ++n) {
            auto r = DecodePicture(Cut(jpeg, n));
            EXPECT_FALSE(r) << (progressive ? "progressive " : "") << "jpeg cut to " << n << " of " << jpeg.size();
        }
    }
}

TEST(PictureTest, DamagedPicturesFail) {
    Bytes png = Png(Pattern(4, 4));
    Bytes badCrc = png;
    badCrc[badCrc.size() - 20] ^= 0x55;  // inside the image data: its checksum no longer matches
    Bytes badHeader = png;
    badHeader[16] = 0;  // width 0 in the header
    badHeader[17] = badHeader[18] = badHeader[19] = 0;
    Bytes jpeg = Jpeg(16, 16, 1, 2, 3);
    Bytes badMarker = jpeg;
    badMarker[3] = 0x01;  // the segment after start-of-image is no marker
    Bytes badTable = jpeg;
    for (size_t i = 2; i + 5 < badTable.size(); ++i) {
        if (badTable[i] == 0xFF && badTable[i + 1] == 0xC4) {
            badTable[i + 5] = 0xFF;  // a Huffman table claiming more codes than it can hold
            badTable[i + 6] = 0xFF;
            break;
        }
    }
    struct Case {
        const char* what;
        const Bytes& bytes;
    };
    const Case cases[] = {
        {"png with a bad checksum", badCrc},
        {"png of width 0", badHeader},
        {"jpeg with a bad marker", badMarker},
        {"jpeg with a bogus Huffman table", badTable},
    };
    for (const Case& c : cases) {
        auto r = DecodePicture(c.bytes);
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.error().empty()) << c.what;
    }
}

TEST(PictureTest, PicturesBeyondThePixelCapFailBeforeTheirPixelsAreRead) {
    PictureLimits small;
    small.maxPixels = 99;
    struct Case {
        const char* what;
        Bytes bytes;
        PictureLimits limits;
        bool ok;
    };
    // A header claiming 60000 x 60000 pixels over the data of one pixel: refused for its size alone.
    Bytes huge = Png(Pattern(1, 1));
    for (int i : {16, 20}) {
        huge[i] = 0;
        huge[i + 1] = 0;
        huge[i + 2] = 0xEA;
        huge[i + 3] = 0x60;
    }
    const uint32_t crc = Crc32(ByteView(huge.data() + 12, 17));  // over "IHDR" and its data
    for (int k = 0; k < 4; ++k) {
        huge[29 + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    }
    const Case cases[] = {
        {"png of 100 pixels over a cap of 99", Png(Pattern(10, 10)), small, false},
        {"png of 99 pixels", Png(Pattern(9, 11)), small, true},
        {"jpeg of 100 pixels", Jpeg(10, 10, 5, 5, 5), small, false},
        {"png claiming 3.6 G pixels", huge, PictureLimits{}, false},
    };
    for (const Case& c : cases) {
        auto r = DecodePicture(c.bytes, c.limits);
        EXPECT_EQ(r.ok(), c.ok) << c.what << ": " << r.error();
        if (!c.ok) {
            EXPECT_NE(r.error().find("beyond the limit"), std::string::npos) << c.what << ": " << r.error();
        }
    }
}

TEST(PictureTest, EncodingRefusesPixelsThatDoNotMakeThePicture) {
    Picture p = Pattern(3, 2);
    p.pixels.pop_back();
    EXPECT_FALSE(EncodePng(p));
    Picture empty;
    EXPECT_FALSE(EncodePng(empty));
    Picture negative = Pattern(2, 2);
    negative.width = -2;
    EXPECT_FALSE(EncodePng(negative));
}

}  // namespace
}  // namespace eng::codec
