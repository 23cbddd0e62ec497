// The boss trait list: the layout's placeholder rows go on creation, one row per trait in order with its icon and
// name, a new list replacing the old rows, the logged trait without a template, and the explanation on a tap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "support/DebugSwitch.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/PopItemSeen.h"
#include "ui/shared/UIAllianceBossAttributeItem.h"
#include "ui/shared/UIAllianceBossAttributeList.h"

namespace wendle::test {
namespace {

using Info = UIAllianceBossAttributeList::BossAttributeInfo;

// Builds a trait list from a synthesised layout and checks which rows stand under its container
// after waking, refilling, losing the template and being tapped. UpdateList clears the rows in
// use, then makes one from the template for each trait, under `_content`; waking the list removes
// the layout's placeholder. The two steps can come in either order, and the `asleep` flag of List
// sets which comes first. Template, placeholder and made rows carry the same component, so they
// cannot be told apart by type.
class UIAllianceBossAttributeListTest : public PopupTest {
protected:
    /// A list whose container holds the inactive row template and one placeholder row of the layout; `asleep`: the
    /// list's object is saved inactive, so the list wakes only when it is shown.
    UIAllianceBossAttributeList* List(bool asleep = false) {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        eng::WidgetRow list{"goList", K::Registered, "UIAllianceBossAttributeList"};
        // The list's two references are given as paths inside this layout, so they must match the
        // rows named below.
        list.values = {{"_itemPrefab", V::String("goList/goContent/goItem")},
                       {"_content", V::String("goList/goContent")}};
        list.inactive = asleep;
        eng::WidgetRow item{"goList/goContent/goItem", K::Registered, "UIAllianceBossAttributeItem"};
        // The template itself stays out of sight; rows made from it therefore have to be switched
        // on.
        item.inactive = true;
        std::vector<std::string> problems;
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Traits",
                                  {list,
                                   {"goList/goContent", K::Go, {}},
                                   item,
                                   {"goList/goContent/goPlaceholder", K::Registered, "UIAllianceBossAttributeItem"}},
                                  UILink::SynthesisOptions()),
            canvas, &problems);
        // Does not stop the test. The result is null when the list cannot be found, and callers
        // assert on it.
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        eng::SceneObject* node = root ? root->FindChild("goList") : nullptr;
        return node ? node->GetComponent<UIAllianceBossAttributeList>() : nullptr;
    }
    static UIAllianceBossAttributeItem* Row(eng::SceneObject* o) {
        return o ? o->GetComponent<UIAllianceBossAttributeItem>() : nullptr;
    }
    // A null image and an image that was never given a sprite both read as an empty name.
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }

    eng::SceneObject* root = nullptr;
};

TEST_F(UIAllianceBossAttributeListTest, ThePlaceholdersGoAndEachTraitGetsARowInOrder) {
    // Built active, so the list has already woken when List returns and the placeholder is gone
    // before any trait is given.
    UIAllianceBossAttributeList* list = List();
    ASSERT_NE(list, nullptr);
    eng::SceneObject* content = list->_content.get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->FindChild("goPlaceholder"), nullptr) << "the layout's placeholder row goes on creation";
    EXPECT_NE(content->FindChild("goItem"), nullptr) << "the template stays";

    // Each entry is the icon's sprite name, the key of the description and the key of the name.
    // The third has empty keys, to show that no text is looked up for them.
    list->UpdateList({{"s1", "d1", "n1"}, {"s2", "d2", "n2"}, {"s3", "", ""}});
    ASSERT_EQ(list->UsingItems().size(), 3u);
    std::vector<std::string> names;
    std::vector<std::string> icons;
    // UsingItems follows the order of the given traits, so the two collected lists can be compared
    // position by position.
    for (eng::SceneObject* row : list->UsingItems()) {
        EXPECT_TRUE(row->ActiveSelf());
        EXPECT_EQ(row->parent(), content);
        ASSERT_NE(Row(row), nullptr);
        EXPECT_TRUE(Row(row)->Initialized());
        names.push_back(Row(row)->_txtDesc->text());
        icons.push_back(Sprite(Row(row)->_attributeIcon.get()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"T:n1", "T:n2", ""})) << "an empty key reads empty";
    EXPECT_EQ(icons, (std::vector<std::string>{"s1", "s2", "s3"}));

    list->UpdateList({{"s9", "d9", "n9"}});
    ASSERT_EQ(list->UsingItems().size(), 1u);
    // The row keeps the trait as given: the raw key "n9", not the "T:n9" that its text shows.
    EXPECT_EQ(Row(list->UsingItems().front())->Info().name, "n9");
    size_t rows = 0;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        // Counts every child with the row component except the template. This finds leftover rows
        // that UsingItems no longer names, and since no frame runs after UpdateList, the three old
        // rows have to leave the container within that call.
        rows += content->GetChild(i) != list->_itemPrefab.get() && Row(content->GetChild(i)) ? 1 : 0;
    }
    EXPECT_EQ(rows, 1u) << "the earlier rows are destroyed";
}

TEST_F(UIAllianceBossAttributeListTest, ATraitWithoutATemplateIsLoggedAndSkipped) {
    UIAllianceBossAttributeList* list = List();
    ASSERT_NE(list, nullptr);
    // One good row first, so that the failing update below has something to clear.
    list->UpdateList({{"s1", "d1", "n1"}});
    ASSERT_TRUE(SetDebugSwitch(true));
    std::vector<std::string> errors;
    // The listener writes into `errors`, and the subscription is declared after it so that it is
    // destroyed before it.
    const eng::Subscription log = eng::Logger::AddListener([&errors](eng::LogType type, std::string_view text) {
        if (type == eng::LogType::Error) {
            errors.emplace_back(text);
        }
    });
    // Takes the template away only now, after the list has woken and filled once with it.
    list->_itemPrefab = nullptr;
    list->UpdateList({{"a", "b", "c"}, {"d", "e", "f"}});
    // Two equal lines for two traits: a failed row is logged and the loop moves on to the next
    // trait.
    EXPECT_EQ(errors, (std::vector<std::string>(2, "Get rank item error.")));
    EXPECT_TRUE(list->UsingItems().empty()) << "the earlier row is cleared all the same";
}

TEST_F(UIAllianceBossAttributeListTest, AListFilledBeforeItWakesKeepsItsRowsAndDropsOnlyThePlaceholder) {
    // The list sleeps, so its waking code has not run when UpdateList fills it.
    UIAllianceBossAttributeList* list = List(true);
    ASSERT_NE(list, nullptr);
    list->UpdateList({{"s1", "d1", "n1"}, {"s2", "d2", "n2"}});
    ASSERT_EQ(list->UsingItems().size(), 2u);
    // Waking clears the layout's rows. It has to spare the rows made a moment ago as well as the
    // template, or a list filled early would come up empty.
    list->GameObject().SetActive(true);
    eng::SceneObject* content = list->_content.get();
    EXPECT_EQ(content->FindChild("goPlaceholder"), nullptr);
    ASSERT_EQ(list->UsingItems().size(), 2u);
    size_t rows = 0;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        rows += content->GetChild(i) != list->_itemPrefab.get() && Row(content->GetChild(i)) ? 1 : 0;
    }
    // Counted in the container, because UsingItems alone could still name rows that had been
    // removed from it.
    EXPECT_EQ(rows, 2u) << "the rows made stay";
    EXPECT_EQ(Row(list->UsingItems()[1])->_txtDesc->text(), "T:n2");
}

TEST_F(UIAllianceBossAttributeListTest, ATapOnTheIconExplainsTheTraitOnlyOnceOneWasGiven) {
    UIAllianceBossAttributeList* list = List();
    ASSERT_NE(list, nullptr);
    // Despite the variable's name this is the row template, which was never given a trait and so
    // serves as the blank row.
    eng::SceneObject* placeholder = list->_itemPrefab.get();
    ASSERT_NE(placeholder, nullptr);
    UIAllianceBossAttributeItem* blank = Row(placeholder);
    ASSERT_NE(blank, nullptr);
    // Called directly because the template is inactive and cannot be tapped.
    blank->OnIconClick();
    EXPECT_TRUE(TakePopItem(h).Nothing()) << "a row without a trait explains nothing";

    list->UpdateList({{"s1", "d1", "n1"}});
    UIAllianceBossAttributeItem* row = Row(list->UsingItems().front());
    ASSERT_NE(row->_attributeIconBtn.get(), nullptr);
    // This fixture has no driver of its own, so the test makes one on the shared harness.
    eng::test::UiDriver ui{h};
    ASSERT_TRUE(ui.Click(row->_attributeIconBtn->GameObject(), ""));
    // The name and the description are both translated and joined by a line break into one row.
    EXPECT_EQ(TakePopItem(h).rows, (std::vector<std::string>{"T:n1\nT:d1"}));
}

}  // namespace
}  // namespace wendle::test
