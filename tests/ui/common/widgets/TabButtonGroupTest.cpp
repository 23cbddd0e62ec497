// Tab bars: collecting tabs in hierarchy order, click reports, selection rules and re-collecting.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Checks a TabButtonGroup, which collects the tab buttons below it when it wakes or on ReInit, and
// reports clicks on them by index. A click only raises TabClickEvent; the selection moves when a
// listener or test calls SetCurIndex, or when the selected tab is hidden. Tests therefore follow
// two separate records: clicks for the reports, and Selected for what the tabs show. Indices count
// tabs in hierarchy order, so adding a tab and calling ReInit can shift the later ones.
class TabButtonGroupTest : public test::WidgetTest {
protected:
    /// A group of `n` tabs side by side, each with an "on" and an "off" node; not yet woken
    /// when `wake` is false.
    void MakeGroup(int n, int defaultIndex, bool wake = true) {
        groupObj = &MakeRect("tabs", nullptr, {600, 100})->GameObject();
        // Keeps the group from waking, and so from collecting, until its tabs and DefaultIndex are
        // in place.
        groupObj->SetActive(false);
        group = groupObj->AddComponent<TabButtonGroup>();
        group->DefaultIndex = defaultIndex;
        for (int i = 0; i < n; ++i) {
            // Centres lie at -200, -50 and 100; with tabs 100 wide that leaves gaps of 50, so a
            // click on one tab cannot land on another.
            AddTab("tab" + std::to_string(i), groupObj, -200.0f + 150.0f * static_cast<float>(i));
        }
        group->TabClickEvent.AddListener([this](int32_t i) { clicks.push_back(i); });
        if (wake) {
            groupObj->SetActive(true);
        }
    }

    TabButton* AddTab(const std::string& name, eng::SceneObject* parent, float x) {
        eng::RectTransform* rt = MakeRect(name, parent, {100, 50});
        rt->SetAnchoredPosition({x, 0});
        rt->GameObject().AddComponent<eng::Image>();
        rt->GameObject().AddComponent<eng::Button>();
        auto* tab = rt->GameObject().AddComponent<TabButton>();
        tab->ActiveNodes.emplace_back(eng::SceneObject::Create("on", &rt->GameObject()));
        tab->DeactiveNodes.emplace_back(eng::SceneObject::Create("off", &rt->GameObject()));
        // Kept in order of creation, which is not the group's order once a tab is added below an
        // earlier one.
        tabs.push_back(tab);
        return tab;
    }

    /// Which collected tabs show selected, by their state and their nodes.
    std::vector<bool> Selected() {
        std::vector<bool> on;
        for (const auto& t : group->Btns()) {
            const bool nodes = t->ActiveNodes[0]->ActiveSelf() && !t->DeactiveNodes[0]->ActiveSelf();
            // A tab counts as selected by its nodes when "on" is active and "off" is not; its own
            // state must agree, whichever way it was set.
            EXPECT_EQ(t->Active(), nodes) << t->GameObject().name() << " shows the other look";
            on.push_back(t->Active());
        }
        return on;
    }

    eng::SceneObject* groupObj = nullptr;
    TabButtonGroup* group = nullptr;
    std::vector<TabButton*> tabs;
    std::vector<int32_t> clicks;
};

TEST_F(TabButtonGroupTest, AClickReportsItsIndexAndTheDialogSelects) {
    MakeGroup(3, 1);
    EXPECT_EQ(group->CurIndex(), 1);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("tabs/tab2"));
    EXPECT_EQ(clicks, (std::vector<int32_t>{2}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false})) << "a click never selects by itself";
    group->SetCurIndex(2);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicks.size(), 1u) << "writing fires nothing";
    // An index without a tab, below or above the range, is accepted and leaves none selected.
    group->SetCurIndex(-1);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
    group->SetCurIndex(7);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
}

TEST_F(TabButtonGroupTest, ASynthesisedTabGroupHasOneButtonPerTabAndAPressSelectsIt) {
    // The row asks for three tabs of type TabButton; the layout built from it names them Tab0 to
    // Tab2.
    eng::WidgetRow row{"goTabs", eng::WidgetKind::Registered, "TabButtonGroup"};
    row.tabs = 3;
    row.tabType = "TabButton";
    const std::vector<eng::WidgetRow> widgets = {row, {"btnClose", eng::WidgetKind::Btn, {}}};
    eng::SceneObject* root = Build(Layout("DlgTabs", widgets));
    ASSERT_TRUE(root);
    EXPECT_TRUE(eng::CheckLayout(*root, widgets).empty());
    auto* bar = root->FindChild("goTabs")->GetComponent<TabButtonGroup>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->Btns().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->GetTabButton(i)->GameObject().name(), "Tab" + std::to_string(i));
    }
    // As a dialog does: a click selects its tab.
    bar->TabClickEvent.AddListener([bar](int32_t i) { bar->SetCurIndex(i); });
    h.Frame();
    eng::test::UiDriver press(h);
    ASSERT_TRUE(press.Click("DlgTabs/goTabs/Tab1"));
    EXPECT_EQ(bar->CurIndex(), 1);
    EXPECT_TRUE(bar->GetTabButton(1)->Active());
    EXPECT_FALSE(bar->GetTabButton(0)->Active());

    // The checker counts the tab buttons of an authored bar.
    const std::string doc = R"({"name":"Authored","children":[{"name":"goTabs",
        "components":[{"type":"TabButtonGroup"}],
        "children":[{"name":"Tab0","components":[{"type":"Image"},{"type":"Button"},{"type":"TabButton"}]},
                    {"name":"Tab1","components":[{"type":"Image"},{"type":"Button"}]}]},
        {"name":"btnClose","components":[{"type":"Image"},{"type":"Button"}]}]})";
    eng::SceneObject* authored = eng::LayoutBuilder::Build(*eng::ParseLayout(doc), &canvas->GameObject());
    ASSERT_TRUE(authored);
    // Tab1 has an image and a button but no TabButton, and there is no Tab2, so one of three
    // counts. btnClose is complete and adds no message.
    EXPECT_EQ(eng::CheckLayout(*authored, widgets), (std::vector<std::string>{"'goTabs' has 1 of its 3 tab buttons"}));
}

TEST_F(TabButtonGroupTest, WritingTheCurrentIndexDoesNotRefresh) {
    MakeGroup(3, 1);
    // This goes past the group, whose index stays 1, so two tabs now look selected. Writing 1
    // again is no change and leaves them so; RefreshTab applies the index to all the tabs.
    tabs[0]->SetActive(true);  // selected by hand, beside the group
    group->SetCurIndex(1);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, true, false}));
    group->RefreshTab();
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
}

TEST_F(TabButtonGroupTest, HidingMovesTheSelectionToANeighbour) {
    struct Case {
        int tabs, selected, hide, after;
        bool hidden;  // the tab's object went inactive
    };
    // Hiding the selected tab picks the next one, so 0 goes to 1 and 1 to 2. The last has no next
    // and falls back, 2 to 1, while a lone tab keeps index 0. Hiding an unselected tab moves
    // nothing, and 3 or -1 with three tabs is ignored.
    for (const Case& c : std::vector<Case>{{3, 2, 2, 1, true},
                                           {1, 0, 0, 0, true},
                                           {3, 0, 0, 1, true},
                                           {3, 1, 1, 2, true},
                                           {3, 1, 0, 1, true},
                                           {3, 1, 3, 1, false},
                                           {3, 1, -1, 1, false}}) {
        // MakeGroup appends to tabs, so the pointers from the destroyed group of the last case
        // must go first.
        tabs.clear();
        MakeGroup(c.tabs, c.selected);
        group->Hide(c.hide);
        EXPECT_EQ(group->CurIndex(), c.after) << c.tabs << " tabs, " << c.selected << " selected, hide " << c.hide;
        if (c.hide >= 0 && c.hide < c.tabs) {
            EXPECT_EQ(!tabs[static_cast<size_t>(c.hide)]->GameObject().ActiveSelf(), c.hidden);
            EXPECT_EQ(group->GetTabButton(c.hide), tabs[static_cast<size_t>(c.hide)]) << "a hidden tab keeps its index";
            group->Show(c.hide);
            EXPECT_TRUE(tabs[static_cast<size_t>(c.hide)]->GameObject().ActiveSelf());
            EXPECT_EQ(group->CurIndex(), c.after) << "showing does not select";
        }
        // clicks is not cleared between cases: moving the selection by hiding must not raise the
        // click event in any of them.
        EXPECT_EQ(clicks.size(), 0u);
        // Holds for the lone tab as well, which stays selected after being hidden and shown again.
        EXPECT_TRUE(Selected()[static_cast<size_t>(c.after)]);
        eng::DestroyImmediate(groupObj);
    }
}

TEST_F(TabButtonGroupTest, LookUpsAndHideAllNeverCollect) {
    MakeGroup(2, 0, false);
    EXPECT_EQ(group->GetTabButton(0), nullptr) << "not collected before it wakes";
    // Nothing is collected yet, so there is nothing to hide and the tabs stay active. The same
    // call after waking hides both.
    group->HideAll();
    EXPECT_TRUE(tabs[0]->GameObject().ActiveSelf());
    groupObj->SetActive(true);
    EXPECT_EQ(group->GetTabButton(0), tabs[0]);
    EXPECT_EQ(group->GetTabButton(-1), nullptr);
    EXPECT_EQ(group->GetTabButton(2), nullptr);
    group->HideAll();
    EXPECT_FALSE(tabs[0]->GameObject().ActiveSelf());
    EXPECT_FALSE(tabs[1]->GameObject().ActiveSelf());
}

TEST_F(TabButtonGroupTest, ReInitCollectsInHierarchyOrderWithOneListenerEach) {
    MakeGroup(3, 2);
    auto* button1 = tabs[1]->GetComponent<eng::Button>();
    int layoutClicks = 0, otherClicks = 0;
    // A button keeps layout listeners apart from ordinary ones. ReInit clears the ordinary ones
    // before adding its own, so the first counter survives and the second does not.
    button1->onClick.AddLayoutListener([&layoutClicks] { ++layoutClicks; });
    button1->onClick.AddListener([&otherClicks] { ++otherClicks; });

    // A new tab below tab 1 comes between tab 1 and tab 2 in hierarchy order; an inactive
    // one is collected too.
    TabButton* added = AddTab("extra", &tabs[1]->GameObject(), 0);
    added->GameObject().SetActive(false);
    // Children come right after their parent, so the order becomes tab0, tab1, extra, tab2, and
    // the old tab2 moves from index 2 to 3.
    group->ReInit();
    ASSERT_EQ(group->Btns().size(), 4u);
    EXPECT_EQ(group->GetTabButton(2), added);
    EXPECT_EQ(group->GetTabButton(3), tabs[2]);
    // The number is kept, not the tab: index 2 now means the added one.
    EXPECT_EQ(group->CurIndex(), 2) << "the selected index stays";
    for (const auto& t : group->Btns()) {
        // A second collection must replace the first one's listener, or one press would be
        // reported twice.
        EXPECT_EQ(t->GetComponent<eng::Button>()->onClick.ListenerCount(), 1u) << t->GameObject().name();
    }
    EXPECT_EQ(button1->onClick.LayoutListenerCount(), 1u);
    button1->Press();
    // The tab was hooked up while inactive, so once active it reports its index 2 with no further
    // ReInit.
    added->GameObject().SetActive(true);
    added->GetComponent<eng::Button>()->Press();
    EXPECT_EQ(clicks, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(layoutClicks, 1);
    EXPECT_EQ(otherClicks, 0) << "listeners other code added are dropped";

    // Back to the default tab, as dialogs do it.
    group->SetCurIndex(-1);
    // With -1 nothing is selected, so ReInit falls back to DefaultIndex, which is 2 here.
    group->ReInit();
    EXPECT_EQ(group->CurIndex(), 2);
}

TEST_F(TabButtonGroupTest, TabsThatOutliveTheirGroupNoLongerReachIt) {
    MakeGroup(2, 0);
    // Removes the group component but not the tabs, so their buttons stay pressable and must have
    // lost the group's listener.
    eng::DestroyImmediate(group);
    tabs[1]->GetComponent<eng::Button>()->Press();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(tabs[1]->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u);
}

TEST_F(TabButtonGroupTest, ATabCopiedFromATemplateKeepsItsLookAndJoinsOnReInit) {
    MakeGroup(2, 0);
    // Lies under the group but outside the template, and carries no TabButton, so it is not
    // collected as a tab.
    eng::SceneObject* label = eng::SceneObject::Create("sharedLabel", groupObj);
    auto* shared = label->AddComponent<eng::Text>();
    eng::SceneObject* tmpl = eng::Scene::Current()->CreateTemplate("TabTemplate");
    tmpl->AddComponent<eng::RectTransform>();
    auto* tmplImage = tmpl->AddComponent<eng::Image>();
    tmpl->AddComponent<eng::Button>();
    auto* tt = tmpl->AddComponent<TabButton>();
    tt->ActiveNodes.emplace_back(eng::SceneObject::Create("on", tmpl));
    tt->DeactiveNodes.emplace_back(eng::SceneObject::Create("off", tmpl));
    tt->Txt = shared;  // outside the template: kept as it is
    // The first colour is for the selected look, green here, and the second for the unselected
    // one, red.
    tt->Gcs = {{tmplImage, {0, 1, 0, 1}, {1, 0, 0, 1}}};

    // References to objects inside the template are turned to the copy's own nodes and image,
    // while Txt goes on pointing at the shared label. Otherwise selecting the copy would recolour
    // and switch the template.
    eng::SceneObject* copy = eng::Instantiate(*tmpl, &groupObj->transform());
    ASSERT_NE(copy, nullptr);
    auto* tab = copy->GetComponent<TabButton>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->ActiveNodes.at(0).get(), copy->FindChild("on"));
    EXPECT_EQ(tab->DeactiveNodes.at(0).get(), copy->FindChild("off"));
    EXPECT_EQ(tab->Txt.get(), shared);
    EXPECT_EQ(tab->Gcs.at(0).Graphic.get(), copy->GetComponent<eng::Image>());
    EXPECT_EQ(copy->GetComponent<eng::Image>()->color(), (eng::Color{1, 0, 0, 1})) << "woke unselected";

    // The group collected its two tabs before the copy existed, so the copy gets an index and a
    // listener only now. As the last child it becomes index 2.
    group->ReInit();
    ASSERT_EQ(group->Btns().size(), 3u);
    EXPECT_EQ(group->GetTabButton(2), tab);
    group->SetCurIndex(2);
    EXPECT_TRUE(copy->FindChild("on")->ActiveSelf());
    EXPECT_FALSE(copy->FindChild("off")->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<eng::Image>()->color(), (eng::Color{0, 1, 0, 1}));
    // The press reports 2 once, showing that the copied button was hooked up to this group under
    // its new index.
    copy->GetComponent<eng::Button>()->Press();
    EXPECT_EQ(clicks, (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace wendle
