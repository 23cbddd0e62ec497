// Attaching the localized text component to text widgets from code.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/common/localization/LocalizedFixture.h"
#include "ui/common/localization/UILocalizationExtend.h"

namespace wendle {
namespace {

class UILocalizationExtendTest : public test::LocalizedTest {};

TEST_F(UILocalizationExtendTest, ANewComponentShowsItsTextWhenItStartsAnOldOneAtOnce) {
    Start("english", LanguageType::English, {{"English", "hello=Hi\nlv=Lv.{0}\n"}});
    eng::SceneObject* root = Build(Layout("Dlg", std::vector<std::string>{"txtA"}));
    ASSERT_TRUE(root);
    auto* text = root->FindChild("txtA")->GetComponent<eng::Text>();

    UILocalizationExtend::SetLocalizationText(text, "lv", std::vector<std::string>{"2"});
    auto* l = text->GetComponent<UILocalization>();
    ASSERT_TRUE(l);
    EXPECT_EQ(text->text(), "txtA");  // not started yet
    h.Frame();
    EXPECT_EQ(text->text(), "Lv.2");

    // The same key again is stored and shown without comparing.
    text->SetText("scribbled");
    UILocalizationExtend::SetLocalizationText(text, "lv", std::vector<std::string>{"2"});
    EXPECT_EQ(text->text(), "Lv.2");
    UILocalizationExtend::SetLocalizationText(text, "hello");
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_EQ(text->GetComponent<UILocalization>(), l);
    UILocalizationExtend::SetLocalizationText(nullptr, "hello");
}

}  // namespace
}  // namespace wendle
