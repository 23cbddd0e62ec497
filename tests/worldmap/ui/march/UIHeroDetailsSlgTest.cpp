// A hero's world-map page: the six lowest bonuses in display order, a locked skill's hint and its tip, a skill at its
// top level, another player's hero, a refused icon name, the upgrade button's opening of the upgrade dialog, and the
// page as the details dialog's second tab, in the dialog's built-in layout too.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCFunction.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroSkillSlgData.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "heroes/ui/details/UIHeroDetails.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/ui/march/HeroSlgFixture.h"
#include "worldmap/ui/march/UIHeroDetailSkillSlgCom.h"
#include "worldmap/ui/march/UIHeroDetailsSlg.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace wendle::test::hero_slg {
namespace {

class UIHeroDetailsSlgTest : public HeroSlgTest {
protected:
    // A single text is given, with a place for the star count. Keys without a text come back as
    // "T:" and the key, which is the form the other expectations use.
    UIHeroDetailsSlgTest() { texts.texts["ui_slg_hero_2"] = "Opens at {0} stars"; }

    /// The page showing the own hero `kHero`.
    UIHeroDetailsSlg* ShowOwn() {
        // A failed build is passed on as null, so each test checks the page before using it.
        UIHeroDetailsSlg* page = BuildPage();
        if (page) {
            // Show takes its arguments by position: the hero first, then whether it belongs to
            // another player.
            page->Show({std::any(Record(kHero)), std::any(false)});
        }
        return page;
    }
    // True only if the node and all its parents are active, and false for a null widget. An
    // expected false therefore also holds for a missing widget or a hidden parent; tests that need
    // the node's own state ask ActiveSelf instead.
    static bool Visible(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
    // Node names count from 1 while SkillBlock() counts from 0, so the button of SkillBlock(2) is
    // found with Path(3, ...).
    static std::string Path(int block, const char* widget) {
        return "UIHeroDetailsSlg/goSkill/goSkill" + std::to_string(block) + "/" + widget;
    }
};

TEST_F(UIHeroDetailsSlgTest, SevenBonusesShowAsTheSixLowestInDisplayOrder) {
    UIHeroDetailsSlg* page = ShowOwn();
    ASSERT_NE(page, nullptr);
    // Orders 1 (12, then 15 as given), 2 (17), 3 (14), 5 (11), 6 (16); 13 with order 7 is the seventh.
    const std::vector<std::pair<std::string, std::string>> expected = {{"T:eff_12", "120"}, {"T:eff_15", "150"},
                                                                       {"T:eff_17", "170"}, {"T:eff_14", "140"},
                                                                       {"T:eff_11", "110"}, {"T:eff_16", "160"}};
    // The expected list is read with the row index and needs an entry for every one of the
    // kAttrRows rows.
    for (size_t i = 0; i < UIHeroDetailsSlg::kAttrRows; ++i) {
        UIHeroAttrItem* row = page->AttrRow(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_TRUE(Visible(row)) << i;
        EXPECT_EQ(TextOf(row->txtTitle.get()), expected[i].first) << i;
        EXPECT_EQ(TextOf(row->txtAttrValue.get()), expected[i].second) << i;
        // Reads the star node's own flag, so it must be switched off itself and not merely be
        // under something hidden.
        EXPECT_FALSE(row->goStar && row->goStar->ActiveSelf()) << "no stars on row " << i;
    }
}

TEST_F(UIHeroDetailsSlgTest, TheRowsStayHiddenWithoutBonusesAndFewerBonusesHideTheRest) {
    UIHeroDetailsSlg* page = BuildPage();
    ASSERT_NE(page, nullptr);
    // The rows are checked before Show() with their own flag, since the hierarchy would also
    // report them hidden if only the page were.
    for (size_t i = 0; i < UIHeroDetailsSlg::kAttrRows; ++i) {
        EXPECT_FALSE(page->AttrRow(i)->GameObject().ActiveSelf()) << "hidden on creation: " << i;
    }
    // A hero below the bonus level has none: every row hidden, the skills still shown.
    GiveHeroes({{kHero, 1001, 5, 5, 0}});
    page->Show({std::any(Record(kHero)), std::any(false)});
    for (size_t i = 0; i < UIHeroDetailsSlg::kAttrRows; ++i) {
        EXPECT_FALSE(Visible(page->AttrRow(i))) << i;
    }
    // A visible skill block proves that the page itself is shown, so the rows above are hidden one
    // by one and not together with the page.
    EXPECT_TRUE(Visible(page->SkillBlock(0)));
}

// For a locked skill the hint takes the place of the description, and the same text, with 6 put in
// for {0}, comes back as a tip. The level text is still filled.
TEST_F(UIHeroDetailsSlgTest, ALockedSkillShowsTheHintAndItsUnlockButtonRepeatsItAsATip) {
    UIHeroDetailsSlg* page = ShowOwn();
    ASSERT_NE(page, nullptr);
    UIHeroDetailSkillSlgCom* locked = page->SkillBlock(2);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Visible(locked));
    EXPECT_EQ(TextOf(locked->_txtSkillDesc.get()), "Opens at 6 stars");
    EXPECT_TRUE(Visible(locked->_btnUnlock.get()));
    // Unlock and upgrade exclude each other; a locked skill offers only the first.
    EXPECT_FALSE(Visible(locked->_btnSkillUp.get()));
    EXPECT_EQ(TextOf(locked->_txtSkillLevel.get()), "Lv.1/2");
    EXPECT_EQ(Sprite(locked->_imgSkillIcon.get()), "") << "an icon name leaving its folder is not loaded";
    h.Frame();
    ASSERT_TRUE(ui.Click(Path(3, "btnUnlock")));
    // The tip appears some frames after the click, so the test runs on until it is there and
    // prints the last tip if it never comes.
    EXPECT_TRUE(h.RunUntil([] { return Tip() == "Opens at 6 stars"; }, 10)) << Tip();
    // The unlock button only explains; it must not open the upgrade dialog.
    EXPECT_TRUE(Opened().empty());
}

TEST_F(UIHeroDetailsSlgTest, ASkillAtItsTopShowsTheNeedTwiceWithoutBarOrUpgrade) {
    UIHeroDetailsSlg* page = ShowOwn();
    ASSERT_NE(page, nullptr);
    UIHeroDetailSkillSlgCom* top = page->SkillBlock(1);
    ASSERT_NE(top, nullptr);
    // There is no next level to count towards, so the need stands on both sides of the slash.
    EXPECT_EQ(TextOf(top->_txtSkillExp.get()), "400/400");
    EXPECT_EQ(TextOf(top->_txtSkillLevel.get()), "Lv.4/4");
    EXPECT_EQ(TextOf(top->_txtSkillDesc.get()), "T:skill_514_desc");
    EXPECT_FALSE(Visible(top->_sliderExp.get()));
    // The slider's parent is the bar with its background. The check on the slider alone would also
    // pass if only the fill were hidden and an empty bar stayed behind.
    EXPECT_FALSE(top->_sliderExp->GameObject().parent()->ActiveSelf()) << "the whole bar goes";
    EXPECT_FALSE(Visible(top->_btnSkillUp.get()));
    // A skill at its top is neither locked nor upgradable, so neither button is left.
    EXPECT_FALSE(Visible(top->_btnUnlock.get()));
}

TEST_F(UIHeroDetailsSlgTest, AnUpgradableSkillShowsItsProgressAndItsButtonOpensTheUpgrade) {
    UIHeroDetailsSlg* page = ShowOwn();
    ASSERT_NE(page, nullptr);
    UIHeroDetailSkillSlgCom* first = page->SkillBlock(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first->_txtSkillName.get()), "T:skill_502_name");
    EXPECT_EQ(TextOf(first->_txtSkillDesc.get()), "T:skill_502_desc");
    EXPECT_EQ(TextOf(first->_txtSkillExp.get()), "50/200");
    EXPECT_EQ(TextOf(first->_txtSkillLevel.get()), "Lv.2/4");
    // The fill is the progress divided by the need shown in the text above: 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(Fill(first->_sliderExp.get()), 0.25F);
    EXPECT_EQ(Sprite(first->_imgSkillIcon.get()), "slg_skill_502");
    // The icon's name and its folder are checked apart, because the folder comes from
    // HeroSkillSlgData and not from the name.
    EXPECT_EQ(SpriteRoot(first->_imgSkillIcon.get()), std::string(HeroSkillSlgData::IconRoot));
    EXPECT_TRUE(Visible(first->_btnSkillUp.get()));
    EXPECT_FALSE(Visible(first->_btnUnlock.get()));
    h.Frame();
    ASSERT_TRUE(ui.Click(Path(1, "btnSkillUp")));
    // The dialogs are a fake that records calls, so the test looks at the request to open and no
    // upgrade dialog is built.
    ASSERT_EQ(Opened(), (std::vector<std::string>{"UIHeroSkillSlgUp"}));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_NE(open, nullptr);
    // The context is optional in the record, and reading it when it is absent would be undefined,
    // so its presence is settled first.
    ASSERT_TRUE(open->context.has_value());
    EXPECT_EQ(open->context->tabIndex, 1);
    EXPECT_FALSE(open->needwait);
    // Needs exactly this shared pointer type in the context; any other type gives null and stops
    // the test before the hero is read.
    const auto* hero = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&open->context->customContex);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ((*hero)->id, kHero);
}

TEST_F(UIHeroDetailsSlgTest, AnotherPlayersHeroHasNoButtonsInAnyBlock) {
    UIHeroDetailsSlg* page = BuildPage();
    ASSERT_NE(page, nullptr);
    // The hero id is the one the other tests show as their own, now taken from HeroMgr and with
    // the flag set to true.
    page->Show({std::any(HeroMgr::Instance()->GetHeroData(kHero)), std::any(true)});
    // Goes through every block because they hide different buttons: for the own hero the first
    // shows the upgrade and the third the unlock.
    for (size_t i = 0; i < UIHeroDetailsSlg::kSkillBlocks; ++i) {
        UIHeroDetailSkillSlgCom* block = page->SkillBlock(i);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(Visible(block)) << i;
        EXPECT_FALSE(Visible(block->_btnSkillUp.get())) << i;
        EXPECT_FALSE(Visible(block->_btnUnlock.get())) << i;
    }
    // Only the buttons go. Progress is still shown, and so is the sixth bonus row, the last one to
    // be filled.
    EXPECT_EQ(TextOf(page->SkillBlock(0)->_txtSkillExp.get()), "50/200");
    EXPECT_TRUE(Visible(page->AttrRow(5)));
}

TEST_F(UIHeroDetailsSlgTest, TheDetailsDialogsSecondTabIsThisPage) {
    // The world-map tab shows once the world map's function is open, as for a player who has it.
    AddTable<JCFunction>(R"({"function": {"10074": {"id": 10074, "extraData": {"funcID": "10074"}}}})");
    // The hero travels in the context's free value, in the same form in which ShowOwn() hands it
    // to the page.
    UIHeroDetails* details = Open<UIHeroDetails>(std::make_shared<UIContex>(1, std::any(Record(kHero))));
    ASSERT_NE(details, nullptr);
    // The dialog returns the panel as a more general type. The cast fails if the node carries some
    // other panel.
    auto* page = dynamic_cast<UIHeroDetailsSlg*>(details->SlgPanel());
    ASSERT_NE(page, nullptr) << "made by its registered name on the world-map node";
    ASSERT_TRUE(ui.Click("UIHeroDetails/goTabs/goTab/Tab1"));
    EXPECT_TRUE(page->GameObject().ActiveInHierarchy());
    // Going back has to hide the page again; showing it once would not prove that the tabs switch.
    ASSERT_TRUE(ui.Click("UIHeroDetails/goTabs/goTab/Tab0"));
    EXPECT_FALSE(page->GameObject().ActiveInHierarchy());
}

TEST_F(UIHeroDetailsSlgTest, TheDetailsDialogsBuiltInLayoutGivesThePageItsRowsAndBlocksAndItsTabShowsThem) {
    // The world-map screens come after the hero dialogs, as in the program: the dialog's table names the page by type.
    RegisterWorldMapDialogs();
    AddTable<JCFunction>(R"({"function": {"10074": {"id": 10074, "extraData": {"funcID": "10074"}}}})");
    UIHeroDetails* details = Open<UIHeroDetails>(std::make_shared<UIContex>(1, std::any(Record(kHero))));
    ASSERT_NE(details, nullptr);
    // The widget table is looked up by the dialog's type, so the layout is checked against the
    // same list that was registered for it.
    const eng::TypeInfo* type = DialogRegistry::Of<UIHeroDetails>();
    ASSERT_NE(type, nullptr);
    // The check returns its complaints as a list. Comparing it with an empty one prints every
    // missing widget when the test fails, not just a false.
    EXPECT_EQ(eng::CheckLayout(details->GameObject(), DialogRegistry::Widgets(*type)), std::vector<std::string>{});
    auto* page = dynamic_cast<UIHeroDetailsSlg*>(details->SlgPanel());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GameObject().name(), "goSlg");
    // Asks the whole hierarchy, so it does not matter whether the page's own node or one above it
    // is switched off.
    EXPECT_FALSE(page->GameObject().ActiveInHierarchy()) << "the first tab shows first";

    // The page wakes when its tab first shows it, and finds its rows and blocks under its own node.
    h.Frame();
    ASSERT_TRUE(ui.Click("UIHeroDetails/goTabs/goTab/Tab1"));
    EXPECT_TRUE(page->GameObject().ActiveInHierarchy());
    for (size_t i = 0; i < UIHeroDetailsSlg::kAttrRows; ++i) {
        const UIHeroAttrItem* row = page->AttrRow(i);
        ASSERT_NE(row, nullptr) << "row " << i;
        // Tests the bindings before any content, so a widget missing from the built-in layout is
        // reported with its row and not as a crash further down.
        EXPECT_TRUE(row->txtTitle && row->txtAttrValue && row->goStar) << "row " << i;
    }
    for (size_t i = 0; i < UIHeroDetailsSlg::kSkillBlocks; ++i) {
        const UIHeroDetailSkillSlgCom* block = page->SkillBlock(i);
        ASSERT_NE(block, nullptr) << "block " << i;
        EXPECT_EQ(block->GameObject().name(), "goSkill" + std::to_string(i + 1));
        EXPECT_TRUE(block->_imgSkillIcon && block->_txtSkillName && block->_txtSkillLevel && block->_txtSkillDesc &&
                    block->_txtSkillExp && block->_btnSkillUp && block->_btnUnlock)
            << "block " << i;
        // Stops the test on a missing slider, because the next line goes through it to its parent.
        ASSERT_TRUE(block->_sliderExp) << "block " << i;
        const eng::SceneObject* bar = block->_sliderExp->GameObject().parent();
        // The bar must be a node of its own between the fill and the block. At the top level the
        // page hides the slider's parent, and if that were the block, the whole skill would
        // vanish.
        EXPECT_TRUE(bar && bar->name() == "goBar" && bar != &block->GameObject()) << "the fill stands in its bar";
    }
    // The same order as on the page built alone, which shows that the rows found in the dialog's
    // layout are in the right sequence.
    const char* titles[] = {"T:eff_12", "T:eff_15", "T:eff_17", "T:eff_14", "T:eff_11", "T:eff_16"};
    for (size_t i = 0; i < UIHeroDetailsSlg::kAttrRows; ++i) {
        EXPECT_TRUE(page->AttrRow(i)->GameObject().ActiveInHierarchy()) << i;
        EXPECT_EQ(TextOf(page->AttrRow(i)->txtTitle.get()), titles[i]) << i;
    }
    UIHeroDetailSkillSlgCom* first = page->SkillBlock(0);
    UIHeroDetailSkillSlgCom* top = page->SkillBlock(1);
    UIHeroDetailSkillSlgCom* locked = page->SkillBlock(2);
    EXPECT_EQ(TextOf(first->_txtSkillExp.get()), "50/200");
    EXPECT_TRUE(first->_btnSkillUp->GameObject().ActiveInHierarchy());
    // The block's own button is hidden here while the first block's is shown, so each block must
    // have bound the widgets under its own node and not the first ones of that name.
    EXPECT_FALSE(top->_btnSkillUp->GameObject().ActiveInHierarchy());
    EXPECT_FALSE(top->_sliderExp->GameObject().parent()->ActiveSelf()) << "no bar at the top level";
    EXPECT_TRUE(top->GameObject().ActiveInHierarchy()) << "only the bar goes, not the block";
    EXPECT_EQ(TextOf(locked->_txtSkillDesc.get()), "Opens at 6 stars");
    h.Frame();
    // Inside the dialog the page's node is called goSlg, so the path differs from the one Path()
    // builds for the page alone.
    ASSERT_TRUE(ui.Click("UIHeroDetails/goSlg/goSkill/goSkill3/btnUnlock"));
    EXPECT_TRUE(h.RunUntil([] { return Tip() == "Opens at 6 stars"; }, 10)) << Tip();
    // Leaves the tab after the page has been used, to see that it is hidden again then too.
    ASSERT_TRUE(ui.Click("UIHeroDetails/goTabs/goTab/Tab0"));
    EXPECT_FALSE(page->GameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace wendle::test::hero_slg
