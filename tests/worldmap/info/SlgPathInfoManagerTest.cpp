// The march store: both update roads, the derived times and ratios, and the occupation tests.
#include <gtest/gtest.h>

#include "worldmap/info/InfoFixture.h"
#include "worldmap/info/SlgPathInfoManager.h"

namespace wendle::test {
namespace {

// The store keeps two sets of marches: those of the zone, read by GetPathInfo, and the player's
// own, read by GetSelfPathInfo. The tests feed lines in by either road and compare both sets with
// the ids the event reports.
class SlgPathInfoManagerTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        mgr = SlgPathInfoManager::Instance();
    }
    // The extra members come after the default start and end, so a test can override one by
    // repeating its key: Line(1, "start":-1) relies on the later value winning.
    static std::shared_ptr<MarchingLineData> Line(int64_t id, const std::string& extra = "") {
        return Parse<MarchingLineData>(R"({"id":)" + std::to_string(id) + R"(,"start":501,"end":1002)" +
                                       (extra.empty() ? "" : "," + extra) + "}");
    }
    SlgPathInfoManager* mgr = nullptr;
    StoreEvents events;
};

TEST_F(SlgPathInfoManagerTest, ALineBecomesARecordWithBothKindsOfCells) {
    const PathInfo p = SlgPathInfoManager::CratePathInfo(
        Line(7, R"("type":9,"startTime":100,"arrivalTime":160,"speedUpAccTime":5,"source":1,"target":2,"isGoHome":true,
                 "res":{"3":40},"battleState":2)"));
    EXPECT_EQ(p.Id, 7);
    // A server position is 500 × y + x: 501 gives (1, 1) and 1002 gives (2, 2).
    EXPECT_EQ(p.StartGrid, (eng::Vector2Int{1, 1}));
    EXPECT_EQ(p.EndGrid, (eng::Vector2Int{2, 2}));
    // Tile cells have their origin in the middle of the map, so each axis is the grid value less
    // 250: 1 becomes -249.
    EXPECT_EQ(p.Start, (eng::Vector3Int{-249, -249, 0}));
    EXPECT_EQ(p.End, (eng::Vector3Int{-248, -248, 0}));
    EXPECT_EQ(p.Waypoints, (std::vector<eng::Vector3Int>{p.Start, p.End}));
    EXPECT_EQ(p.JumpPos(), p.End);
    EXPECT_EQ(p.Style, PathType::MyMonster);
    // The whole duration is 160 - 100; the 5 seconds of speed-up are not taken off here.
    EXPECT_EQ(p.AllPathTime(), 60);
    ASSERT_TRUE(p.Res);
    EXPECT_EQ(*p.Res->Find(3), 40);
    EXPECT_TRUE(p.IsGoHome);
    EXPECT_EQ(p.battleState, 2);
    // No player record was stored for id 1, so the pointer stays null. Lifetime is still 0 after
    // the conversion; it has a value once UpdatePathInfo has taken a line in.
    EXPECT_FALSE(p.SourcePlayerInfo);
    EXPECT_EQ(p.Lifetime, 0.0f);
}

TEST_F(SlgPathInfoManagerTest, TimesAndRatiosFollowTheServerClock) {
    PathInfo p;
    p.StartTime = 1000;
    p.ArrivalTime = 1100;
    struct Case {
        int64_t now;
        int32_t speedUp;
        int32_t left;
        int64_t pathTime;
        float ratio;
    };
    // The time left is arrival minus speed-up minus now: 1100 - 20 - 1080 = 0 in the third case,
    // where the ratio also reaches 1. Past the arrival GetPathTime goes negative and the ratio
    // exceeds 1, while PathTime stops at 0.
    for (const Case c : {Case{1000, 0, 100, 100, 0.0f}, Case{1050, 0, 50, 50, 0.5f}, Case{1080, 20, 0, 0, 1.0f},
                         Case{1150, 0, -50, 0, 1.5f}}) {
        Utility::SetServerTime(c.now);
        p.SpeedUpAccTime = c.speedUp;
        EXPECT_EQ(SlgPathInfoManager::GetPathTime(p), c.left) << c.now;
        EXPECT_EQ(p.PathTime(), c.pathTime) << c.now;
        EXPECT_FLOAT_EQ(SlgPathInfoManager::GetPathPassPer(p), c.ratio) << c.now;
    }
    p.ArrivalTime = p.StartTime;  // arrives as it leaves: done, not a division by zero
    EXPECT_EQ(SlgPathInfoManager::GetPathPassPer(p), 1.0f);
}

TEST_F(SlgPathInfoManagerTest, AZoneReplyReplacesEveryMarchAndAnOwnStateReplyMerges) {
    // The clock is set before the update because Lifetime and PassRatio are expected as of that
    // moment: 1100 - 1050 = 50 seconds left, and 50 of 100 passed.
    Utility::SetServerTime(1050);
    SlgMapTileMgr::Instance()->SetSlgPlayerInfo(Player(1, "Src"));
    SlgMapTileMgr::Instance()->SetSlgPlayerInfo(Player(2, "Dst"));
    // The flag true marks a zone reply, which replaces the zone's marches; false marks an
    // own-state reply, which merges.
    mgr->UpdatePathInfo({Line(1, R"("source":1,"target":2,"startTime":1000,"arrivalTime":1100)"),
                         Line(2, R"("source":1,"target":2,"isGoHome":true)")},
                        true);
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].ids, (std::vector<int64_t>{1, 2}));
    const PathInfo out = mgr->GetPathInfo(1);
    EXPECT_FLOAT_EQ(out.Lifetime, 50.0f);
    EXPECT_FLOAT_EQ(out.PassRatio, 0.5f);
    EXPECT_EQ(out.SourcePlayerInfo->name, "Src");
    EXPECT_EQ(out.TargetPlayerInfo->name, "Dst");
    EXPECT_EQ(mgr->GetPathInfo(2).SourcePlayerInfo->name, "Dst");  // going home: from the target

    // The own marches: the zone's marches stay, the own ones join, and a later zone reply keeps
    // the own troops of a march it carries.
    const auto own = Line(3, R"("sourceTeams":[{"tid":4}])");
    // Both lines have id 3, so they end up as one record and the event names the id once.
    mgr->UpdatePathInfo({own, Line(3, R"("sourceTeams":[{"tid":5}])")}, false);
    EXPECT_EQ(events.seen.back().ids, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(mgr->GetSelfPathInfo(3).SourceTeam->at(0)->tid, 5);  // the later line wins
    // This line carries no teams, so the team with tid 5 can only come from the own record of the
    // same id. Marches 1 and 2 are absent from the reply and go.
    mgr->UpdatePathInfo({Line(3)}, true);
    EXPECT_EQ(events.seen.back().ids, (std::vector<int64_t>{3}));
    ASSERT_EQ(mgr->GetPathInfo(3).SourceTeam->size(), 1u);
    EXPECT_EQ(mgr->GetPathInfo(3).SourceTeam->at(0)->tid, 5);

    mgr->UpdatePathInfo({}, true);  // a zone reply without lines removes every march
    EXPECT_TRUE(events.seen.back().ids.empty());
    // An unknown id answers with a default record whose Id is 0, so callers test the Id. The own
    // set is untouched by zone replies.
    EXPECT_EQ(mgr->GetPathInfo(3).Id, 0);
    EXPECT_EQ(mgr->GetSelfPathInfo(3).Id, 3);

    // This overload takes finished records instead of server lines, and here puts the own march
    // back among the zone's.
    mgr->UpdatePathInfo(std::vector<PathInfo>{mgr->GetSelfPathInfo(3)});
    EXPECT_EQ(events.seen.back().ids, (std::vector<int64_t>{3}));
    // Despite its name, this removes a march by its id.
    mgr->RemoveResourceInfo(3);
    EXPECT_EQ(mgr->GetPathInfo(3).Id, 0);
}

TEST_F(SlgPathInfoManagerTest, OccupationAndGatheringTestsSkipMarchesGoingHomeAndOtherPlayers) {
    const std::string self = std::to_string(kPlayerId);
    mgr->UpdatePathInfo(
        {Line(1, R"("type":4,"target":50,"source":)" + self),
         Line(2, R"("type":4,"target":51,"isGoHome":true,"source":)" + self),
         Line(3, R"("type":4,"target":52,"source":5)"), Line(4, R"("type":1,"target":53,"source":)" + self)},
        true);
    EXPECT_TRUE(mgr->GetIsOccupyUnit(50));
    EXPECT_FALSE(mgr->GetIsOccupyUnit(51));
    EXPECT_FALSE(mgr->GetIsOccupyUnit(52));
    EXPECT_FALSE(mgr->GetIsOccupyUnit(53));

    // These lines go to the own set and name no source, so CheckResourcePath cannot depend on one.
    // It wants type 1 and outbound.
    mgr->UpdateSelfPathInfo({Line(5, R"("type":1,"target":60)"), Line(6, R"("type":1,"target":61,"isGoHome":true)"),
                             Line(7, R"("type":4,"target":62)")});
    EXPECT_TRUE(mgr->CheckResourcePath(60));
    EXPECT_FALSE(mgr->CheckResourcePath(61));
    EXPECT_FALSE(mgr->CheckResourcePath(62));
    // March 4 has type 1, is outbound and belongs to the player, but it came by the zone road.
    EXPECT_FALSE(mgr->CheckResourcePath(53));  // only the own marches count
}

TEST_F(SlgPathInfoManagerTest, LinesLeavingTheMapAreDropped) {
    mgr->UpdatePathInfo({Line(1, R"("start":-1)"), Line(2, R"("end":250000)"), nullptr, Line(3)}, true);
    EXPECT_EQ(events.seen.back().ids, (std::vector<int64_t>{3}));
}

}  // namespace
}  // namespace wendle::test
