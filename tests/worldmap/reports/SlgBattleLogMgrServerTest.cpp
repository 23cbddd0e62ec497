// The report list against the local server: the merge by kind that only appends, the lists in
// arrival and id order, the last scout, the red dots, content, reward and delete replies, and no
// list request outside the season's fighting phases.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/RedDotMgr.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIScreenLock.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/reports/ReportTestSupport.h"
#include "worldmap/reports/SlgBattleLogDetailData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"

namespace wendle::test {
namespace {

using Kind = ESlgBattleLogType;

class SlgBattleLogMgrServerTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        SlgBattleLogMgr::DestroyInstance();
        mgr = SlgBattleLogMgr::Instance();
        ASSERT_TRUE(server.Start("slgreports.json"));
        // The reports start with the world map's login step, which runs while the map's feature is open.
        FunctionMgrPort::Install(features);
        server.Plug<SLGMainMgr>();
    }
    void TearDown() override {
        FunctionMgrPort::Install(nullptr);
        SlgBattleLogMgr::DestroyInstance();
        ReportFixture::TearDown();
    }
    void LogInAndList() {
        ASSERT_TRUE(server.LogIn());
        ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLogs>() == 1; }));
        ASSERT_EQ(mgr->Count(), 6u);
    }
    std::vector<int64_t> Ids(const std::vector<int32_t>& indices) const {
        std::vector<int64_t> ids;
        for (int32_t idx : indices) {
            ids.push_back(mgr->GetReport(idx) ? mgr->GetReport(idx)->UUID() : -1);
        }
        return ids;
    }
    /// Pumps past the request time-out of `command`, with the network waits kept short.
    bool TimedOut(const char* command) {
        return eng::test::PumpUntil(
            h, [&] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }, 1200, 0.001);
    }
    static int32_t Dot(const char* key) {
        return RedDotMgr::Instance()->GetCountFromType(SlgBattleLogMgr::kReportFuncId, key);
    }

    class MapFeature final : public FunctionMgrPort {
    public:
        bool IsFuncUnlock(int32_t funcID, bool) override { return funcID == SLGMainMgr::kSlgFunc; }
    };
    std::shared_ptr<MapFeature> features = std::make_shared<MapFeature>();
    LocalServerLogin server{h};
    EventTap<CEvent::AllBattleLogs, CEvent::AllBattleLog, CEvent::GetRewardBattleLog> tap;
    SlgBattleLogMgr* mgr = nullptr;
};

TEST_F(SlgBattleLogMgrServerTest, TheLoginMergesTheHeadersByKindAndTheListsComeInArrivalAndIdOrder) {
    LogInAndList();
    // Index order is arrival order; the same id of two kinds is kept twice.
    EXPECT_EQ(Ids({0, 1, 2, 3, 4, 5}), (std::vector<int64_t>{77, 78, 79, 81, 77, 90}));
    EXPECT_EQ(mgr->GetReport(4)->LogType(), Kind::Scout);
    EXPECT_EQ(mgr->GetReport(6), nullptr);
    EXPECT_EQ(mgr->GetReport(-1), nullptr);
    EXPECT_EQ(mgr->GetReportsData(Kind::Battle), (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(mgr->GetReportsData(Kind::Scout), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(mgr->GetReportsData(Kind::Collect), (std::vector<int32_t>{1}));
    const std::vector<int64_t> highestFirst{90, 81, 79, 77, 77};
    EXPECT_EQ(Ids(mgr->GetReportsData({Kind::Battle, Kind::Scout})), highestFirst);
    EXPECT_EQ(Ids(mgr->GetReportsData({Kind::Scout, Kind::Battle})), highestFirst);
    // Equal ids keep the joined order.
    EXPECT_EQ(mgr->GetReportsData({Kind::Battle, Kind::Scout}), (std::vector<int32_t>{5, 3, 2, 0, 4}));
    EXPECT_EQ(mgr->GetReportsData({Kind::Scout, Kind::Battle}), (std::vector<int32_t>{5, 3, 2, 4, 0}));

    // The newer scout of target 500 was received, so the one the player sent counts.
    int32_t idx = 7;
    EXPECT_EQ(mgr->GetLastScoutTime(500, idx), 3000);
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(mgr->GetLastScoutTime(2002, idx), 0);
    EXPECT_EQ(idx, -1);

    EXPECT_EQ(Dot("Battle"), 1);
    EXPECT_EQ(Dot("Scout"), 1);
    EXPECT_EQ(Dot("Collect"), 1);
    mgr->SetReadFlag(1);
    EXPECT_EQ(eng::LocalSettings::Get().GetString("Slg_Collect_Read_1001_78"), "2000");
    EXPECT_EQ(Dot("Collect"), 0);

    // A red-dot flag of the report function asks again: known ids add nothing and keep their flags.
    CEventManager::FireEvent(EventSender{}, CEvent::RedDotNetRefresh(SlgBattleLogMgr::kReportFuncId - 1));
    CEventManager::FireEvent(EventSender{}, CEvent::RedDotNetRefresh(SlgBattleLogMgr::kReportFuncId));
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLogs>() == 2; }));
    EXPECT_EQ(server.Sent("game.slgReports"), 2u);
    ASSERT_EQ(mgr->Count(), 7u);
    EXPECT_EQ(mgr->GetReport(6)->UUID(), 95);
    EXPECT_TRUE(mgr->GetReport(0)->IsAtker());
    EXPECT_FALSE(mgr->GetReport(0)->IsGotReward());
    EXPECT_EQ(Dot("Collect"), 0);

    // A refused list changes nothing and fires nothing; an empty one still refreshes and fires.
    mgr->ReqAllBattleLogList();
    mgr->ReqAllBattleLog(77);  // its reply comes after the refusal
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLog>() == 1; }));
    EXPECT_EQ(tap.Count<CEvent::AllBattleLogs>(), 2u);
    mgr->ReqAllBattleLogList();
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLogs>() == 3; }));
    EXPECT_EQ(mgr->Count(), 7u);
}

TEST_F(SlgBattleLogMgrServerTest, ContentMarksItsReportReadAndAnUnknownReportIsLoggedAndDropped) {
    LogInAndList();
    eng::test::LogCapture log;
    mgr->ReqAllBattleLog(77);
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLog>() == 1; }));
    EXPECT_EQ(server.Body("game.slgReport"), R"({"id":77})");
    const auto battle = mgr->GetReport(0);
    ASSERT_TRUE(battle->LogDetail());
    EXPECT_EQ(battle->Pos(), 4321);
    EXPECT_TRUE(battle->IsDead());
    EXPECT_EQ(eng::LocalSettings::Get().GetString("Slg_Report_Read_1001_77"), "1");
    EXPECT_EQ(mgr->GetReport(4)->LogDetail(), nullptr);  // the scout of the same id is another report
    EXPECT_EQ(Dot("Battle"), 1);                         // read, but its reward is not claimed

    mgr->ReqAllBattleLog(555);
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLog>() == 2; }));
    EXPECT_TRUE(log.Contains("Battle Report Insert Error:555"));

    mgr->ReqAllBattleLog(77);  // refused
    mgr->ReqAllBattleLogList();
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLogs>() == 2; }));
    EXPECT_EQ(tap.Count<CEvent::AllBattleLog>(), 2u);
}

TEST_F(SlgBattleLogMgrServerTest, EachKindOfContentFromTheServerGivesItsSectionsAndADroppedOneFiresNothing) {
    LogInAndList();
    for (int64_t id : {77, 555, 77}) {  // the battle, an unknown report and a refusal
        const size_t sent = server.Sent("game.slgReport");
        mgr->ReqAllBattleLog(id);
        ASSERT_TRUE(server.Pump([&] {
            return server.Sent("game.slgReport") == sent + 1 &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("game.slgReport");
        }));
    }
    const auto sections = [&](int32_t index) {
        std::vector<std::string> names;
        const auto report = mgr->GetReport(index);
        if (report && report->LogDetail()) {
            for (const auto& section : report->LogDetail()->ShowInfos()) {
                names.push_back(section->ClassName);
            }
        }
        return names;
    };
    EXPECT_EQ(sections(0),
              (std::vector<std::string>{"SlgReportTitleData", "SlgReportRewardData", "SlgReportPlunderResData",
                                        "SlgReportOverviewData", "SlgReportHeroData", "SlgReportUnitData",
                                        "SlgReportBuffData", "SlgReportKillData"}));

    struct Case {
        int64_t id;
        int32_t index;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {79, 2, {"SlgReportTitleData", "SlgReportScoutResData", "SlgReportEnemyHeroData", "SlgReportTipData"}},
        {81, 3, {"SlgReportTitleData", "SlgScoutTipData"}},
        {78, 1, {"SlgReportTitleData", "SlgReportResData"}},
        {90, 5, {"SlgReportTitleData", "SlgReportPlunderResData", "SlgReportOverviewData", "SlgReportKillData"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const size_t fired = tap.Count<CEvent::AllBattleLog>();
        mgr->ReqAllBattleLog(c.id);
        ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLog>() == fired + 1; }));
        EXPECT_EQ(sections(c.index), c.names);
    }
    // The defender's loss reads as what was taken from it.
    const auto lost =
        std::dynamic_pointer_cast<SlgReportPlunderResData>(mgr->GetReport(5)->LogDetail()->ShowInfos().at(1));
    ASSERT_TRUE(lost);
    const auto res = lost->Res();
    ASSERT_EQ(res.size(), 2u);
    EXPECT_EQ(res[0].number, -1000);
    EXPECT_EQ(res[1].number, -400);

    // No answer: the request times out and nothing fires.
    const size_t fired = tap.Count<CEvent::AllBattleLog>();
    mgr->ReqAllBattleLog(77);
    ASSERT_TRUE(GameConnector::Instance()->Network().IsWaittingMsg("game.slgReport"));
    ASSERT_TRUE(TimedOut("game.slgReport"));
    EXPECT_EQ(tap.Count<CEvent::AllBattleLog>(), fired);
}

TEST_F(SlgBattleLogMgrServerTest, AReportRedDotPushAsksForTheListAndDroppedRequestsFireNothing) {
    RedDotMgr::InstallPort();  // server notices reach the badges, which announce them
    LogInAndList();
    mgr->ReqDeleteLog({79});
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLogs>() == 2; }));
    // The second delete's reply asks for the list (refused), and a red-dot push of the report
    // function that follows it asks once more (an empty list: it fires).
    mgr->ReqDeleteLog({81});
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLogs>() == 3; }));
    EXPECT_EQ(server.Sent("game.slgReports"), 4u);

    struct Case {
        const char* command;
        std::function<void()> send;
    };
    const std::vector<Case> cases = {
        {"game.slgReportDel", [&] { mgr->ReqDeleteLog({77}); }},
        {"game.slgReports", [&] { mgr->ReqAllBattleLogList(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const size_t lists = tap.Count<CEvent::AllBattleLogs>();
        c.send();
        ASSERT_TRUE(GameConnector::Instance()->Network().IsWaittingMsg(c.command));
        ASSERT_TRUE(TimedOut(c.command));
        EXPECT_EQ(tap.Count<CEvent::AllBattleLogs>(), lists);
    }
    // The list before the drop was empty: the last list the server sent is kept.
    EXPECT_EQ(mgr->Count(), 7u);
}

TEST_F(SlgBattleLogMgrServerTest, ARewardClaimLocksTheScreenUntilItsReplyAndIdZeroClaimsEveryReport) {
    LogInAndList();
    mgr->SetReadFlag(0);
    mgr->SetReadFlag(5);  // claimed already
    EXPECT_EQ(Dot("Battle"), 1);
    mgr->ReqGetRewardLog(77);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::GetRewardBattleLog>() == 1; }));
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_EQ(tap.Of<CEvent::GetRewardBattleLog>()[0].id, 77);
    EXPECT_TRUE(mgr->GetReport(0)->IsGotReward());
    EXPECT_FALSE(mgr->GetReport(4)->IsGotReward());  // only the first record of the id
    EXPECT_EQ(Dot("Battle"), 0);

    mgr->ReqGetRewardLog(0);
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::GetRewardBattleLog>() == 2; }));
    EXPECT_EQ(server.Body("game.slgReceiveReport", 1), R"({"id":0})");
    for (int32_t i = 0; i < 6; ++i) {
        const auto report = mgr->GetReport(i);
        EXPECT_EQ(report->IsGotReward(), report->IsHaveReward()) << i;
    }

    // A refusal still takes the lock away and claims nothing.
    mgr->ReqGetRewardLog(90);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(server.Pump([&] { return !UIScreenLock::IsLocked(); }));
    EXPECT_EQ(tap.Count<CEvent::GetRewardBattleLog>(), 2u);
}

TEST_F(SlgBattleLogMgrServerTest, ADeletedReportLeavesTheListsAndTheDotsAndKeepsItsIndex) {
    LogInAndList();
    mgr->SetReadFlag(1);  // the gathering is read: only the scouts and battles keep dots
    mgr->SetReadFlag(3);
    mgr->SetReadFlag(4);
    EXPECT_EQ(Dot("Scout"), 1);
    mgr->ReqDeleteLog({79});
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLogs>() == 2; }));
    EXPECT_EQ(server.Body("game.slgReportDel"), R"({"ids":[79]})");
    EXPECT_EQ(mgr->GetReport(2), nullptr);
    EXPECT_EQ(mgr->GetReport(3)->UUID(), 81);
    EXPECT_EQ(mgr->GetReportsData(Kind::Scout), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(Dot("Scout"), 0);
    int32_t idx = 0;
    EXPECT_EQ(mgr->GetLastScoutTime(500, idx), 0);
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(mgr->Count(), 7u);  // the list asked again after the delete added report 95
}

TEST_F(SlgBattleLogMgrServerTest, OutsideTheFightingPhasesNeitherTheLoginNorARedDotFlagAsksForTheList) {
    activities->open = false;
    ASSERT_TRUE(server.LogIn());
    CEventManager::FireEvent(EventSender{}, CEvent::RedDotNetRefresh(SlgBattleLogMgr::kReportFuncId));
    // A request sent afterwards answers after any list request would have.
    mgr->ReqAllBattleLog(77);
    ASSERT_TRUE(server.Pump([&] { return tap.Count<CEvent::AllBattleLog>() == 1; }));
    EXPECT_EQ(server.Sent("game.slgReports"), 0u);
    EXPECT_EQ(tap.Count<CEvent::AllBattleLogs>(), 0u);
    EXPECT_EQ(mgr->Count(), 0u);
}

}  // namespace
}  // namespace wendle::test
