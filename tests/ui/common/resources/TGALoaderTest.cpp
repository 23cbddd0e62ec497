// TGALoader: orientation, run-length packets, the transparent forms and every truncation.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineHarness.h"
#include "ui/common/resources/TGALoader.h"

namespace wendle {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds the 18-byte header that the cases start from; Cat then appends an optional image ID and
// the pixel data. Width and height are little-endian 16-bit values in bytes 12 to 15, so 8192
// (0x2000) is stored as 0x00, 0x20. Bytes not set here stay 0.
Bytes Header(uint8_t type, int w, int h, uint8_t bits, uint8_t descriptor = 0, uint8_t idLength = 0,
             uint8_t colorMapType = 0) {
    Bytes b(18, 0);
    b[0] = idLength;
    b[1] = colorMapType;
    b[2] = type;
    b[12] = static_cast<uint8_t>(w & 0xff);
    b[13] = static_cast<uint8_t>(w >> 8);
    b[14] = static_cast<uint8_t>(h & 0xff);
    b[15] = static_cast<uint8_t>(h >> 8);
    b[16] = bits;
    b[17] = descriptor;
    return b;
}

// Takes the first part by value and extends that copy, so calls can be nested to join header,
// image ID and pixels.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Four stored pixels in BGR order: red, green, blue, white.
const Bytes kStored{0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255};

// The texture's pixel at (x, y) counted from its bottom-left.
eng::Color32 At(const eng::Texture& t, int x, int y) {
    // Four bytes a pixel, row by row from the bottom: (1, 1) in a texture 2 wide starts at (1 * 2
    // + 1) * 4 = 12.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
    return {t.pixels[i], t.pixels[i + 1], t.pixels[i + 2], t.pixels[i + 3]};
}

const eng::Color32 kRed{255, 0, 0, 255};
const eng::Color32 kGreen{0, 255, 0, 255};
const eng::Color32 kBlue{0, 0, 255, 255};
const eng::Color32 kWhite{255, 255, 255, 255};
const eng::Color32 kClear{0, 0, 0, 0};

TEST(TGALoaderTest, DescriptorBitsPlaceTheStoredPixels) {
    struct Case {
        uint8_t descriptor;
        eng::Color32 bottomLeft, bottomRight, topLeft, topRight;
    };
    // Bit 0x20 flips the rows and bit 0x10 the columns. With both set, red, the first stored
    // pixel, ends at the top right. Four different colours make any swap visible.
    const std::vector<Case> cases{
        {0x00, kRed, kGreen, kBlue, kWhite},  // rows stored bottom to top
        {0x20, kBlue, kWhite, kRed, kGreen},  // rows stored top to bottom
        {0x10, kGreen, kRed, kWhite, kBlue},  // columns right to left
        {0x30, kWhite, kBlue, kGreen, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.descriptor));
        auto tex = TGALoader::LoadFromData(Cat(Header(2, 2, 2, 24, c.descriptor), kStored));
        // An assertion rather than an expectation, because the lines below dereference the result.
        ASSERT_TRUE(tex) << tex.error();
        ASSERT_EQ((*tex)->width, 2);
        ASSERT_EQ((*tex)->height, 2);
        EXPECT_EQ(At(**tex, 0, 0), c.bottomLeft);
        EXPECT_EQ(At(**tex, 1, 0), c.bottomRight);
        EXPECT_EQ(At(**tex, 0, 1), c.topLeft);
        EXPECT_EQ(At(**tex, 1, 1), c.topRight);
    }
    // 32 bits carry their alpha; a 5-byte image-ID field changes nothing.
    Bytes withAlpha{1, 2, 3, 40, 5, 6, 7, 80};
    auto parsed = TGALoader::TgaData::Parse(Cat(Header(2, 2, 1, 32), withAlpha));
    ASSERT_TRUE(parsed);
    // The second stored pixel is 5, 6, 7, 80 in blue, green, red, alpha order, so it reads back as
    // 7, 6, 5, 80.
    EXPECT_EQ(parsed->GetPixel(1, 0), (eng::Color32{7, 6, 5, 80}));
    auto plain = TGALoader::LoadFromData(Cat(Header(2, 2, 2, 24), kStored));
    // The header announces 5 ID bytes before the pixels. If they were not skipped, 'h', 'e', 'l'
    // would be read as the first pixel.
    auto withId = TGALoader::LoadFromData(Cat(Cat(Header(2, 2, 2, 24, 0, 5), {'h', 'e', 'l', 'l', 'o'}), kStored));
    ASSERT_TRUE(plain && withId);
    EXPECT_EQ((*withId)->pixels, (*plain)->pixels);
}

TEST(TGALoaderTest, RunLengthPacketsRepeatOrCopy) {
    // 0x83: one pixel four times; 0x00: one raw pixel.
    Bytes packets{0x83, 0, 0, 255, 0x00, 255, 0, 0};
    // The top bit of a packet byte marks a run and the low seven bits hold the count less one:
    // 0x83 is a run of 4 and 0x00 a single raw pixel, together the 5 pixels of the picture.
    auto tex = TGALoader::LoadFromData(Cat(Header(10, 5, 1, 24), packets));
    ASSERT_TRUE(tex) << tex.error();
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(At(**tex, x, 0), kRed);
    }
    EXPECT_EQ(At(**tex, 4, 0), kBlue);
    // A packet that would run past the picture is cut at its end.
    auto over = TGALoader::TgaData::Parse(Cat(Header(10, 2, 1, 24), {0x85, 1, 2, 3}));
    ASSERT_TRUE(over);
    // 0x85 asks for 6 pixels but the picture has 2, so 6 bytes remain. colorData keeps the stored
    // byte order.
    EXPECT_EQ(over->colorData, (Bytes{1, 2, 3, 1, 2, 3}));
}

TEST(TGALoaderTest, UndecodableFormsAreTransparentAtTheirSize) {
    struct Case {
        const char* name;
        Bytes data;
    };
    // Each case is 3 x 2, and the payloads given are complete: 6 bytes at 8 bits, 12 at 16, 18 at
    // 24, and one run of 6 for the packed form. Transparency therefore comes from the form, not
    // from missing data. The 4-bit case passes with no pixel data at all.
    const std::vector<Case> cases{
        {"colour map", Cat(Header(1, 3, 2, 8, 0, 0, 1), Bytes(6, 7))},
        {"colour map flag on type 2", Cat(Header(2, 3, 2, 24, 0, 0, 1), Bytes(18, 7))},
        {"greyscale", Cat(Header(3, 3, 2, 8), Bytes(6, 7))},
        {"greyscale RLE", Cat(Header(11, 3, 2, 8), Bytes{0x85, 7})},
        {"under a byte a pixel", Header(2, 3, 2, 4)},
        {"16 bits", Cat(Header(2, 3, 2, 16), Bytes(12, 7))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = TGALoader::LoadFromData(c.data);
        ASSERT_TRUE(tex) << tex.error();
        EXPECT_EQ((*tex)->width, 3);
        EXPECT_EQ((*tex)->height, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(At(**tex, x, y), kClear);
            }
        }
    }
}

TEST(TGALoaderTest, EveryTruncationFailsAndBadHeadersAreRefused) {
    const std::vector<Bytes> valid{
        Cat(Header(2, 2, 2, 24), kStored),
        Cat(Header(10, 5, 1, 24), {0x83, 0, 0, 255, 0x00, 255, 0, 0}),
        Cat(Cat(Header(2, 2, 2, 24, 0, 5), {'h', 'e', 'l', 'l', 'o'}), kStored),
    };
    for (const auto& file : valid) {
        // The whole file must parse first, or the failures below would not show that the cut
        // caused them.
        ASSERT_TRUE(TGALoader::TgaData::Parse(file));
        // Tries each length from 0 to one byte short, which covers cuts inside the header, the
        // image ID, a packet and the pixels.
        for (size_t n = 0; n < file.size(); ++n) {
            SCOPED_TRACE(n);
            Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
            auto r = TGALoader::LoadFromData(cut);
            ASSERT_FALSE(r);
            EXPECT_FALSE(r.error().empty());
        }
    }
    // 0x82 covers 3 of the 6 pixels. The packets are checked even though a complete greyscale file
    // would only give a transparent texture.
    EXPECT_FALSE(TGALoader::LoadFromData(Cat(Header(11, 3, 2, 8), {0x82, 7})));  // greyscale packets end early
    EXPECT_FALSE(TGALoader::LoadFromData(Header(2, 0, 2, 24)));                  // no pixels
    EXPECT_FALSE(TGALoader::LoadFromData(Header(3, 8192, 8192, 8)));             // over the cap
    eng::test::TempDir dir;
    // The file variant reports failure as a null pointer instead of an error text.
    EXPECT_EQ(TGALoader::LoadFromFile(dir / "missing.tga"), nullptr);
    {
        // The length is passed because the data contains zero bytes. The temporary stream closes
        // at the end of the statement, so the file is complete before it is loaded.
        std::ofstream(dir / "cut.tga", std::ios::binary).write("\x00\x00\x02", 3);
        Bytes ok = Cat(Header(2, 2, 2, 24), kStored);
        std::ofstream(dir / "ok.tga", std::ios::binary)
            .write(reinterpret_cast<const char*>(ok.data()), static_cast<std::streamsize>(ok.size()));
    }
    EXPECT_EQ(TGALoader::LoadFromFile(dir / "cut.tga"), nullptr);
    auto ok = TGALoader::LoadFromFile(dir / "ok.tga");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(At(*ok, 0, 0), kRed);
}

}  // namespace
}  // namespace wendle
