// The hero skill upgrade dialog against the local server: who may be consumed, the arena question, a hero row's
// toggle, one-key's part of a fragment row and its wait for a change, the valuable-hero question and the request,
// and the top skill level's refusal.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/eat/UIHeroEatItem.h"
#include "heroes/ui/eat/UIHeroEatItemData.h"
#include "heroes/ui/eat/UIHeroEatSelectCom.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/skillup/UIHeroSkillUp.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "support/ButtonPress.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

// 1001 (quality 4) has skill 101 of four levels; 2002 is Blue, 2003 Purple, 2004 Gold.
constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "skill": 101, "starCosts": [{},{},{},{},{},{},{},{},{},{}]},
    "2002": {"id": 2002, "quality": 2, "group": 6, "skill": 102, "starCosts": [{},{},{}]},
    "2003": {"id": 2003, "quality": 3, "group": 6, "skill": 102, "starCosts": [{},{},{}]},
    "2004": {"id": 2004, "quality": 4, "group": 6, "skill": 102, "starCosts": [{},{},{}]}}})";
constexpr const char* kSkills = R"({"skill": [{"id": 101, "level": 1}, {"id": 101, "level": 2},
    {"id": 101, "level": 3}, {"id": 101, "level": 4}, {"id": 102, "level": 1}]})";
// Skill levels of quality 4 cost 300 each; every hero and fragment of these gives 100.
constexpr const char* kPack = R"({"exp": {"skillExp": {"4": [300, 300, 300]},
    "eatExp": {"2": [100], "3": [100], "4": [100], "p2": [100]}}})";
constexpr const char* kProps = R"({"prop": {"11002": {"id": 11002, "type": 1, "heroId": 2002, "quality": 2}}})";

// The scenario: 6001 (1001, skill experience 50: 250 short of level 2) is upgraded; 6002 and 6008 (arena-deployed)
// are Blue, 6006 Purple, 6007 Gold; 6003 stands in a building, 6004 trains, 6005 is a top-five hero; 6009 has its
// skill at the top; seven fragments of 2002 in stack 72.
class UIHeroSkillUpTest : public HeroUiTest {
protected:
    UIHeroSkillUpTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCSkill>(kSkills);
        AddTable<JCHeroPack>(kPack);
        AddTable<JCProp>(kProps);
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-skillup.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    UIHeroSkillUp* Show(int64_t hero) {
        return Open<UIHeroSkillUp>(
            std::make_shared<UIContex>(std::any(std::make_shared<UIHeroBagItemData>(hero, true))));
    }
    static std::vector<int64_t> Ids(const UIHeroSkillUp& dlg) {
        std::vector<int64_t> ids;
        for (const auto& e : dlg.DataList()) {
            ids.push_back(e->ID());
        }
        return ids;
    }
    static UIHeroSkillUp::Entry Entry(const UIHeroSkillUp& dlg, int64_t id) {
        for (const auto& e : dlg.DataList()) {
            if (e->ID() == id) {
                return e;
            }
        }
        ADD_FAILURE() << "no entry " << id;
        return nullptr;
    }
    /// The units selected of each entry id.
    static std::map<int64_t, int32_t> Selected(const UIHeroSkillUp& dlg) {
        std::map<int64_t, int32_t> items;
        std::vector<int64_t> heroes;
        dlg._selectCom->GetEatList(items, heroes);
        for (const int64_t id : heroes) {
            items[id] = 1;
        }
        return items;
    }
    /// Presses the portrait of the list row showing entry `id`, the list dragged until it shows.
    bool PressRow(const UIHeroSkillUp& dlg, int64_t id) {
        UIHeroEatItem* row = ScrollToRow<UIHeroEatItem>(
            ui, dlg._svfScrollView.get(), [id](UIHeroEatItem& r) { return r.ShowData() && r.ShowData()->ID() == id; });
        return row && row->_showItem && PressShown(ui, row->_showItem->GameObject());
    }
    /// Presses the portrait of bar slot `slot` (the screen's slots carry no clear button).
    bool PressSlot(const UIHeroSkillUp& dlg, size_t slot) {
        UIHeroEatItem* cell = dlg._selectCom ? dlg._selectCom->Slot(slot) : nullptr;
        return cell && cell->_showItem && PressShown(ui, cell->_showItem->GameObject());
    }
    bool TipIs(const std::string& text) {
        return h.RunUntil([&] { return Tip() == text; }, 10);
    }

    LocalServerLogin net{h};
};

TEST_F(UIHeroSkillUpTest, TheListLeavesOutTheHeroItselfAndThoseTrainingPlacedOrOnTop) {
    UIHeroSkillUp* dlg = Show(6001);
    ASSERT_NE(dlg, nullptr);
    std::vector<int64_t> ids = Ids(*dlg);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int64_t>{72, 6002, 6006, 6007, 6008, 6009}));
    EXPECT_EQ(Entry(*dlg, 72)->showCount, 7);
    EXPECT_EQ(TextOf(dlg->_txtSkillLevel.get()), "Lv.1/4");
    EXPECT_EQ(TextOf(dlg->_txtSkillExp.get()), "50/300");
    EXPECT_FALSE(Shown(dlg->_txtTargetLv.get()));
}

TEST_F(UIHeroSkillUpTest, AnArenaHeroAsksFromTheListOnlyAndAHeroRowToggles) {
    UIHeroSkillUp* dlg = Show(6001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressRow(*dlg, 6002));
    EXPECT_EQ(Entry(*dlg, 6002)->showCount, 0);
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{6002, 1}}));
    ASSERT_TRUE(PressRow(*dlg, 6002));
    EXPECT_EQ(Entry(*dlg, 6002)->showCount, 1) << "a second tap in the list gives it back";
    EXPECT_TRUE(Selected(*dlg).empty());

    dialogs->calls.clear();
    ASSERT_TRUE(PressRow(*dlg, 6008));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts[1], "T:hero_skill_deploy");
    EXPECT_TRUE(Selected(*dlg).empty()) << "nothing before the answer";
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{6008, 1}}));
    dialogs->calls.clear();
    ASSERT_TRUE(PressSlot(*dlg, 0));
    EXPECT_EQ(Last("open2"), nullptr) << "taken back from its slot without a question";
    EXPECT_TRUE(Selected(*dlg).empty());
}

TEST_F(UIHeroSkillUpTest, OneKeyTakesPartOfAFragmentRowAndNothingMoreUntilAChangeByHand) {
    UIHeroSkillUp* dlg = Show(6001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnOneKey"));
    // 250 missing: fragments come before Blue heroes, and three of seven cover it.
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{72, 3}}));
    EXPECT_EQ(Entry(*dlg, 72)->showCount, 4);
    EXPECT_EQ(dlg->_selectCom->GetEatExp(), 300);
    EXPECT_TRUE(Shown(dlg->_txtTargetLv.get()));
    EXPECT_EQ(TextOf(dlg->_txtTargetLv.get()), "T:wc_t13");
    EXPECT_TRUE(dlg->IsClickOneKey());
    ASSERT_TRUE(ui.Click("btnOneKey"));
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{72, 3}})) << "a second press takes nothing more";
    EXPECT_EQ(Entry(*dlg, 72)->showCount, 4);

    // A change by hand lets one-key choose again: a tap on the slot gives one unit back.
    ASSERT_TRUE(PressSlot(*dlg, 0));
    EXPECT_FALSE(dlg->IsClickOneKey());
    EXPECT_EQ(Entry(*dlg, 72)->showCount, 5);
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{72, 2}}));
    ASSERT_TRUE(ui.Click("btnOneKey"));
    EXPECT_EQ(Selected(*dlg), (std::map<int64_t, int32_t>{{72, 3}}));
}

TEST_F(UIHeroSkillUpTest, AGoldHeroGoesAtOnceAndAPurpleOneAsksFirst) {
    UIHeroSkillUp* dlg = Show(6001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressRow(*dlg, 6007));
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("btnEat"));
    EXPECT_EQ(Last("open2"), nullptr);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHeroSkill") == 1U; }));
    EXPECT_EQ(net.Body("game.upgradeHeroSkill"), R"({"heroId":6001,"secondaryCards":{},"secondaryHeros":[6007]})");
    ASSERT_TRUE(net.Pump([&] { return TextOf(dlg->_txtSkillLevel.get()) == "Lv.2/4"; })) << "redrawn on the answer";
    EXPECT_TRUE(Selected(*dlg).empty());

    ASSERT_TRUE(PressRow(*dlg, 6006));
    ASSERT_TRUE(ui.Click("btnEat"));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts[1], "T:hero_skill_up_valuable_tip");
    EXPECT_EQ(net.Sent("game.upgradeHeroSkill"), 1U);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHeroSkill") == 2U; }));
    EXPECT_EQ(net.Body("game.upgradeHeroSkill", 1), R"({"heroId":6001,"secondaryCards":{},"secondaryHeros":[6006]})");
}

TEST_F(UIHeroSkillUpTest, ASkillAtTheTopRefusesOneKeyAndTheRequest) {
    UIHeroSkillUp* dlg = Show(6009);
    ASSERT_NE(dlg, nullptr);
    for (const char* button : {"btnOneKey", "btnEat"}) {
        HideTip();
        ASSERT_TRUE(ui.Click(button));
        EXPECT_TRUE(TipIs("T:fully_trained_label")) << button << ": " << Tip();
    }
    EXPECT_EQ(net.Sent("game.upgradeHeroSkill"), 0U);
}

}  // namespace
}  // namespace wendle::test
