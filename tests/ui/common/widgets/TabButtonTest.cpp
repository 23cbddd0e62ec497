// One tab's two looks: nodes, sprite and native size, text and effect colours, graphics.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

using TabButtonTest = test::WidgetTest;

// Walks one tab through both states with every kind of part attached: a sprite image, a main text,
// a further text, their effects and a tinted graphic. Each pass checks them all, so a part left
// behind by a switch shows up.
TEST_F(TabButtonTest, EachStateAppliesItsWholeLook) {
    eng::SceneObject* o = &MakeRect("tab", nullptr, {100, 50})->GameObject();
    // The object stays inactive while its parts are created and the fields filled, so the
    // activation below meets a fully wired tab.
    o->SetActive(false);
    auto* tab = o->AddComponent<TabButton>();
    auto* img = MakeRect("img", o, {10, 10})->GameObject().AddComponent<eng::Image>();
    auto* txt = MakeRect("txt", o, {10, 10})->GameObject().AddComponent<eng::Text>();
    auto* outline = txt->GameObject().AddComponent<eng::Outline>();
    auto* extra = MakeRect("extra", o, {10, 10})->GameObject().AddComponent<eng::Text>();
    // This text carries a plain shadow and the main text an outline; the loop reads both through
    // EffectColor(), so either kind must be recoloured.
    auto* extraShadow = extra->GameObject().AddComponent<eng::Shadow>();
    auto* mark = MakeRect("mark", o, {10, 10})->GameObject().AddComponent<eng::Image>();
    tab->Img = img;
    tab->TagNative = true;
    tab->ActiveSprite = eng::Sprite::Create("on", nullptr, {0, 0, 40, 20});
    tab->DeactiveSprite = eng::Sprite::Create("off", nullptr, {0, 0, 30, 10});
    tab->Txt = txt;
    // The null entries here and in Gcs must be skipped, not followed.
    tab->Txts = {extra, nullptr};
    // Each entry is graphic, active colour, inactive colour: mark turns green when on and red when
    // off.
    tab->Gcs = {{mark, {0, 1, 0, 1}, {1, 0, 0, 1}}, {nullptr, {}, {}}};
    o->SetActive(true);
    EXPECT_NE(o->GetComponent<eng::Button>(), nullptr) << "a tab has its button";

    const eng::Color grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        bool active;
        const char* sprite;
        float width;
        eng::Color text, effect, mark;
    };
    // Off, on, off again: the last pass shows that the active look is fully undone.
    for (const Case& c : {Case{false, "off", 30, grey, grey, {1, 0, 0, 1}},
                          Case{true, "on", 40, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 0, 1}},
                          Case{false, "off", 30, grey, grey, {1, 0, 0, 1}}}) {
        tab->SetActive(c.active);
        EXPECT_EQ(tab->Active(), c.active);
        ASSERT_NE(img->sprite(), nullptr);
        EXPECT_EQ(img->sprite()->name, c.sprite);
        // The image starts 10 wide, so 30 or 40 can come only from the sprite just applied,
        // through TagNative.
        EXPECT_FLOAT_EQ(img->rectTransform()->sizeDelta().x, c.width) << "native size";
        EXPECT_EQ(txt->color(), c.text);
        EXPECT_EQ(extra->color(), c.text);
        EXPECT_EQ(outline->EffectColor(), c.effect);
        EXPECT_EQ(extraShadow->EffectColor(), c.effect);
        EXPECT_EQ(mark->color(), c.mark);
    }
}

TEST_F(TabButtonTest, ATabWithNoPartsOnlyKeepsItsState) {
    auto* tab = MakeRect("bare", nullptr, {100, 50})->GameObject().AddComponent<TabButton>();
    // With no image or text set and a null node in the list, switching and refreshing must still
    // work and leave the state readable.
    tab->ActiveNodes = {nullptr};
    tab->SetActive(true);
    EXPECT_TRUE(tab->Active());
    tab->Refresh();
    tab->SetActive(false);
    EXPECT_FALSE(tab->Active());
}

}  // namespace
}  // namespace wendle
