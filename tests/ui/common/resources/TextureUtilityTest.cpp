// TextureUtility: the decoder chosen by the file's extension.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ui/common/resources/TextureUtility.h"
#include "ui/common/resources/TGALoader.h"

namespace wendle {
namespace {

using Bytes = std::vector<uint8_t>;

// A 2 x 2 true-colour TGA, rows bottom to top: red, green / blue, white.
Bytes SmallTga() {
    Bytes b(18, 0);
    b[2] = 2;
    b[12] = 2;
    b[14] = 2;
    b[16] = 24;
    Bytes px{0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255};
    b.insert(b.end(), px.begin(), px.end());
    return b;
}

eng::Color32 At(const eng::Texture& t, int x, int y) {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
    return {t.pixels[i], t.pixels[i + 1], t.pixels[i + 2], t.pixels[i + 3]};
}

const eng::Color32 kRed{255, 0, 0, 255};
const eng::Color32 kWhite{255, 255, 255, 255};

TEST(TextureUtilityTest, PicksTheDecoderByExtension) {
    Bytes tga = SmallTga();
    for (const char* ext : {"tga", ".TGA", "Tga"}) {
        auto tex = TextureUtility::LoadTexture(tga, ext);
        ASSERT_NE(tex, nullptr) << ext;
        EXPECT_EQ(tex->width, 2);
        EXPECT_EQ(At(*tex, 0, 0), kRed);
    }
    // Anything else is read as PNG or JPEG into a 1 x 1 texture, which keeps its size on failure.
    auto notPng = TextureUtility::LoadTexture(tga, "png");
    ASSERT_NE(notPng, nullptr);
    EXPECT_EQ(notPng->width, 1);
    EXPECT_EQ(notPng->height, 1);
    auto png = (*TGALoader::LoadFromData(tga))->EncodeToPNG();
    ASSERT_TRUE(png);
    auto decoded = TextureUtility::LoadTexture(*png, ".png");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(At(*decoded, 1, 1), kWhite);
}

}  // namespace
}  // namespace wendle
