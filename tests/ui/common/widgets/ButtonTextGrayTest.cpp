// A button label greyed while its button is not interactable.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/ButtonTextGray.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Checks the colours of a label, its outline and a linked image as the button above the label is
// switched off and on. The fixture makes the text red and the outline blue, so a restored colour
// can't be mistaken for a default one. After a state change a frame has to run before the colours
// are read.
const eng::Color kGrey{0.75f, 0.75f, 0.75f, 1};
const eng::Color kOutGrey{0.5f, 0.5f, 0.5f, 1};

class ButtonTextGrayTest : public test::WidgetTest {
protected:
    void SetUp() override {
        root = Build(Layout("Dlg", std::vector<std::string>{"btnOk", "txtLonely"}));
        ASSERT_TRUE(root);
        button = root->FindChild("btnOk")->GetComponent<eng::Button>();
        label = root->FindChild("btnOk/Text");
        label->GetComponent<eng::Text>()->SetColor({1, 0, 0, 1});
        outline = label->AddComponent<eng::Outline>();
        outline->SetEffectColor({0, 0, 1, 1});
    }

    eng::SceneObject* root = nullptr;
    eng::Button* button = nullptr;
    eng::SceneObject* label = nullptr;
    eng::Outline* outline = nullptr;
};

TEST_F(ButtonTextGrayTest, TheLabelFollowsTheParentButtonsState) {
    auto* gray = label->AddComponent<ButtonTextGray>();
    gray->Img = root->FindChild("btnOk")->GetComponent<eng::Image>();
    // The test assigns Img but not Btn; after this call Btn must hold the button on the label's
    // parent, with the colours still as they were set.
    gray->Refrsh();
    const eng::Text* text = label->GetComponent<eng::Text>();
    EXPECT_EQ(gray->Btn.get(), button);
    EXPECT_EQ(text->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(gray->Img->color(), (eng::Color{1, 1, 1, 1}));

    button->SetInteractable(false);
    h.Frame();
    EXPECT_EQ(text->color(), kGrey);
    EXPECT_EQ(outline->EffectColor(), kOutGrey);
    // The image goes black rather than grey, and its alpha stays 1.
    EXPECT_EQ(gray->Img->color(), (eng::Color{0, 0, 0, 1}));

    button->SetInteractable(true);
    h.Frame();
    EXPECT_EQ(text->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(outline->EffectColor(), (eng::Color{0, 0, 1, 1}));
}

// A label with no button to follow counts as disabled, so it turns grey instead of keeping its
// colour.
TEST_F(ButtonTextGrayTest, WithoutAButtonTheDisabledColoursShow) {
    eng::SceneObject* lonely = root->FindChild("txtLonely");
    lonely->AddComponent<ButtonTextGray>();
    h.Frame();
    EXPECT_EQ(lonely->GetComponent<eng::Text>()->color(), kGrey);
}

}  // namespace
}  // namespace wendle
