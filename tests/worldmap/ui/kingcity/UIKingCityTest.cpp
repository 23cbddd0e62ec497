// The king-city dialog against the local server: the phase texts with their countdowns and the re-check after a
// phase end, the holder line over three all-cities replies, the jump, the buttons' dialogs, the face routine, and
// no task left behind once hidden.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UINoticeDialog.h"
#include "util/game/UtilityScene.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/kingcity/KingCityModel.h"
#include "worldmap/ui/kingcity/UIKingCity.h"
#include "worldmap/ui/kingcity/UIKingCityReward.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using T = UIKingCity;
constexpr const char* kSysCity = "game.slgSysCity";

constexpr const char* kCities = R"({"slg_sys_city": {
    "50": {"id": 50, "type": 2, "lv": 6, "coords": [250, 250], "extraData": {"name": "king_city"}}
}})";

// Each test here sets the schedule with Season before it calls Open, because the phase the dialog
// shows depends on the schedule rows and on how long ago the season started. The tests then drive
// frames through Until, Run or the server pump and read the widgets back by name.
class UIKingCityTest : public WorldMapUiTest {
protected:
    // The installed activity port is kept first so that TearDown can put it back. The season
    // helper is destroyed before the test's tables go in, so no helper from an earlier test is
    // still there when the dialog asks for one.
    void SetUp() override {
        previous = ActivityMgrPort::Current();
        ActivityMgrPort::Install(activities);
        SLGHelpMgr::DestroyInstance();
        AddTable<JCSlgSystemCity>(kCities);
        texts.texts = {{"king_city", "Crown"},
                       {"slg_map_text_50", "truce {0}"},
                       {"slg_map_text_52", "prepare {0}"},
                       {"slg_map_text_53", "battle {0}"},
                       {"slg_map_text_54", "held by {0}"},
                       {"slg_syscity_text_70", "nobody"}};
        T::RegisterClass();
        UIKingCityReward::RegisterClass();
        UINoticeDialog::RegisterClass();
        ASSERT_TRUE(server.Start("kingcity.json"));
        ASSERT_TRUE(server.LogIn());
    }
    void TearDown() override { ActivityMgrPort::Install(previous); }

    /// The schedule `rows` (entries of group 1), with the season started `ago` seconds before now.
    void Season(const std::string& rows, int64_t ago) {
        // The rows are wrapped as the entries of group 1. An open_time pair holds the start in
        // minutes after the season start, then the length in minutes: [[30,10]] runs from 1800 s
        // to 2400 s.
        AddTable<JCSlgTime>(R"({"slg_time":{"1":{)" + rows + "}}}");
        // Dropped after the table changes, so the next use of the helper starts from the new rows
        // and season start.
        SLGHelpMgr::DestroyInstance();
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, Utility::GetServerTime() - ago};
    }
    // Gives the dialog once it is shown. The result can be null when it did not appear, so callers
    // assert on it before they read anything.
    T* Open() {
        mgr->OpenUI("UIKingCity", nullptr, false);
        Until([] { return T::Instance() && T::Instance()->IsShow(); });
        return T::Instance();
    }
    // Here `n` is the total of all-cities requests so far, not the number of new ones. The pump
    // ends when exactly that many were sent and none is still waiting, so a refused request counts
    // as answered too.
    bool Answered(size_t n) {
        return server.Pump([&] {
            return server.Sent(kSysCity) == n && !GameConnector::Instance()->Network().IsWaittingMsg(kSysCity);
        });
    }
    static std::string Text(const T* dlg, const char* name) {
        eng::SceneObject* o = dlg ? Utility::FindDeepChild(dlg->GameObject(), name) : nullptr;
        return o ? TextOf(o->GetComponent<eng::Text>()) : std::string("<none>");
    }
    // The task is looked up by its target and method, so a new Action built from the same pair
    // finds the one the dialog scheduled.
    static bool Has(T* dlg, void (T::*task)()) { return Scheduler::Instance()->HasTask(Action(dlg, task)); }

    // Shared with the installed port, so Season can change the season start after SetUp has
    // installed it.
    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
    std::shared_ptr<ActivityMgrPort> previous;
    LocalServerLogin server{h};
};

// The window is 120 minutes, or 7200 s, and the season started 7200 - 3725 = 3475 s ago, which
// leaves 3725 s. The city row gives the key king_city, shown as "Crown" with its level, and the
// coordinates 250,250.
TEST_F(UIKingCityTest, TheBattleCountsDownToItsEndAndTheCityRowFillsNameAndPosition) {
    // A two-hour battle window with 3725 s left.
    Season(R"("1":{"id":1,"group":1,"type":11,"open_time":[[0,120]]})", 7200 - 3725);
    T* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->Model(), nullptr);
    EXPECT_EQ(dlg->Model(), dlg->GetComponent<KingCityModel>());
    EXPECT_EQ(dlg->TimeState(), "slg_map_text_53");
    // Gives the countdown time to write its first text.
    Run(0.1);
    EXPECT_EQ(Text(dlg, "txtTime"), "battle " + Utility::ToDHM(3725));
    EXPECT_TRUE(Has(dlg, &T::OnTimeUpdate));
    EXPECT_EQ(Text(dlg, "txtName"), "CrownLv.6");
    EXPECT_EQ(Text(dlg, "txtPosition"), "250,250");
}

TEST_F(UIKingCityTest, PreparationCountsToItsEnd) {
    // Ten minutes are 600 s. With 60 s gone, 540 s remain.
    Season(R"("1":{"id":1,"group":1,"type":10,"open_time":[[0,10]]})", 60);
    T* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    Run(0.1);
    EXPECT_EQ(Text(dlg, "txtTime"), "prepare " + Utility::ToDHM(540));
}

// Two tasks take turns here: OnTimeUpdate runs while there is an end to count to, and
// RefreshTimeState waits after a phase end to look at the schedule again. The first window ends at
// 600 s and the season is 599 s old; the second opens at 1800 s, so the truce has about twenty
// minutes to count.
TEST_F(UIKingCityTest, AtTheBattlesEndTheTimeIsEmptyAndTheTruceShowsAfterTheRecheck) {
    // The battle ends one second from now; a king preparation follows twenty minutes after the season start.
    Season(R"("1":{"id":1,"group":1,"type":11,"open_time":[[0,10]]},
              "2":{"id":2,"group":1,"type":10,"open_time":[[30,10]]})",
           599);
    T* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TimeState(), "slg_map_text_53");
    Until([dlg] { return !Has(dlg, &T::OnTimeUpdate); });
    // Until the re-check the dialog keeps the text of the old phase and fills its placeholder with
    // nothing.
    EXPECT_EQ(Text(dlg, "txtTime"), "battle ");
    EXPECT_TRUE(Has(dlg, &T::RefreshTimeState));
    // A running countdown shows that the re-check has happened and found a new end.
    Until([dlg] { return Has(dlg, &T::OnTimeUpdate); });
    EXPECT_EQ(dlg->TimeState(), "slg_map_text_50");
    // A little over a second, so that the new countdown has written its text.
    Run(1.1);
    const std::string truce = Text(dlg, "txtTime");
    // Just the prefix and a non-empty rest are compared, because the time spent waiting for the
    // phase end makes the exact remainder vary.
    EXPECT_EQ(truce.rfind("truce ", 0), 0u) << truce;
    EXPECT_GT(truce.size(), std::string("truce ").size()) << "counting to the preparation";
}

TEST_F(UIKingCityTest, ATruceWithoutALaterKingPhaseShowsAnEmptyTimeAndHidingLeavesNoTask) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    T* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TimeState(), "slg_map_text_50");
    // Zero stands for no end to count to, so the dialog schedules the re-check instead of a
    // countdown.
    EXPECT_EQ(dlg->StateEndTime(), 0);
    Until([dlg] { return Has(dlg, &T::RefreshTimeState); });
    EXPECT_EQ(Text(dlg, "txtTime"), "truce ");
    EXPECT_FALSE(Has(dlg, &T::OnTimeUpdate));
    // Disposed during the 1.5 s wait: neither task stays behind.
    dlg->Dispose();
    // One frame lets the disposal take effect before the instance and the tasks are looked at.
    h.Frame();
    EXPECT_EQ(T::Instance(), nullptr);
    EXPECT_FALSE(Has(dlg, &T::RefreshTimeState));
    EXPECT_FALSE(Has(dlg, &T::OnTimeUpdate));
    // Longer than the 1.5 s wait, so a re-check left behind would have run by now, and the dialog
    // must still be gone.
    Run(2);
    EXPECT_EQ(T::Instance(), nullptr);
}

// The scenario answers by turn: the first reply comes from opening the dialog, and the three
// others are asked for through the helper. Another all-cities request in between would shift the
// turns and break the exact counts given to Answered.
TEST_F(UIKingCityTest, TheOfficerLineNamesTheHolderKeepsItOverAReplyWithoutAlliancesAndElseShowsNobody) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    T* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    // The expected line is built from the service name of 3 and the filled holder text, both
    // inside one colour tag.
    const std::string held = "<color=#ffe484>" + SlgMapTileMgr::GetServiceInfoName(3) + "held by North</color>";
    EXPECT_EQ(Text(dlg, "txtOfficer"), held);
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();  // a reply without alliances keeps the last data
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Text(dlg, "txtOfficer"), held);
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();  // the king city is not held
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(Text(dlg, "txtOfficer"), "<color=#ffe484>nobody</color>");
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();  // a refusal changes nothing
    ASSERT_TRUE(Answered(4));
    EXPECT_EQ(Text(dlg, "txtOfficer"), "<color=#ffe484>nobody</color>");
}

TEST_F(UIKingCityTest, JumpMovesTheCameraToTheKingCityAndClosesTheDialog) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    // The jump moves the map camera, so a bound map has to be there before the button is tapped.
    ASSERT_NE(InstantiateBoundSlgMap(), nullptr);
    T* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    ASSERT_TRUE(ui.Click("UIKingCity/btnJump"));
    const eng::Vector2Int look = SlgMapTileMgr::Instance()->CameraLookPos();
    // The sum of both offsets may be at most 1, so the camera may look at the king city's cell or
    // at a direct neighbour, but not at a diagonal one.
    EXPECT_LE(std::abs(look.x - 250) + std::abs(look.y - 250), 1) << look.x << "," << look.y;
    EXPECT_EQ(T::Instance(), nullptr);
    EXPECT_FALSE(Has(dlg, &T::OnTimeUpdate));
}

TEST_F(UIKingCityTest, TheButtonsOpenTheRulesNoticeAndTheRewardsWithoutTheirRulesButton) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    T* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    ASSERT_TRUE(ui.Click("UIKingCity/btnAward"));
    Until([] { return UIKingCityReward::Instance() && UIKingCityReward::Instance()->IsShow(); });
    ASSERT_NE(UIKingCityReward::Instance(), nullptr);
    eng::SceneObject* rule = Utility::FindDeepChild(UIKingCityReward::Instance()->GameObject(), "btnRule");
    // Passes when the button is hidden and also when the layout has none. The pop-up's test of its
    // rules button expects the opposite from the same rewards dialog.
    EXPECT_FALSE(rule && rule->ActiveSelf());
    // The rewards are closed, and a frame is run, before the second button is tapped.
    UIKingCityReward::Instance()->Dispose();
    h.Frame();
    ASSERT_TRUE(ui.Click("UIKingCity/btnRule"));
    Until([this] { return mgr->Get<UINoticeDialog>() && mgr->Get<UINoticeDialog>()->IsShow(); });
    UINoticeDialog* notice = mgr->Get<UINoticeDialog>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->_showParam);
    // Neither key has an entry in `texts`, and the expected text is the key itself behind "T:".
    EXPECT_EQ(notice->_showParam->title, "T:slg_syscity_text_87");
    EXPECT_EQ(notice->_showParam->desc, "T:slg_syscity_text_88");
}

TEST_F(UIKingCityTest, TheFaceRoutineEndsOneFrameAfterTheDialogExists) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    auto done = std::make_shared<bool>(false);
    // The flag is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures live in the lambda object, which the frame does not keep alive.
    auto body = [](std::shared_ptr<bool> flag) -> eng::Routine {
        co_await T::ShowFace();
        *flag = true;
    };
    eng::RoutineHandle handle;
    Scheduler::Instance()->StartCoroutine(body(done), handle);
    Until([done] { return *done; });
    EXPECT_TRUE(*done);
    EXPECT_NE(T::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
