// Scene objects shown by language: plain entries and entries for every other language.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/common/localization/LocalizedFixture.h"
#include "ui/common/localization/UINodeLocalization.h"

namespace wendle {
namespace {

// Checks how UINodeLocalization shows and hides scene objects as the language changes. Each test
// builds a small layout into root, gives the component its entries from layout data or in code,
// then calls NameLanguage and reads ActiveSelf of the named objects. A plain entry shows its nodes
// in its own language, an except entry in the others. N searches under root, so root has to be
// built first.
class UINodeLocalizationTest : public test::LocalizedTest {
protected:
    eng::SceneObject* N(const char* name) const { return root->FindChild(name); }
    eng::SceneObject* root = nullptr;
};

TEST_F(UINodeLocalizationTest, PlainEntriesShowInTheirLanguageExceptEntriesInEveryOther) {
    // Entries from a layout: (English, plain: goEn and goBoth), (English, except: goOther and
    // goBoth, and an empty entry).
    eng::LayoutNode tree = Layout("Dlg", std::vector<std::string>{"goEn", "goOther", "goBoth", "goHolder"});
    auto ref = [](const char* path) { return eng::LayoutValue::Record({{"$ref", eng::LayoutValue::String(path)}}); };
    eng::LayoutValue entries = eng::LayoutValue::List(
        {eng::LayoutValue::Record({{"Language", eng::LayoutValue::String("English")},
                                   {"TagExcapt", eng::LayoutValue::Bool(false)},
                                   {"Nodes", eng::LayoutValue::List({ref("goEn"), ref("goBoth")})}}),
         eng::LayoutValue::Record(
             {{"Language", eng::LayoutValue::String("English")},
              {"TagExcapt", eng::LayoutValue::Bool(true)},
              {"Nodes", eng::LayoutValue::List({ref("goOther"), eng::LayoutValue{}, ref("goBoth")})}})});
    // Child 3 is goHolder, the last of the four names given to Layout.
    tree.children[3].components.push_back({"UINodeLocalization", {{"LanguageNodes", entries}}, {}});
    NameLanguage("English");
    root = Build(tree);
    ASSERT_TRUE(root);
    auto* nodes = N("goHolder")->GetComponent<UINodeLocalization>();
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->LanguageNodes.size(), 2u);
    // The empty value keeps its place in the list, so the entry has three nodes and a language
    // change meets one that refers to nothing.
    EXPECT_EQ(nodes->LanguageNodes[1].Nodes.size(), 3u);

    struct Case {
        const char* language;
        bool en, other, both;
    };
    // goBoth is in both entries, so one of them shows it whatever the language, and the entry that
    // does not match must not hide it. English comes again at the end to test the way back.
    for (const Case c : {Case{"English", true, false, true}, Case{"Chinese", false, true, true},
                         Case{"French", false, true, true}, Case{"English", true, false, true}}) {
        NameLanguage(c.language);
        EXPECT_EQ(N("goEn")->ActiveSelf(), c.en) << c.language;
        EXPECT_EQ(N("goOther")->ActiveSelf(), c.other) << c.language;
        EXPECT_EQ(N("goBoth")->ActiveSelf(), c.both) << c.language;
    }
}

TEST_F(UINodeLocalizationTest, TheLastPlainEntryOfTheLanguageWinsAndHiddenComponentsFollow) {
    root = Build(Layout("Dlg", std::vector<std::string>{"goA", "goB", "goHolder"}));
    ASSERT_TRUE(root);
    NameLanguage("Chinese");
    // The holder is off while the entries are assigned, so the component is first enabled with its
    // whole list in place.
    N("goHolder")->SetActive(false);
    auto* nodes = N("goHolder")->AddComponent<UINodeLocalization>();
    nodes->LanguageNodes = {{"Chinese", false, {N("goA")}}, {"Chinese", false, {N("goB")}}};
    N("goHolder")->SetActive(true);
    // The first entry was replaced as the match, so its node was never touched.
    EXPECT_TRUE(N("goA")->ActiveSelf());
    EXPECT_TRUE(N("goB")->ActiveSelf());
    // With the holder off again, the change to English must still reach the component and hide the
    // nodes of both entries, goA included.
    N("goHolder")->SetActive(false);
    NameLanguage("English");
    EXPECT_FALSE(N("goA")->ActiveSelf());
    EXPECT_FALSE(N("goB")->ActiveSelf());
}

}  // namespace
}  // namespace wendle
