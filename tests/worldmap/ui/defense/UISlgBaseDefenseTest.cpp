// The base defence against the local server: the hit points, their bar and stage, the formation's cells and power,
// an empty slot, and the lock switch with its confirmation.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/defense/DefenseFixture.h"
#include "worldmap/ui/march/UIHeroItem.h"

namespace wendle::test {
namespace {

// Checks the base defence against the city state and garrison formation that the local server
// reports. OpenDefense waits for the city's hit points, so later checks do not race with that
// reply, and Cells and Score give the shown heroes and the power to expect. Some tests change the
// city, hero or player data behind the dialog and redraw it with SetInfo. Others press its buttons
// and follow the requests sent. The data lives in singletons that the dialog reads as well, which
// is how a change made in a test reaches it.
class UISlgBaseDefenseTest : public DefenseTest {
protected:
    /// The dialog once the city's state has come back.
    UISlgBaseDefense* OpenDefense() {
        UISlgBaseDefense* dlg = Open<UISlgBaseDefense>();
        // The text reads 800/1000 only once the reply has been taken in. If that never happens the
        // failure is recorded but the dialog is still returned, so the caller's null check passes
        // and its remaining checks run as well.
        if (dlg && !net.Pump([&] { return Text(dlg->_txtHP.get()) == "800/1000"; })) {
            ADD_FAILURE() << "no city state; shows " << Text(dlg->_txtHP.get());
        }
        return dlg;
    }
    // The id must belong to a hero the player owns, since the result is dereferenced at once.
    static int64_t Score(int64_t id) { return HeroMgr::Instance()->GetHeroData(id)->Score(); }
    /// The hero ids the three cells show, 0 for a hidden cell.
    static std::vector<int64_t> Cells(const UISlgBaseDefense& dlg) {
        std::vector<int64_t> out;
        for (const auto& cell : dlg.HeroItems()) {
            // A cell that is shown but has no data counts as 0 too.
            out.push_back(Shown(cell.get()) && cell->Data() ? cell->Data()->id : 0);
        }
        return out;
    }
};

TEST_F(UISlgBaseDefenseTest, TheHitPointsFillTheBarAndChooseTheColouredStage) {
    UISlgBaseDefense* dlg = OpenDefense();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetLayer(), &CUILayer::SUB_WINDOW);
    EXPECT_EQ(net.Sent("game.slgState"), 1u) << "asked on showing";
    struct Case {
        int32_t hp;
        const char* text;
        float fill;
        const char* colour;
        const char* key;
    };
    // The cases run on one open dialog and go from 800 down to 240 and up to 1000, so the colour
    // and the stage text have to change in both directions. At 240 of 1000, for example, the bar
    // fills to 0.24 and the text of slg_defend_07 shows in #ff0d0d.
    for (const Case& c : {Case{800, "800/1000", 0.8F, "#fa61bb", "slg_defend_06"},
                          Case{240, "240/1000", 0.24F, "#ff0d0d", "slg_defend_07"},
                          Case{1000, "1000/1000", 1.0F, "#5dff87", "slg_defend_05"}}) {
        SCOPED_TRACE(c.hp);
        // The change is made on a local copy and written back through the setter. Only hp differs,
        // so the maximum stays 1000 in each case.
        CityInfo city = SlgCityInfoManager::Instance()->GetSelfCityInfo();
        city.hp = c.hp;
        SlgCityInfoManager::Instance()->SetSelfCityInfo(city);
        dlg->SetInfo();
        EXPECT_EQ(Text(dlg->_txtHP.get()), c.text);
        EXPECT_FLOAT_EQ(dlg->_imgHP->fillAmount(), c.fill);
        EXPECT_EQ(Text(dlg->_txtHpStage.get()),
                  std::string("<color=") + c.colour + ">" + Localization::GetText(c.key) + "</color>");
    }
}

TEST_F(UISlgBaseDefenseTest, TheFormationFillsTheCellsInSlotOrderAndSumsTheirScores) {
    UISlgBaseDefense* dlg = OpenDefense();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Cells(*dlg), (std::vector<int64_t>{71, 74, 75}));
    const int64_t tank = Score(71);
    const int64_t infantry = Score(74);
    const int64_t aircraft = Score(75);
    // With a power of 0 the sums with and without the aircraft hero would be equal, and the last
    // check of this test would prove nothing.
    ASSERT_GT(aircraft, 0);
    EXPECT_EQ(Text(dlg->_txtHeroFightNum.get()), std::to_string(tank + infantry + aircraft));
    EXPECT_EQ(Text(dlg->HeroItems()[0]->_txtFight.get()), std::to_string(tank)) << "the cells show their power";
    EXPECT_FALSE(Shown(dlg->_imgGou.get()));

    // The aircraft hero joins a team and leaves the formation: with no other free aircraft hero the third slot reads
    // 0, and its cell hides and adds nothing.
    HeroMgr::Instance()->GetHeroData(75)->SvrData()->team_id = 7;
    // The 0 holds the third place in the list, so heroes 71 and 74 stay in the first two cells.
    SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(SlgMapTileMgr::SLG_GarrisonForm)->i64Values =
        std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{71, 74, 0});
    dlg->SetInfo();
    EXPECT_EQ(Cells(*dlg), (std::vector<int64_t>{71, 74, 0}));
    EXPECT_EQ(Text(dlg->_txtHeroFightNum.get()), std::to_string(tank + infantry));
}

TEST_F(UISlgBaseDefenseTest, LockingAsksFirstAndUnlockingSendsAtOnceTheTickFollowingTheServer) {
    UISlgBaseDefense* dlg = OpenDefense();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UISlgBaseDefense/btnState"));
    ASSERT_TRUE(Until([&] { return SlgDialogShown(); }));
    EXPECT_EQ(Text(UIPopupSlgDialog::Instance()->txtDesc), Localization::GetText("slg_defend_02"));
    ASSERT_TRUE(ui.Click("UIPopupSlgDialog/btn0"));  // cancel
    // Half a second passes before counting, so that a request sent late would still be noticed.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.slgGarrisonSetup"), 0u) << "cancel sends nothing";
    EXPECT_FALSE(dlg->SelectHeroLock());

    // Once the old confirmation is gone, the wait after the next click can only be met by a new
    // one.
    ASSERT_TRUE(Until([&] { return !SlgDialogShown(); }));
    h.Frame();
    ASSERT_TRUE(ui.Click("UISlgBaseDefense/btnState"));
    ASSERT_TRUE(Until([&] { return SlgDialogShown(); }));
    // The server answers the first set-up after 300 ms, so the dialog is seen between request and reply.
    ASSERT_TRUE(ui.Click("UIPopupSlgDialog/btn1"));  // OK
    ASSERT_TRUE(WaitSent("game.slgGarrisonSetup", 1));
    // The request carries the state asked for, 1, together with the unchanged formation, so
    // switching the lock leaves the heroes as they are.
    EXPECT_EQ(net.Body("game.slgGarrisonSetup"), R"({"hero_ids":[71,74,75],"lock_hero":1,"soldier":null})");
    EXPECT_FALSE(Shown(dlg->_imgGou.get())) << "nothing changes before the reply";
    ASSERT_TRUE(net.Pump([&] { return Shown(dlg->_imgGou.get()); })) << "the server's success shows the tick";
    EXPECT_TRUE(dlg->SelectHeroLock());

    // Without this wait, the confirmation still closing after the OK could be taken for one raised
    // by the unlocking.
    ASSERT_TRUE(Until([&] { return !SlgDialogShown(); }));
    h.Frame();
    ASSERT_TRUE(ui.Click("UISlgBaseDefense/btnState"));
    ASSERT_TRUE(WaitSent("game.slgGarrisonSetup", 2));
    EXPECT_FALSE(SlgDialogShown()) << "unlocking asks nothing";
    // Requests are counted from 0, so index 1 is the second set-up, the one that unlocks.
    EXPECT_EQ(net.Body("game.slgGarrisonSetup", 1), R"({"hero_ids":[71,74,75],"lock_hero":0,"soldier":null})");
    ASSERT_TRUE(net.Pump([&] { return !Shown(dlg->_imgGou.get()); }));
}

TEST_F(UISlgBaseDefenseTest, TheChooseButtonOpensTheEditorAndCloseDisposes) {
    UISlgBaseDefense* dlg = OpenDefense();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UISlgBaseDefense/btnChooseHero"));
    // The editor must be both known to the manager and shown; existing alone is not enough.
    ASSERT_TRUE(
        Until([&] { return mgr->Get<UISlgChooseHeroDefense>() && mgr->Get<UISlgChooseHeroDefense>()->IsShow(); }));
    // The editor goes first, and a frame runs, so that only the base defence is left when its own
    // close button is pressed.
    mgr->Get<UISlgChooseHeroDefense>()->Dispose();
    h.Frame();
    ASSERT_TRUE(ui.Click("UISlgBaseDefense/btnClose"));
    EXPECT_TRUE(Until([&] { return mgr->Get<UISlgBaseDefense>() == nullptr; }));
}

}  // namespace
}  // namespace wendle::test
