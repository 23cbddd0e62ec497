// The localized text component: the key's text at start and on every change of the texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/common/localization/LocalizedFixture.h"
#include "ui/common/localization/UILocalization.h"

namespace wendle {
namespace {

// Checks the component that shows a key's text in the text widget beside it. SetUp loads a Chinese
// and an English table with the same keys, starts in Chinese and builds two text widgets. Attach
// stores a key quietly and runs the frame in which the component starts, subscribes to the change
// notice and shows its text. From then on the tests change the language, the key or the arguments
// and read the widget at once, without another frame.
class UILocalizationTest : public test::LocalizedTest {
protected:
    void SetUp() override {
        // The doubled backslash puts the two characters backslash and n inside a table value,
        // while the plain line feeds separate the entries.
        Start("chinese,english", LanguageType::ChineseSimplified,
              {{"Chinese", "hello=你好\nlv=等级{0}\ntwo=第一行\\n第二行\n"},
               {"English", "hello=Hi\nlv=Lv.{0}\ntwo=one\\ntwo\n"}});
        root = Build(Layout("Dlg", std::vector<std::string>{"txtA", "txtB"}));
        ASSERT_TRUE(root);
    }
    [[nodiscard]] std::string TextOf(const char* name) const {
        return root->FindChild(name)->GetComponent<eng::Text>()->text();
    }
    UILocalization* Attach(const char* name, const char* key) {
        auto* l = root->FindChild(name)->AddComponent<UILocalization>();
        // The quiet setter only stores the key, so whatever the widget shows afterwards comes from
        // the start itself.
        l->SetKeyV1(key);
        h.Frame();  // it starts
        return l;
    }

    eng::SceneObject* root = nullptr;
};

TEST_F(UILocalizationTest, TheKeysTextShowsFromTheStartAndFollowsTheLanguage) {
    UILocalization* l = Attach("txtA", "hello");
    EXPECT_EQ(TextOf("txtA"), "你好");
    SwitchTo(LanguageType::English);
    EXPECT_EQ(TextOf("txtA"), "Hi");

    // A hidden component still follows.
    root->FindChild("txtA")->SetActive(false);
    // The notice reaches the component through its subscription, which hiding the object does not
    // end.
    SwitchTo(LanguageType::ChineseSimplified);
    EXPECT_EQ(TextOf("txtA"), "你好");
    EXPECT_EQ(l->Key(), "hello");
}

TEST_F(UILocalizationTest, AnEmptyKeyNeverTouchesTheWidget) {
    Attach("txtA", "");
    // Layout gave the widget its own name as text, so an unchanged name shows that neither the
    // start nor the notice wrote to it.
    EXPECT_EQ(TextOf("txtA"), "txtA");
    SwitchTo(LanguageType::English);
    EXPECT_EQ(TextOf("txtA"), "txtA");
}

TEST_F(UILocalizationTest, OnlyANewKeyRefreshesAndTheQuietSetterWaitsForTheNextRefresh) {
    UILocalization* l = Attach("txtA", "hello");
    auto* text = root->FindChild("txtA")->GetComponent<eng::Text>();
    text->SetText("scribbled");
    // The key is equal to the stored one, so SetKey returns without a refresh and the foreign text
    // stays.
    l->SetKey("hello");
    EXPECT_EQ(text->text(), "scribbled");
    l->SetKey("two");
    EXPECT_EQ(text->text(), "第一行\n第二行");
    l->SetKeyV1("hello");
    EXPECT_EQ(text->text(), "第一行\n第二行");
    Loc().NotifyDataChange();
    EXPECT_EQ(text->text(), "你好");
}

TEST_F(UILocalizationTest, ArgumentsFillThePlacesAndBackslashNBreaksTheLine) {
    SwitchTo(LanguageType::English);
    UILocalization* l = Attach("txtA", "lv");
    EXPECT_EQ(TextOf("txtA"), "Lv.{0}");
    l->SetParams(std::vector<std::string>{"3"});
    EXPECT_EQ(TextOf("txtA"), "Lv.3");
    l->SetParamsV1(std::vector<std::string>{"7"});
    EXPECT_EQ(TextOf("txtA"), "Lv.7");
    // Without arguments the place is shown as written in the table, not filled with an empty
    // string.
    l->SetParams(std::nullopt);
    EXPECT_EQ(TextOf("txtA"), "Lv.{0}");
    l->SetKey("two");
    EXPECT_EQ(TextOf("txtA"), "one\ntwo");

    // The shared last step, on its own: only the pair backslash-n turns into a line feed.
    eng::Text* text = root->FindChild("txtB")->GetComponent<eng::Text>();
    UILocalization::ShowText(text, "a\\nb\\\\n\\x\\", true);
    EXPECT_EQ(text->text(), "a\nb\\\n\\x\\");
    UILocalization::ShowText(nullptr, "ignored", false);
}

TEST_F(UILocalizationTest, DestroyedComponentsLeaveTheNoticeAlsoWhenTheyNeverStarted) {
    const size_t before = Loc().DataChgDlg.Count();
    UILocalization* started = Attach("txtA", "hello");
    EXPECT_EQ(Loc().DataChgDlg.Count(), before + 1);
    eng::SceneObject* hidden = root->FindChild("txtB");
    hidden->SetActive(false);
    auto* idle = hidden->AddComponent<UILocalization>();
    idle->SetKeyV1("hello");
    // Subscribing happens at the start, and a component on a hidden object has not started, so the
    // count does not move.
    EXPECT_EQ(Loc().DataChgDlg.Count(), before + 1);
    eng::DestroyImmediate(started);
    eng::DestroyImmediate(idle);
    EXPECT_EQ(Loc().DataChgDlg.Count(), before);
    // Fires the notice once more after the destruction; a subscription left behind would now call
    // into a destroyed component.
    SwitchTo(LanguageType::English);
}

TEST_F(UILocalizationTest, LayoutsSetTheKey) {
    eng::LayoutNode tree = Layout("Dlg2", std::vector<std::string>{"txtTitle"});
    tree.children[0].components.push_back(
        {"UILocalization",
         {{"_key", eng::LayoutValue::String("hello")}, {"_NonBreakingSpace", eng::LayoutValue::Bool(true)}},
         {}});
    eng::SceneObject* dlg = Build(tree);
    ASSERT_TRUE(dlg);
    // The fields are set during Build, but the text appears only when the component starts in this
    // frame.
    h.Frame();
    EXPECT_EQ(dlg->FindChild("txtTitle")->GetComponent<eng::Text>()->text(), "你好");
    EXPECT_TRUE(dlg->FindChild("txtTitle")->GetComponent<UILocalization>()->_NonBreakingSpace);
}

}  // namespace
}  // namespace wendle
