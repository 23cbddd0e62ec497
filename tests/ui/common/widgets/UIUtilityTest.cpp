// Static UI services: effect colours, option switching and colour texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UIUtility.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

using UIUtilityTest = test::WidgetTest;

// Covers three static services: reading a colour from hex text, applying one numbered option to a
// list of targets, and tinting an object's effects. Colour text is read as one hex number and
// split into bytes, red first. Up to six digits it is RGB with full alpha, beyond that RGBA. Bad
// text throws, whereas option positions out of range and null targets are passed over.
TEST_F(UIUtilityTest, StringToColorReadsRgbOrRgbaBytes) {
    struct Case {
        const char* text;
        eng::Color colour;
    };
    // Short text fills up from the right, not by doubling digits: "FFF" is 000FFF, so red 0, green
    // 15, blue 255. Seven digits work the same way with alpha: "0000FF1" is 00000FF1, so blue 15
    // and alpha 241.
    for (const Case& c : std::vector<Case>{{"FF8000", {1, 128 / 255.0f, 0, 1}},
                                           {"FF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
                                           {"ff8000", {1, 128 / 255.0f, 0, 1}},
                                           {"000000", {0, 0, 0, 1}},
                                           {"FFF", {0, 15 / 255.0f, 1, 1}},
                                           {"0000FF1", {0, 0, 15 / 255.0f, 241 / 255.0f}}}) {
        const eng::Color got = UIUtility::StringToColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.colour.a) << c.text;
    }
    // Nothing but one to eight hex digits is accepted. Signs, prefixes and inner spaces, which
    // common number parsers may let through, have to throw as well.
    for (const char* bad : {"", "GG0000", "#FF8000", "0xFF", "-1", "FF80 00", "123456789", "\xff\x01"}) {
        EXPECT_THROW((void)UIUtility::StringToColor(bad), ColorFormatError) << bad;
    }
}

TEST_F(UIUtilityTest, SetOptionAppliesOnlyValidPositionsOfLiveTargets) {
    auto* img = MakeRect("img", nullptr, {10, 10})->GameObject().AddComponent<eng::Image>();
    auto* txt = MakeRect("txt", nullptr, {10, 10})->GameObject().AddComponent<eng::Text>();
    auto* effect = txt->GameObject().AddComponent<eng::Outline>();
    auto a = eng::Sprite::Create("a", nullptr);
    auto b = eng::Sprite::Create("b", nullptr);
    // The second entry has no target and must be skipped at every position tried.
    const std::vector<ImageSpriteOption> sprites{{img, {a, b}}, {nullptr, {a, b}}};
    const std::vector<GraphicColorOption> colours{{txt, {{1, 0, 0, 1}, {0, 1, 0, 1}}}};
    const std::vector<GraphicEffectColorOption> effects{{effect, {{0, 0, 1, 1}, {1, 1, 0, 1}}}};
    // Position 1 comes first, so the two invalid ones have a visible state to leave alone. 2 is
    // the first past the end of the two options.
    for (int idx : {1, 2, -1}) {
        UIUtility::SetOption(idx, sprites);
        UIUtility::SetOption(idx, colours);
        UIUtility::SetOption(idx, effects);
        // Positions 2 and -1 leave what position 1 set.
        EXPECT_EQ(img->sprite(), b) << idx;
        EXPECT_EQ(txt->color(), (eng::Color{0, 1, 0, 1})) << idx;
        EXPECT_EQ(effect->EffectColor(), (eng::Color{1, 1, 0, 1})) << idx;
    }
    UIUtility::SetOption(0, sprites);
    EXPECT_EQ(img->sprite(), a);
}

TEST_F(UIUtilityTest, SetOutlineColorReachesTheObjectsOwnEffectsOnly) {
    eng::SceneObject* o = &MakeRect("label", nullptr, {10, 10})->GameObject();
    auto* txt = o->AddComponent<eng::Text>();
    auto* shadow = o->AddComponent<eng::Shadow>();
    auto* outline = o->AddComponent<eng::Outline>();
    auto* childOutline = MakeRect("child", o, {10, 10})->GameObject().AddComponent<eng::Outline>();
    // The child's colour is noted before the call, so the check does not rely on a default value.
    const eng::Color before = childOutline->EffectColor();
    UIUtility::SetOutlineColor(o, {1, 0, 0, 1});
    EXPECT_EQ(shadow->EffectColor(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(outline->EffectColor(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(childOutline->EffectColor(), before);
    UIUtility::SetOutlineColor(txt, {0, 0, 1, 1});  // through a component of the object
    EXPECT_EQ(outline->EffectColor(), (eng::Color{0, 0, 1, 1}));
    // The cast selects the SceneObject form of the call. The test passes if this returns without
    // failing.
    UIUtility::SetOutlineColor(static_cast<eng::SceneObject*>(nullptr), {0, 0, 0, 1});
}

}  // namespace
}  // namespace wendle
