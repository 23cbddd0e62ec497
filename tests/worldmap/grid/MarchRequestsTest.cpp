// The march requests against the local server: the season guard, the march's fields and its
// replies, the rally list with its red dot, the other requests' texts and events, the map search
// and the march queue that the next own state fills.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/RedDotMgr.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/WorldMapServerFixture.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::SlgStateSuccess, CEvent::SlgAssembleSuccess, CEvent::SlgMarchSuccess,
                     CEvent::SlgGarrisonSetupSuccess, CEvent::SlgMapSearch, CEvent::UpdateMarchQueue>;

// The battle phase runs from minute 60 to minute 180 of the season.
constexpr const char* kSchedule = R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":2,"open_time":[[60,120]]}}}})";

// The server answers a command by turns, counted from the start of the test, so a request's place
// in a test decides its reply; the rally list, for one, comes filled, then empty, then refused.
class MarchRequestsTest : public WorldMapServerFixture {
protected:
    void SetUp() override {
        EnterOpenSeason();
        AddJsonTable<JCSlgTime>(kSchedule);
        AddJsonTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":2}})");
        FunctionMgrPort::Install(feature);
        ASSERT_TRUE(net.Start("worldmarch.json"));
        net.Plug<SLGMainMgr>();
        ASSERT_TRUE(net.LogIn());
        // The season's start is set to 3601 s ago, one second past minute 60, so the battle phase
        // has just begun; InBattle(false) sets it 60 s ago, which is minute 1 and too early to
        // march.
        InBattle(true);
        // The tap comes before the wait, so the counts in the tests begin with one own state and
        // one rally list already in.
        tap = std::make_unique<Tap>();
        // The tile manager asks for the rallies together with the own state.
        ASSERT_TRUE(AwaitOwnState(MapCells::Painted, [&] { return tap->Count<CEvent::SlgAssembleSuccess>() == 1; }));
    }
    void TearDown() override {
        tap.reset();
        // The port is shared beyond the fixture, so the test's object is taken out again.
        FunctionMgrPort::Install(nullptr);
        WorldMapServerFixture::TearDown();
    }
    /// Puts the season's clock inside or before its battle phase.
    void InBattle(bool inside) { activities->season->startTime = Utility::GetServerTime() - (inside ? 3601 : 60); }
    static size_t Shown(const std::string& key) {
        const std::string text = Localization::GetText(key);
        size_t n = 0;
        for (const auto& item : PopupMessages()) {
            n += item.first == text ? 1 : 0;
        }
        return n;
    }
    static int32_t RallyDot() { return RedDotMgr::Instance()->GetCountFromType(500000, "SlgJJWarning_500001"); }
    // The last four fields, from tipStr on, are set so that the compared body shows they are not
    // sent; marchDelayTime and assembleMarchLineId are left alone and go out as 0.
    static SlgReqMarchData Creep() {
        SlgReqMarchData data;
        data.hero_ids = {501, 502};
        data.player_id = 10001;
        data.point = std::make_shared<Pos>(Pos{260, 250});
        auto tanks = std::make_shared<Soldier>();
        tanks->type = 1;
        tanks->number = 30;
        data.soldier = {tanks};
        data.target_id = 7;
        data.marchType = static_cast<int32_t>(PathType::Monster);
        data.targetType = 4;
        data.targetSubType = 1201;
        data.mult = 2;
        data.tipStr = "stays on the client";
        data.soldierMaxNum = 99;
        data.recommendNum = 5;
        data.inKingArea = true;
        return data;
    }

    class MapFeature final : public FunctionMgrPort {
    public:
        // The map is the one feature that is open; for other ids the gate stays shut.
        bool IsFuncUnlock(int32_t funcID, bool) override { return funcID == SLGMainMgr::kSlgFunc; }
    };

    EchoTexts texts{"", " {0}"};  // the key and its first argument
    std::shared_ptr<MapFeature> feature = std::make_shared<MapFeature>();
    std::unique_ptr<Tap> tap;
};

TEST_F(MarchRequestsTest, TheRallyListSetsTheRedDotAndAnEmptyListLeavesIt) {
    ASSERT_EQ(map->MAssembleDatas().size(), 1u);
    EXPECT_TRUE(map->MAssembleDatas().count(900));
    EXPECT_EQ(RallyDot(), 1);
    ASSERT_TRUE(map->GetSlgPlayerInfo(44));
    EXPECT_EQ(map->GetSlgPlayerInfo(44)->name, "Lead");

    map->MsgReqSlgAssemble();  // no rally now
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgAssembleSuccess>() == 2; }));
    EXPECT_TRUE(map->MAssembleDatas().empty());
    EXPECT_EQ(RallyDot(), 1) << "only the rally dialog clears it";
    map->ClearEarlyJiJieRed();
    EXPECT_EQ(RallyDot(), 0);

    map->MsgReqSlgAssemble();  // refused
    ASSERT_TRUE(net.Pump([&] { return Shown("请求集结信息失败") == 1; }));
    // The count stays at 2, SetUp's list and the empty one: a refusal shows its text and fires no
    // event.
    EXPECT_EQ(tap->Count<CEvent::SlgAssembleSuccess>(), 2u);

    entered->entered = false;
    map->MsgReqSlgAssemble();
    // The three requests are SetUp's, the empty one and the refused one; the fourth call ends
    // before it sends.
    EXPECT_EQ(net.Sent("union.slgAssemble"), 3u) << "nothing is asked while the map is hidden";
}

TEST_F(MarchRequestsTest, AMarchCarriesItsFieldsInOrderAndItsRepliesShowTheirTexts) {
    InBattle(false);
    map->MsgReqSlgMarch(Creep());
    // The guard works on the client: the text is there without pumping the network, and no march
    // request is waiting.
    EXPECT_EQ(Shown("slg_map_text_69"), 1u);
    EXPECT_FALSE(GameConnector::Instance()->Network().IsWaittingMsg("game.slgMarch"));

    InBattle(true);
    map->MsgReqSlgMarch(Creep());
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgMarchSuccess>() == 1; }));
    // The order of the fields is part of what is compared, even inside a soldier, where the number
    // comes before the type although Creep sets the type first.
    EXPECT_EQ(net.Body("game.slgMarch"),
              R"({"hero_ids":[501,502],"player_id":10001,"point":{"x":260,"y":250},"soldier":[{"number":30,"type":1}],)"
              R"("target_id":7,"marchType":5,"targetType":4,"marchDelayTime":0,"assembleMarchLineId":0,)"
              R"("targetSubType":1201,"mult":2})");
    // The push after the march asks for the own state, which now holds the march and its queue.
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgStateSuccess>() == 2; }));
    EXPECT_EQ(net.Sent("union.slgAssemble"), 1u) << "the rally dialog is closed";
    ASSERT_EQ(MarchQueueMgr::Instance()->AllMarchQueueDatas().size(), 4u) << "2 plain, the pass, the locked VIP";
    // Four slots exist, but the march just sent is the sole active one.
    const auto slots = MarchQueueMgr::Instance()->GetActiveMarchQueue(true);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->Type(), EMarchQueueType::MarchingLine);
    EXPECT_EQ(slots[0]->Title(), Localization::GetText("ui_slg_queue_5"));
    EXPECT_EQ(slots[0]->JumpPos(), (eng::Vector2Int{260, 250}));
    // The march's own record is the source of the expected time: of 30 s in all, what is left is
    // its arrival less the server's clock.
    const PathInfo out = SlgPathInfoManager::Instance()->GetSelfPathInfo(71);
    EXPECT_EQ(slots[0]->AllTime(), 30);
    EXPECT_EQ(slots[0]->RemainingTime(), out.ArrivalTime - Utility::GetServerTime());
    EXPECT_GT(slots[0]->RemainingTime(), 0);

    // Two refusals follow: the first has a text of its own, the second shows the general
    // "error_tips_" key with a code behind it. Neither fires a success.
    map->MsgReqSlgMarch(Creep());
    ASSERT_TRUE(net.Pump([&] { return Shown("slg_map_text_67") == 1; }));
    map->MsgReqSlgMarch(Creep());
    ASSERT_TRUE(net.Pump([&] { return Shown("error_tips_1") == 1; }));
    EXPECT_EQ(tap->Count<CEvent::SlgMarchSuccess>(), 1u);

    // On arrival the slot frees; the next own state brings the way home.
    Utility::SetServerTime(out.ArrivalTime);
    // At the moment of arrival no time is left, and the slot is free at once, from the clock
    // alone: no reply has been waited for in between.
    EXPECT_TRUE(MarchQueueMgr::Instance()->GetActiveMarchQueue(true).empty());
    map->MsgReqSlgState();
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgStateSuccess>() == 3; }));
    // The way home has the same id, 71, as the way out, so the new record replaces the old.
    const PathInfo home = SlgPathInfoManager::Instance()->GetSelfPathInfo(71);
    EXPECT_TRUE(home.IsGoHome);
    EXPECT_EQ(home.battleState, 1);
}

TEST_F(MarchRequestsTest, TheOtherRequestsShowTheirTextsAndFireTheirEvents) {
    struct Case {
        const char* command;
        std::function<void()> send;
        const char* failKey;
    };
    const std::vector<Case> cases = {
        {"game.slgMarchCancel", [&] { map->MsgReqSlgMarchCancel(900, 10001); }, "召回失败"},
        {"game.slgMarchSpeedUp", [&] { map->MsgReqSlgMarchSpeedUp(71, 10001, 50); }, "加速失败"},
        {"game.slgReCallTeam", [&] { map->MsgReqSlgReCallTeam(10001, 8, 3); }, "召回失败"},
        {"game.slgGarrisonSetup",
         [&] {
             map->MsgReqSlgGarrisonSetup({501, 502, 503}, 1);
         },
         "设置驻军失败"},
        {"game.slgCallRein", [&] { map->MsgReqSlgCallRein("help"); }, "求援失败"},
    };
    for (const Case& c : cases) {
        // Two rows share the text "召回失败", so the count is taken anew for each row: the recall's
        // refusal raises it from 1 to 2.
        const size_t failedBefore = Shown(c.failKey);
        c.send();  // code 0
        // The first reply is waited for before the second send, so that code 0 and code 7 meet the
        // right request.
        ASSERT_TRUE(Answered(c.command)) << c.command;
        c.send();  // code 7
        ASSERT_TRUE(Answered(c.command)) << c.command;
        EXPECT_EQ(Shown(c.failKey), failedBefore + 1) << c.command;
    }
    EXPECT_EQ(net.Body("game.slgMarchCancel"), R"({"march_id":900,"player_id":10001})");
    EXPECT_EQ(net.Body("game.slgMarchSpeedUp"), R"({"march_id":71,"player_id":10001,"percentage":50})");
    EXPECT_EQ(net.Body("game.slgReCallTeam"), R"({"player_id":10001,"targetId":8,"tid":3})");
    EXPECT_EQ(net.Body("game.slgGarrisonSetup"), R"({"hero_ids":[501,502,503],"lock_hero":1,"soldier":null})")
        << "the soldiers are left unset";
    EXPECT_EQ(net.Body("game.slgCallRein"), R"({"message":"help"})");
    EXPECT_EQ(Shown("求援成功"), 1u);
    // Two commands share this event, and their refusals do not fire it, or the count would be 4.
    EXPECT_EQ(tap->Count<CEvent::SlgGarrisonSetupSuccess>(), 2u) << "the recall and the garrison set-up";
    EXPECT_TRUE(net.Pump([&] { return net.Sent("union.slgAssemble") == 2; }))
        << "leaving a rally fetches the rallies again";
}

TEST_F(MarchRequestsTest, TheMapSearchFiresItsPositionsAnEmptyListOrTheCodesText) {
    SLGMainMgr* main = SLGMainMgr::Instance();
    main->ReqMapSearch(3, 12);
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgMapSearch>() == 1; }));
    EXPECT_EQ(net.Body("game.slgSearch"), R"({"type":3,"lev":12})");
    ASSERT_TRUE(tap->Of<CEvent::SlgMapSearch>()[0].unitsPos);
    // The positions are packed as y * 500 + x: 125260 is (260, 250) and 130000 is (0, 260).
    EXPECT_EQ(*tap->Of<CEvent::SlgMapSearch>()[0].unitsPos, (std::vector<int32_t>{125260, 130000}));
    main->ReqMapSearch(5, 1);
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgMapSearch>() == 2; }));
    ASSERT_TRUE(tap->Of<CEvent::SlgMapSearch>()[1].unitsPos);
    EXPECT_TRUE(tap->Of<CEvent::SlgMapSearch>()[1].unitsPos->empty());
    main->ReqMapSearch(5, 1);
    ASSERT_TRUE(Answered("game.slgSearch"));
    // The refused search leaves the count at 2, so a listener hears nothing of it.
    EXPECT_EQ(tap->Count<CEvent::SlgMapSearch>(), 2u);
}

TEST_F(MarchRequestsTest, ARallyIsWorthJoiningOnlyWhenTheMarchOutlastsItsGathering) {
    EXPECT_EQ(map->GetMyPos(), (eng::Vector2Int{250, 250}));
    EXPECT_EQ(map->GetMyServerPos(), 125250);
    // Packed, the target is 175250. The march must take longer than the gathering, not just as
    // long: 370 > 300 passes, 370 > 370 does not.
    const int32_t target = 350 * 500 + 250;  // (250, 350): 100 cells, 370 s of march
    EXPECT_TRUE(map->CheckMarchTimeTime(target, 300));
    EXPECT_FALSE(map->CheckMarchTimeTime(target, 370));
    EXPECT_EQ(SlgMapTileMgr::GetSLgVit(), 40);
    EXPECT_EQ(SlgMapTileMgr::GetSLgVitLastTime(), 1767599000);
}

TEST_F(MarchRequestsTest, AllianceTimeNewsRefreshesTheRalliesOnlyWhileTheAllianceRunsThemAndTheMapShows) {
    class Alliance final : public AlliancePort {
    public:
        std::shared_ptr<CJsonAllianceInfo> info = std::make_shared<CJsonAllianceInfo>();
        std::shared_ptr<CJsonAllianceInfo> GetAllianceInfo() override { return info; }
    };
    auto alliance = std::make_shared<Alliance>();
    AlliancePort::Install(alliance);
    auto news = [](CEvent::AllianceNtf::eType type) {
        CEvent::AllianceNtf e;
        e.type = type;
        CEventManager::FireEvent(EventSender(), e);
    };
    // The alliance has no time entry yet, so even the right kind of news, with the map shown, asks
    // for nothing.
    news(CEvent::AllianceNtf::eType::TimeValue);
    EXPECT_EQ(net.Sent("union.slgAssemble"), 1u) << "the alliance runs no rally";

    // An entry under this key is enough, even one with nothing filled in.
    alliance->info->time_vars.InsertOrAssign(SlgMapTileMgr::UNION_SLG_AM, std::make_shared<CJsonUnionVar>());
    // From here one condition is missing at a time: first the kind of news is wrong, then the map
    // is hidden, and at last both are right.
    news(CEvent::AllianceNtf::eType::Member);
    entered->entered = false;
    news(CEvent::AllianceNtf::eType::TimeValue);
    entered->entered = true;
    news(CEvent::AllianceNtf::eType::TimeValue);
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgAssembleSuccess>() == 2; }));
    // One request is SetUp's, the other comes from the last news; the three earlier calls sent
    // none.
    EXPECT_EQ(net.Sent("union.slgAssemble"), 2u) << "only the time news with the map shown";
    AlliancePort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
