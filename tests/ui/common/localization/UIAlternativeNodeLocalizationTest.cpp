// Two groups of scene objects: the first in its languages, the second in all others.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/common/localization/LocalizedFixture.h"
#include "ui/common/localization/UIAlternativeNodeLocalization.h"

namespace wendle {
namespace {

// Checks a component on `goHolder` that shows one of two groups of scene objects, depending on the
// current language. The first group shows when its list names the language; otherwise the second
// shows if its list names the language or is empty, and a group not chosen is hidden. No table is
// loaded here: NameLanguage sets a name and fires the notice, and the tests then read the active
// flags of the nodes.
class UIAlternativeNodeLocalizationTest : public test::LocalizedTest {
protected:
    eng::SceneObject* N(const char* name) const { return root->FindChild(name); }
    eng::SceneObject* root = nullptr;
};

TEST_F(UIAlternativeNodeLocalizationTest, TheFirstGroupInItsLanguagesTheOtherElsewhere) {
    eng::LayoutNode tree = Layout("Dlg", std::vector<std::string>{"goCn", "goRest", "goHolder"});
    auto ref = [](const char* path) { return eng::LayoutValue::Record({{"$ref", eng::LayoutValue::String(path)}}); };
    // Index 2 is `goHolder`, the third name given to Layout. Each node list also holds an empty
    // value, once after and once before the real reference, so the component has to pass over
    // slots without an object.
    tree.children[2].components.push_back(
        {"UIAlternativeNodeLocalization",
         {{"LagsNode",
           eng::LayoutValue::Record({{"Languages", eng::LayoutValue::List({eng::LayoutValue::String("Chinese")})},
                                     {"Nodes", eng::LayoutValue::List({ref("goCn"), eng::LayoutValue{}})}})},
          {"OtherLagsNode",
           eng::LayoutValue::Record({{"Languages", eng::LayoutValue::List({})},
                                     {"Nodes", eng::LayoutValue::List({eng::LayoutValue{}, ref("goRest")})}})}},
         {}});
    NameLanguage("Chinese");
    root = Build(tree);
    ASSERT_TRUE(root);
    struct Case {
        const char* language;
        bool cn, rest;
    };
    for (const Case c : {Case{"Chinese", true, false}, Case{"English", false, true}, Case{"French", false, true},
                         Case{"Chinese", true, false}}) {
        NameLanguage(c.language);
        EXPECT_EQ(N("goCn")->ActiveSelf(), c.cn) << c.language;
        EXPECT_EQ(N("goRest")->ActiveSelf(), c.rest) << c.language;
    }
}

TEST_F(UIAlternativeNodeLocalizationTest, WithNoGroupChosenBothAreHidden) {
    root = Build(Layout("Dlg", std::vector<std::string>{"goCn", "goJp", "goHolder"}));
    ASSERT_TRUE(root);
    NameLanguage("English");
    N("goHolder")->SetActive(false);
    auto* alt = N("goHolder")->AddComponent<UIAlternativeNodeLocalization>();
    alt->LagsNode = UIAlternativeNodeLocalization::LanguageNodeInfo{{"Chinese"}, {N("goCn")}};
    alt->OtherLagsNode = UIAlternativeNodeLocalization::LanguageNodeInfo{{"Japanese"}, {N("goJp")}};
    // Activation alone applies the groups, without a notice or a frame. English is in neither
    // list, so both nodes go from shown to hidden.
    N("goHolder")->SetActive(true);
    EXPECT_FALSE(N("goCn")->ActiveSelf());
    EXPECT_FALSE(N("goJp")->ActiveSelf());
    NameLanguage("Japanese");
    EXPECT_FALSE(N("goCn")->ActiveSelf());
    EXPECT_TRUE(N("goJp")->ActiveSelf());

    // Only the first group set: it is hidden in other languages.
    alt->OtherLagsNode.reset();
    NameLanguage("Chinese");
    EXPECT_TRUE(N("goCn")->ActiveSelf());
    NameLanguage("English");
    EXPECT_FALSE(N("goCn")->ActiveSelf());
    // `goJp` was last shown for Japanese. With its group gone, the later language changes leave it
    // as it was.
    EXPECT_TRUE(N("goJp")->ActiveSelf());
}

}  // namespace
}  // namespace wendle
