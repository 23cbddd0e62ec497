// The per-language picture of an image or a raw image.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/common/localization/LocalizedFixture.h"
#include "ui/common/localization/UITexLocalization.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {
namespace {

// The header of a PNG of `w` x `h` (all a texture reads of it).
std::string Png(uint32_t w, uint32_t h) {
    // The length is passed explicitly here and below, because a string built from a bare literal
    // would end at its first zero byte.
    std::string b("\x89PNG\r\n\x1A\n", 8);
    // A PNG chunk starts with its data length as four big-endian bytes: 13 for IHDR, which is 8
    // bytes of size and the 5 added at the end.
    b += std::string("\0\0\0\x0D", 4) + "IHDR";
    for (uint32_t v : {w, h}) {
        // The highest byte goes first, as PNG requires: a width of 40 becomes 00 00 00 28 in hex.
        for (int s = 24; s >= 0; s -= 8) {
            b += static_cast<char>((v >> s) & 0xFF);
        }
    }
    return b + std::string(5, '\0');
}

// Both pictures are registered under the English path alone, so any other language named in a test
// has none to offer.
class UITexLocalizationTest : public test::LocalizedTest {
protected:
    void SetUp() override {
        root = Build(Layout("Dlg", std::vector<std::string>{"imgFlag", "goRaw"}));
        ASSERT_TRUE(root);
        BuiltinResources::Register("LocalizationTex/English/flag", [] {
            return std::make_shared<Sprite>(eng::Sprite::Create("flag_en", nullptr, eng::Rect{0, 0, 64, 32}));
        });
        BuiltinResources::RegisterBytes("LocalizationTex/English/banner", Png(40, 20));
    }
    eng::SceneObject* root = nullptr;
};

TEST_F(UITexLocalizationTest, TheImageTakesThePictureOfTheLanguageOrNone) {
    NameLanguage("English");
    EXPECT_EQ(Localization::GetSprite("flag")->record()->name, "flag_en");
    EXPECT_EQ(Localization::GetSprite("nothing"), nullptr);

    eng::SceneObject* flag = root->FindChild("imgFlag");
    auto* tex = flag->AddComponent<UITexLocalization>();
    auto* image = flag->GetComponent<eng::Image>();
    EXPECT_EQ(image->sprite(), nullptr);  // no key yet
    tex->SetKey("flag");
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name, "flag_en");
    // The native size is kept unless switched off, so the object takes the sprite's 64 by 32.
    EXPECT_EQ(dynamic_cast<eng::RectTransform&>(flag->transform()).sizeDelta(), (eng::Vector2{64, 32}));

    // Chinese has no flag, and the English one must be cleared instead of staying on screen.
    NameLanguage("Chinese");
    EXPECT_EQ(image->sprite(), nullptr);
    NameLanguage("English");
    EXPECT_EQ(image->sprite()->name, "flag_en");
    eng::DestroyImmediate(tex);
    NameLanguage("Chinese");
    EXPECT_TRUE(image->sprite());  // a destroyed component no longer follows
}

TEST_F(UITexLocalizationTest, ARawImageTakesTheTexture) {
    NameLanguage("English");
    eng::SceneObject* raw = root->FindChild("goRaw");
    auto* rawImage = raw->AddComponent<eng::RawImage>();
    // Turned off so that the key and KeepNativeSize are set before the component is first enabled;
    // activation then loads the texture.
    raw->SetActive(false);
    auto* tex = raw->AddComponent<UITexLocalization>();
    tex->_key = "banner";
    tex->KeepNativeSize = false;
    raw->SetActive(true);
    ASSERT_TRUE(rawImage->texture());
    EXPECT_EQ(rawImage->texture()->width, 40);
    // The texture is 40 by 20, but with KeepNativeSize off the rectangle must not take that size.
    EXPECT_NE(dynamic_cast<eng::RectTransform&>(raw->transform()).sizeDelta(), (eng::Vector2{40, 20}));
}

}  // namespace
}  // namespace wendle
