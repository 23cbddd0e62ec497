// The engine records that loaded textures and materials hold: name and size from the header.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/common/resources/ResObject.h"

namespace wendle {
namespace {

// Checks that a texture's engine record takes its size from the PNG or JPEG header, and that a
// material's record follows the main texture set on it. The two builders write only a signature,
// the size fields and some padding, so there is no image to decode. A cut or malformed header
// still yields a record with the right name, but with size 0 x 0.
std::string Png(uint32_t w, uint32_t h) {
    std::string b("\x89PNG\r\n\x1A\n", 8);
    b += std::string("\0\0\0\x0D", 4) + "IHDR";
    for (uint32_t v : {w, h}) {
        for (int s = 24; s >= 0; s -= 8) {
            b += static_cast<char>((v >> s) & 0xFF);
        }
    }
    return b + std::string(5, '\0');
}

// A segment's length counts its own two bytes, so 0x0006 covers them and the four of JFIF. The
// frame stores height before width, high byte first: a width of 300 becomes 0x01, 0x2C.
std::string Jpeg(int w, int h, bool withApp0) {
    std::string b("\xFF\xD8", 2);
    if (withApp0) {
        b += std::string(
            "\xFF\xE0\x00\x06"
            "JFIF",
            8);  // a segment before the frame
    }
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    b += static_cast<char>(h >> 8);
    b += static_cast<char>(h & 0xFF);
    b += static_cast<char>(w >> 8);
    b += static_cast<char>(w & 0xFF);
    return b + std::string(10, '\0');
}

TEST(TextureRecordTest, SizesComeFromTheHeaderAndCutHeadersGiveZero) {
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
    };
    // Cutting the PNG at 20 bytes keeps the width but loses the height. Cutting the JPEG at 14
    // ends it after the frame's length, before its size. A segment length of 1 is less than the
    // length field itself.
    const std::vector<Case> cases = {
        {"png", Png(64, 32), 64, 32},
        {"png cut in its header", Png(64, 32).substr(0, 20), 0, 0},
        {"png of an absurd size", Png(1u << 30, 8), 0, 0},
        {"jpeg", Jpeg(300, 200, false), 300, 200},
        {"jpeg after another segment", Jpeg(17, 9, true), 17, 9},
        {"jpeg cut before its frame", Jpeg(17, 9, true).substr(0, 14), 0, 0},
        {"jpeg with a bad segment length", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), 0, 0},
    };
    for (const auto& c : cases) {
        Texture::Encoding enc;
        // Detection has to succeed for the damaged headers too, since they are recognised by their
        // first bytes.
        ASSERT_TRUE(Texture::DetectEncoding(c.bytes, enc)) << c.what;
        Texture tex(std::make_shared<const eng::Asset>("ui/pic_" + std::string(c.what) + ".png", c.bytes), enc);
        ASSERT_TRUE(tex.record()) << c.what;
        EXPECT_EQ(tex.record()->width, c.width) << c.what;
        EXPECT_EQ(tex.record()->height, c.height) << c.what;
        EXPECT_EQ(tex.record()->name, tex.name()) << c.what;
    }
}

TEST(TextureRecordTest, AMaterialRecordFollowsItsMainTexture) {
    Material mat("grey");
    EXPECT_EQ(mat.record.name, "grey");
    auto tex =
        std::make_shared<Texture>(std::make_shared<const eng::Asset>("a/b.png", Png(4, 4)), Texture::Encoding::Png);
    mat.SetMainTexture(tex);
    EXPECT_EQ(mat.mainTexture, tex);
    EXPECT_EQ(mat.record.mainTexture, tex->record());
    // Passing null is allowed and clears the record's texture as well.
    mat.SetMainTexture(nullptr);
    EXPECT_EQ(mat.record.mainTexture, nullptr);
}

}  // namespace
}  // namespace wendle
