// The grey-out switch: every non-text graphic of its tree greys, inactive and later-added ones too, and returns to
// the default; layouts name it by its type.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

using GrayGraphicsTest = test::WidgetTest;

TEST_F(GrayGraphicsTest, SetGrayGreysTheWholeTreeButTextsAndRestoresIt) {
    eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShader);
    eng::SceneObject* root = &MakeRect("btn", nullptr, {100, 100})->GameObject();
    auto* gray = root->AddComponent<GrayGraphics>();
    auto* bg = root->AddComponent<eng::Image>();
    eng::SceneObject* hidden = &MakeRect("hidden", root, {10, 10})->GameObject();
    hidden->SetActive(false);
    auto* icon = hidden->AddComponent<eng::Image>();
    auto* label = MakeRect("label", root, {10, 10})->GameObject().AddComponent<eng::Text>();
    EXPECT_FALSE(gray->IsGray());

    gray->SetGray(true);
    EXPECT_TRUE(gray->IsGray());
    EXPECT_EQ(bg->material(), UIUtils::UIGreyMat());
    EXPECT_EQ(icon->material(), UIUtils::UIGreyMat()) << "inactive objects too";
    EXPECT_FALSE(label->HasOwnMaterial()) << "texts are left alone";

    // A graphic added while grey follows at the next call with the same state.
    auto* later = MakeRect("later", root, {10, 10})->GameObject().AddComponent<eng::Image>();
    gray->SetGray(true);
    EXPECT_EQ(later->material(), UIUtils::UIGreyMat());

    gray->SetGray(false);
    EXPECT_FALSE(gray->IsGray());
    EXPECT_FALSE(bg->HasOwnMaterial());
    EXPECT_FALSE(icon->HasOwnMaterial());
    EXPECT_FALSE(later->HasOwnMaterial());
}

TEST_F(GrayGraphicsTest, LayoutsFindTheComponentByItsTypeName) {
    const eng::UiType* t = eng::UiTypeTable::Instance().Find("GrayGraphics");
    ASSERT_NE(t, nullptr);
    auto* gray = t->add(MakeRect("btn", nullptr, {10, 10})->GameObject());
    EXPECT_NE(dynamic_cast<GrayGraphics*>(gray), nullptr);
}

}  // namespace
}  // namespace wendle
