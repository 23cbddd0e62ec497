// Texture records: decoded pictures, pixels set by code, PNG encoding, the built-in black texture.
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/CodecResult.h"
#include "engine/codec/Picture.h"
#include "engine/ui/Texture.h"

namespace eng {
namespace {

// A 3 x 2 picture, top row first as files store it: red, green, blue over white, clear, grey.
codec::Picture ThreeByTwo() {
    codec::Picture p;
    p.width = 3;
    p.height = 2;
    // Four bytes a pixel, 3 * 2 * 4 = 24 in all. The last two pixels have alpha 0 and 200, so a
    // decoder that dropped or flattened the alpha would be caught.
    p.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 128, 128, 128, 200};
    return p;
}

std::vector<uint8_t> Png(const codec::Picture& p) {
    auto png = codec::EncodePng(p);
    EXPECT_TRUE(png) << png.error();
    // A failed encode fails the test through the check above but does not stop it; the caller then
    // gets no bytes.
    return png ? *png : std::vector<uint8_t>{};
}

TEST(TextureTest, ALoadedPictureGivesItsSizeAndItsRowsFromTheBottom) {
    // The starting size differs from the picture's on both axes, so the load has to replace both.
    TexturePtr t = Texture::Create(31, 33);
    ASSERT_TRUE(t->LoadImage(Png(ThreeByTwo())));
    EXPECT_EQ(t->width, 3);
    EXPECT_EQ(t->height, 2);
    ASSERT_TRUE(t->HasPixels());
    struct Case {
        int x, y;  // from the bottom left
        Color32 colour;
    };
    // The first row stored is y = 1 here, so red is at (0, 1) and white at (0, 0). The point (-5,
    // 9) clamps to x = 0, y = 1, which is red again.
    const Case cases[] = {
        {0, 1, {255, 0, 0, 255}}, {1, 1, {0, 255, 0, 255}},     {2, 1, {0, 0, 255, 255}},  {0, 0, {255, 255, 255, 255}},
        {1, 0, {0, 0, 0, 0}},     {2, 0, {128, 128, 128, 200}}, {-5, 9, {255, 0, 0, 255}},  // clamped to the top left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t->GetPixel32(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
    EXPECT_FLOAT_EQ(t->AlphaAt(1, 0), 0);
}

TEST(TextureTest, PixelsSetByCodeSurviveAPngRoundTrip) {
    TexturePtr t = Texture::Create(3, 2, "made");
    std::vector<Color32> colours;
    for (int i = 0; i < 6; ++i) {
        // The largest products, 5 * 40 = 200 and 5 * 50 = 250, still fit a byte. Pixel 0 is (0,
        // 255, 7, 0): its colour must come back although it is fully clear.
        colours.push_back(
            {static_cast<uint8_t>(i * 40), static_cast<uint8_t>(255 - i), 7, static_cast<uint8_t>(i * 50)});
    }
    ASSERT_TRUE(t->SetPixels32(colours));
    auto png = t->EncodeToPNG();
    ASSERT_TRUE(png) << png.error();
    TexturePtr back = Texture::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(*png));
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, t->pixels) << "pixel for pixel";
}

TEST(TextureTest, SetPixelsTakesOneColourPerPixelClamped) {
    TexturePtr t = Texture::Create(2, 1);
    const std::vector<uint8_t> before = t->pixels;
    // The texture has two pixels, so three colours are one too many and the single one below is
    // one too few.
    EXPECT_FALSE(t->SetPixels(std::vector<Color>(3)));
    EXPECT_FALSE(t->SetPixels32(std::vector<Color32>(1)));
    EXPECT_EQ(t->pixels, before) << "a wrong count changes nothing";
    // Out of range parts clamp first: 2 becomes 255 and -1 becomes 0. The half is 127.5 of 255 and
    // rounds up to 128.
    ASSERT_TRUE(t->SetPixels(std::vector<Color>{{2, -1, 0.5f, 1}, {0, 0, 0, 0}}));
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{255, 0, 128, 255}));
    EXPECT_EQ(t->GetPixel32(1, 0), (Color32{0, 0, 0, 0}));
}

TEST(TextureTest, AFailedLoadLeavesTheTextureAsItWas) {
    TexturePtr t = Texture::Create(4, 5);
    t->pixels[0] = 9;
    const std::vector<uint8_t> before = t->pixels;
    std::vector<uint8_t> cut = Png(ThreeByTwo());
    // Half the file still starts with the PNG signature, so the load gets past a check of the
    // format and must fail on the missing data.
    cut.resize(cut.size() / 2);
    for (const std::vector<uint8_t>& bytes : {cut, codec::ToBytes("not a picture"), std::vector<uint8_t>{}}) {
        const Status s = t->LoadImage(bytes);
        EXPECT_FALSE(s);
        EXPECT_FALSE(s.error().empty());
        EXPECT_EQ(t->width, 4);
        EXPECT_EQ(t->height, 5);
        EXPECT_EQ(t->pixels, before);
    }
    Texture bare;
    EXPECT_FALSE(bare.EncodeToPNG()) << "nothing to encode without pixels";
}

TEST(TextureTest, TheBlackTextureIsOneSmallOpaqueBlackPicture) {
    const TexturePtr& black = Texture::BlackTexture();
    ASSERT_NE(black, nullptr);
    // Compares the pointers, not the pixels: a second call has to hand out the same texture.
    EXPECT_EQ(black, Texture::BlackTexture());
    EXPECT_EQ(black->width, 4);
    EXPECT_EQ(black->height, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(black->GetPixel32(x, y), (Color32{0, 0, 0, 255}));
        }
    }
}

}  // namespace
}  // namespace eng
