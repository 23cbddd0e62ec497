// The world-map skill upgrade dialog against the local server: the level and experience preview of a selection, the
// target tip, the refusal past the last level, the request with the skill's place, a success below and at the top
// level, a refused request, and a skill place the hero lacks.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/eat/UIHeroEatItem.h"
#include "heroes/ui/eat/UIHeroEatItemData.h"
#include "heroes/ui/eat/UIHeroEatSelectCom.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/ButtonPress.h"
#include "support/ListRows.h"
#include "ui/framework/CUIManager.h"
#include "worldmap/ui/march/HeroSlgFixture.h"
#include "worldmap/ui/march/UIHeroSkillSlgUp.h"

namespace wendle::test::hero_slg {
namespace {

constexpr const char* kCommand = "game.slgHeroSkillUpgrade";

// The tests open the dialog on one hero, select what to feed by tapping rows of the list, and read
// the widgets back. Skill place 1 starts at level 2 of 4 with 50 of 200 experience; the previews,
// the one-key fill and the request below all build on those numbers.
class UIHeroSkillSlgUpTest : public HeroSlgTest {
protected:
    // Gives the target tip a real pattern, so the level must be filled in: level 3 has to read "To
    // Lv.3". Skill names and descriptions are compared as their key behind "T:".
    UIHeroSkillSlgUpTest() { texts.texts["wc_t13"] = "To Lv.{0}"; }

    // The place is counted from 1 here, while the request counts from 0: place 3 goes out as idx
    // 2.
    UIHeroSkillSlgUp* Show(int32_t tabIndex) {
        return Open<UIHeroSkillSlgUp>(std::make_shared<UIContex>(tabIndex, std::any(Record(kHero))));
    }
    static UIHeroSkillUp::Entry Entry(const UIHeroSkillSlgUp& dlg, int64_t id) {
        for (const auto& e : dlg.DataList()) {
            if (e->ID() == id) {
                return e;
            }
        }
        // ADD_FAILURE records the miss without returning; an ASSERT macro would not compile here,
        // since it returns no value from a function that must return one.
        ADD_FAILURE() << "no entry " << id;
        return nullptr;
    }
    /// Taps the portrait of the list row of `id` `times` times, the list dragged to the row first.
    void Feed(UIHeroSkillSlgUp& dlg, int64_t id, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The row is looked up again before each tap, so no row pointer is carried across a
            // tap that changes the selection. A row without data is passed over before its id is
            // read.
            UIHeroEatItem* row = ScrollToRow<UIHeroEatItem>(ui, dlg._svfScrollView.get(), [id](UIHeroEatItem& r) {
                return r.ShowData() && r.ShowData()->ID() == id;
            });
            // A failed ASSERT leaves only Feed, not the test that called it, so the test goes on
            // with a smaller selection.
            ASSERT_NE(row, nullptr) << "no row " << id;
            ASSERT_TRUE(wendle::test::Press(ui, row->_showItem));
        }
    }
    /// The units selected of each entry id.
    static std::map<int64_t, int32_t> Selected(const UIHeroSkillSlgUp& dlg) {
        // GetEatList reports items with their counts and heroes as bare ids. Both go into one map,
        // a hero counting as 1, so three fragments and one hero read {72: 3, 6002: 1}.
        std::map<int64_t, int32_t> items;
        std::vector<int64_t> heroes;
        dlg._selectCom->GetEatList(items, heroes);
        for (const int64_t id : heroes) {
            items[id] = 1;
        }
        return items;
    }
    // Tells whether the upgrade request still awaits its reply. Tests use it both to wait for an
    // answer and to show that a click started no request.
    static bool Waiting() { return GameConnector::Instance()->Network().IsWaittingMsg(kCommand); }
};

TEST_F(UIHeroSkillSlgUpTest, TheSelectionPreviewsLevelExperienceFillsAndTheNextDescription) {
    struct Case {
        std::vector<int64_t> heroes;
        std::string exp;
        float current, preview;
        bool tip;
        int32_t target;
        std::string next;
    };
    // Heroes 6002 and 6003 add 100 each. One gives 50 + 100 = 150 of 200, so the current fill
    // stays at 0.25 and the preview reaches 0.75. Two give 250: 200 completes level 2 and 50 of
    // level 3's 300 remain. Once a level is crossed the current fill drops to 0, because the old
    // experience belongs to the level left behind.
    const std::vector<Case> cases = {
        {{}, "50/200", 0.25F, 0.0F, false, 2, "T:skill_503_desc"},
        {{6002}, "150/200", 0.25F, 0.75F, false, 2, "T:skill_503_desc"},
        {{6002, 6003}, "50/300", 0.0F, 50.0F / 300.0F, true, 3, "T:skill_503_desc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        UIHeroSkillSlgUp* dlg = Show(1);
        ASSERT_NE(dlg, nullptr);
        for (const int64_t hero : c.heroes) {
            Feed(*dlg, hero);
        }
        EXPECT_EQ(TextOf(dlg->_txtSkillName.get()), "T:skill_502_name");
        // The level label keeps the level the skill really has, even in the case whose target is
        // 3.
        EXPECT_EQ(TextOf(dlg->_txtSkillLevel.get()), "Lv.2/4");
        EXPECT_EQ(TextOf(dlg->_txtSkillExp.get()), c.exp);
        EXPECT_FLOAT_EQ(Fill(dlg->_sliderSkillExp.get()), c.current);
        EXPECT_FLOAT_EQ(Fill(dlg->_sliderSkillExpAdd.get()), c.preview);
        EXPECT_EQ(Shown(dlg->_txtTargetLv.get()), c.tip);
        EXPECT_EQ(dlg->TargetLevel(), c.target);
        if (c.tip) {
            EXPECT_EQ(TextOf(dlg->_txtTargetLv.get()), "To Lv.3");
        }
        EXPECT_EQ(TextOf(dlg->_txtCurAttr.get()), "T:skill_502_desc");
        EXPECT_TRUE(Shown(dlg->_txtNextAttr.get()));
        EXPECT_EQ(TextOf(dlg->_txtNextAttr.get()), c.next);
        // The dialog is disposed and a frame run before the next case, so that each one starts
        // from an empty selection.
        dlg->Dispose();
        h.Frame();
    }
}

TEST_F(UIHeroSkillSlgUpTest, FeedingPastTheLastLevelsExperienceIsRefusedAndKeepsTheSelection) {
    UIHeroSkillSlgUp* dlg = Show(1);
    ASSERT_NE(dlg, nullptr);
    Feed(*dlg, 6002);
    Feed(*dlg, 6003);
    Feed(*dlg, 6004);
    Feed(*dlg, 72, 3);  // 150 + 300 + 150: the last level's 600
    const std::map<int64_t, int32_t> full = {{72, 3}, {6002, 1}, {6003, 1}, {6004, 1}};
    ASSERT_EQ(Selected(*dlg), full);
    EXPECT_EQ(TextOf(dlg->_txtSkillExp.get()), "400/400") << "the top level shows its need twice";
    EXPECT_EQ(TextOf(dlg->_txtNextAttr.get()), "T:skill_504_desc") << "the level the selection reaches";
    // The old tip is hidden first, otherwise a tip left from the earlier taps could satisfy the
    // wait below.
    HideTip();
    Feed(*dlg, 72);
    EXPECT_TRUE(h.RunUntil([] { return Tip() == "T:hero_up_skill_level_tip"; }, 10)) << Tip();
    EXPECT_EQ(Selected(*dlg), full);
    EXPECT_EQ(Entry(*dlg, 72)->showCount, 6);
    // Taking back is still allowed.
    ASSERT_TRUE(wendle::test::Press(ui, dlg->_selectCom->Slot(0)->_showItem));
    // Slot 0 gives up its whole entry, so four ids become three.
    EXPECT_EQ(Selected(*dlg).size(), 3U);
}

TEST_F(UIHeroSkillSlgUpTest, TheRequestNamesTheSkillsPlaceAndTheDialogClosesOnlyAtTheTopLevel) {
    UIHeroSkillSlgUp* dlg = Show(1);
    ASSERT_NE(dlg, nullptr);
    Feed(*dlg, 6002);
    Feed(*dlg, 72, 2);
    ASSERT_TRUE(ui.Click("btnEat"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kCommand) == 1U; }));
    // The first place is idx 0. Fragments go out as id and count, heroes as a plain list of ids.
    EXPECT_EQ(net.Body(kCommand), R"({"idx":0,"heroId":6001,"secondaryCards":{"72":2},"secondaryHeros":[6002]})");
    // A success below the top: refreshed with the pushed experience, open, the selection cleared.
    ASSERT_TRUE(net.Pump([&] { return TextOf(dlg->_txtSkillLevel.get()) == "Lv.3/4"; }));
    // 50 + 100 for the hero + 2 x 50 for the fragments is 250; level 3 costs 200, which leaves 50.
    EXPECT_EQ(TextOf(dlg->_txtSkillExp.get()), "50/300");
    EXPECT_TRUE(Selected(*dlg).empty());
    EXPECT_TRUE(dlg->IsShow());

    // A refused request: the server's error tip, the selection kept.
    ASSERT_TRUE(net.Pump([] { return !Waiting(); }));
    Feed(*dlg, 6003);
    ASSERT_TRUE(ui.Click("btnEat"));
    // Earlier dialog calls are dropped, so the tip found below can only come from the refusal.
    dialogs->calls.clear();
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kCommand) == 2U && !Waiting(); }));
    ASSERT_TRUE(net.Pump([&] { return Last("tips") != nullptr; }));
    EXPECT_EQ(TextOf(dlg->_txtSkillLevel.get()), "Lv.3/4");
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{6003, 1}}));
    EXPECT_TRUE(dlg->IsShow());

    // A success reaching the top level closes the dialog.
    ASSERT_TRUE(ui.Click("btnEat"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kCommand) == 3U; }));
    // Index 2 is the third request. It repeats the refused hero without a new tap, which works
    // because the refusal kept the selection.
    EXPECT_EQ(net.Body(kCommand, 2), R"({"idx":0,"heroId":6001,"secondaryCards":{},"secondaryHeros":[6003]})");
    // A closed dialog may be gone from the manager or merely hidden, and both count. It is asked
    // for by type because dlg may no longer be valid.
    ASSERT_TRUE(
        net.Pump([&] { return mgr->Get<UIHeroSkillSlgUp>() == nullptr || !mgr->Get<UIHeroSkillSlgUp>()->IsShow(); }));
}

TEST_F(UIHeroSkillSlgUpTest, OneKeyCoversWhatTheWorldMapSkillsLevelStillNeeds) {
    UIHeroSkillSlgUp* dlg = Show(1);
    ASSERT_NE(dlg, nullptr);
    // Level 2 needs 200 and has 50, so 150 is missing.
    EXPECT_EQ(dlg->OneKeyNeedExp(), 150);
    ASSERT_TRUE(ui.Click("btnOneKey"));
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{72, 3}})) << "three fragments of 50 cover 150";
    // Meeting the need exactly already counts as the next level: 50 + 150 = 200 shows as 0 of 300,
    // not as 200 of 200.
    EXPECT_EQ(TextOf(dlg->_txtSkillExp.get()), "0/300");
    EXPECT_EQ(dlg->TargetLevel(), 3);
}

TEST_F(UIHeroSkillSlgUpTest, ASkillAtItsTopRefusesOneKeyAndTheRequest) {
    UIHeroSkillSlgUp* dlg = Show(2);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsSkillMaxLevel());
    EXPECT_EQ(TextOf(dlg->_txtSkillExp.get()), "400/400");
    EXPECT_FALSE(Shown(dlg->_txtNextAttr.get()));
    for (const char* button : {"btnOneKey", "btnEat"}) {
        // Both buttons answer with the same text, so the first tip must be gone before the second
        // click is judged.
        HideTip();
        ASSERT_TRUE(ui.Click(button));
        EXPECT_TRUE(h.RunUntil([] { return Tip() == "T:fully_trained_label"; }, 10)) << button << ": " << Tip();
    }
    EXPECT_FALSE(Waiting());
}

TEST_F(UIHeroSkillSlgUpTest, OnlyTheWorldMapSkillsSuccessRedrawsIt) {
    UIHeroSkillSlgUp* dlg = Show(1);
    ASSERT_NE(dlg, nullptr);
    Feed(*dlg, 6002);
    // The selection is read straight after FireEvent with no frame between, so the dialog has to
    // handle the event inside that call.
    CEventManager::FireEvent(EventSender(), CEvent::HeroSkillUp{});
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{6002, 1}})) << "the main skill's success is not its own";
    CEventManager::FireEvent(EventSender(), CEvent::HeroSkillSlgUp{});
    EXPECT_TRUE(Selected(*dlg).empty()) << "drawn again from the start";
    EXPECT_TRUE(dlg->IsShow()) << "below the top level it stays";
}

TEST_F(UIHeroSkillSlgUpTest, TheOtherPlacesNameTheirOwnSkill) {
    UIHeroSkillSlgUp* dlg = Show(3);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->UpIndex(), 3);
    EXPECT_EQ(TextOf(dlg->_txtSkillName.get()), "T:skill_521_name");
    EXPECT_EQ(TextOf(dlg->_txtSkillExp.get()), "0/100");
    EXPECT_EQ(Sprite(dlg->_imgSkillIcon.get()), "") << "an icon name leaving its folder is not loaded";
    Feed(*dlg, 6002);
    ASSERT_TRUE(ui.Click("btnEat"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kCommand) == 1U; }));
    // Place 3 is sent as idx 2, and a selection without fragments still sends an empty object for
    // them.
    EXPECT_EQ(net.Body(kCommand), R"({"idx":2,"heroId":6001,"secondaryCards":{},"secondaryHeros":[6002]})");
}

TEST_F(UIHeroSkillSlgUpTest, APlaceOutsideOneToThreeShowsAnEmptyHeaderAndSendsNothing) {
    // 0 and 4 are the nearest values on either side of the valid places 1 to 3.
    for (const int32_t tab : {0, 4}) {
        SCOPED_TRACE(tab);
        UIHeroSkillSlgUp* dlg = Show(tab);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->Skill(), nullptr);
        EXPECT_EQ(TextOf(dlg->_txtSkillName.get()), "");
        EXPECT_FALSE(Shown(dlg->_imgSkillIcon.get()));
        // Nothing fills the level lines: they keep the layout's own texts.
        EXPECT_EQ(TextOf(dlg->_txtSkillLevel.get()), "txtSkillLevel");
        EXPECT_EQ(TextOf(dlg->_txtSkillExp.get()), "txtExp");
        // The list can still be tapped without a skill, so the click on btnEat below has a
        // selection and only the missing skill can stop the request.
        Feed(*dlg, 6002);
        ASSERT_TRUE(ui.Click("btnEat"));
        EXPECT_FALSE(Waiting());
        dlg->Dispose();
        h.Frame();
    }
    // Counts over both places, which also catches a request that was sent and already answered.
    EXPECT_EQ(net.Sent(kCommand), 0U);
}

}  // namespace
}  // namespace wendle::test::hero_slg
