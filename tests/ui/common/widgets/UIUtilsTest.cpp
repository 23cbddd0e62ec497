// Greying widget trees: every non-text graphic, inactive ones too, and back to the default.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

using UIUtilsTest = test::WidgetTest;

// Greys a small tree through both pairs of functions, with and without stencil, and restores it.
// Greying gives the graphics one shared material, and restoring removes it so that they fall back
// to their default. The shaders must be registered first, since the material can only be made from
// a registered shader. One graphic sits under an inactive object to show that the walk does not
// stop there, and a text shows what is left out.
TEST_F(UIUtilsTest, SetUIGrayGreysEveryNonTextGraphicAndRestoresTheDefault) {
    eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShader);
    eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShaderNoStencil);
    eng::SceneObject* root = &MakeRect("panel", nullptr, {100, 100})->GameObject();
    auto* bg = root->AddComponent<eng::Image>();
    eng::SceneObject* hidden = &MakeRect("hidden", root, {10, 10})->GameObject();
    hidden->SetActive(false);
    auto* deep = MakeRect("deep", hidden, {10, 10})->GameObject().AddComponent<eng::RawImage>();
    auto* label = MakeRect("label", root, {10, 10})->GameObject().AddComponent<eng::Text>();

    // Holds a setter with the getter of the material it should apply, so both variants go through
    // the same checks on the same tree.
    struct Case {
        void (*set)(eng::SceneObject*, bool);
        eng::MaterialPtr (*mat)();
        const char* shader;
    };
    for (const Case& c : {Case{&UIUtils::SetUIGray, &UIUtils::UIGreyMat, "UI/GrayShader"},
                          Case{&UIUtils::SetUIGrayNoStencil, &UIUtils::UIGreyMatNoStencil, "UI/GrayShaderNoStencil"}}) {
        const eng::MaterialPtr grey = c.mat();
        ASSERT_NE(grey, nullptr);
        EXPECT_EQ(grey->shader->name, c.shader);
        EXPECT_EQ(c.mat(), grey) << "made once";
        c.set(root, true);
        EXPECT_EQ(bg->material(), grey);
        EXPECT_EQ(deep->material(), grey) << "inactive objects too";
        EXPECT_FALSE(label->HasOwnMaterial()) << "texts are left alone";
        c.set(root, false);
        // Checked besides the material itself, because restoring must drop the graphic's own
        // material rather than set the default as one.
        EXPECT_FALSE(bg->HasOwnMaterial());
        EXPECT_FALSE(deep->HasOwnMaterial());
        EXPECT_EQ(bg->material(), bg->DefaultMaterial());
    }
    UIUtils::SetUIGray(nullptr, true);
}

TEST_F(UIUtilsTest, AMissingShaderLeavesTheDefaultAndIsLookedForAgain) {
    auto* img = MakeRect("img", nullptr, {10, 10})->GameObject().AddComponent<eng::Image>();
    // Needs a start without a grey material from an earlier test. The null result must not be
    // remembered, or the second attempt below would fail too.
    EXPECT_EQ(UIUtils::UIGreyMat(), nullptr);
    UIUtils::SetUIGray(&img->GameObject(), true);
    EXPECT_FALSE(img->HasOwnMaterial());
    eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShader);
    // The same call as before now takes effect, with only the shader registered in between.
    UIUtils::SetUIGray(&img->GameObject(), true);
    ASSERT_NE(UIUtils::UIGreyMat(), nullptr);
    EXPECT_EQ(img->material(), UIUtils::UIGreyMat());
}

}  // namespace
}  // namespace wendle
