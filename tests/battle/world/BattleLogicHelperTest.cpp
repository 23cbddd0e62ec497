// The shared battle rules: the eight-way rounding, the arena tower's hit points, the defense
// spawn points and offsets, the talent look-up and pausing the battle groups.
#include <memory>

#include <gtest/gtest.h>

#include "battle/modes/BattleCampaignBossUnitCreateHandler.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/ports/BattleMapPort.h"
#include "devserver/server/DevServer.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleLogicGroup.h"
#include "ecs/core/GameLogicBeforeBattleGroup.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace wendle::test {
namespace {

using eng::Vector2;

// A battle map whose every grid cell holds building 5, with one arena lane and six deploy points.
class FakeMap final : public BattleMapPort {
public:
    bool HasGrid() const override { return true; }
    // Covers -10 to 10 on both iso axes. Callers have to test against this rectangle themselves,
    // as the index look-up below accepts any position.
    eng::Rect GridRectIso() const override { return eng::Rect(-10, -10, 20, 20); }
    // Every position falls in cell 1, so where a test taps matters only for the grid rectangle and
    // never for the obstacle found.
    bool WorldPositionToGridIndex(Vector2, int& index) const override {
        index = 1;
        return true;
    }
    // The same id under which the first test registers its building with BattleWorld; until then
    // it names a unit the battle does not know.
    int64_t GetGridObstacleId(int) const override { return 5; }
    bool IsRenderBattleEdge() const override { return false; }
    bool PositionInEdge(Vector2) const override { return false; }
    // Counts the calls instead of drawing, so a test can see whether the area was shown.
    void RenderMapAreaByLifeTime(bool, float) override { ++areaShown; }
    std::span<const Vector2> LeftDeployPoints() const override { return left; }
    std::span<const Vector2> RightDeployPoints() const override { return right; }
    // The index must be 0 to 3, the range of the left points; the second argument is ignored.
    Vector2 GetStancePoint(int index, bool) const override { return left[static_cast<size_t>(index)]; }
    // Lanes other than 0 give an empty span, not a failure.
    std::span<const Vector2> WayPoints(int lane) const override {
        return lane == 0 ? std::span<const Vector2>(way) : std::span<const Vector2>();
    }

    // The spans returned above view these vectors directly, so the vectors must keep their size
    // and the map must stay alive while a span is in use.
    std::vector<Vector2> left{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    std::vector<Vector2> right{{9, 0}};
    std::vector<Vector2> way{{1, 0}, {3, 0}, {5, 0}};
    int areaShown = 0;
};

// Takes the conditions for moving a point one at a time: a map, a point on the grid, and an
// obstacle known to the battle. With one of them lacking, the point comes back unchanged.
TEST(BattleLogicHelperTest, PointsOnABuildingGoToItsEdgeFacingTheSource) {
    BattleHarness h;
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = EBattleGroupType::BattleGroupHonor;
    h.Create(info);
    const Vector2 outside{100, 100};
    EXPECT_EQ(BattleLogicHelper::RectifyPointIfObstacle(outside, {0, 0}), outside) << "no map";
    auto map = std::make_shared<FakeMap>();
    BattleMapPort::Install(map);
    // In iso, (100, 100) is x = 100 + 50 = 150 and y = 100 - 50 = 50, far outside the grid's 10.
    EXPECT_EQ(BattleLogicHelper::RectifyPointIfObstacle(outside, {0, 0}), outside) << "off the grid";
    // In iso this is (0.75, 0.25), well inside the grid, so from here on only the building
    // decides.
    const Vector2 on{0.5f, 0.5f};
    EXPECT_EQ(BattleLogicHelper::RectifyPointIfObstacle(on, {0, 0}), on) << "building 5 is not in the battle";

    eng::ecs::EntityManager& em = h.World().Entities();
    // With centre (2, 2) and size 2 by 4, set below, the building spans 1 to 3 in iso x and 0 to 4
    // in iso y. The unequal sides would reveal swapped axes.
    const eng::ecs::Entity building = em.CreateEntity<HP, Position, Size>();
    Position p;
    p.centerIso = {2, 2};
    em.SetComponent(building, p);
    Size size;
    size.sizeX = 2;
    size.sizeY = 4;
    em.SetComponent(building, size);
    // Links the map's obstacle id 5 to this entity; the look-up needs both the grid's id and this
    // registration.
    BattleWorld::Instance()->OnNewUnit(5, false, building);
    // The building straight in -y of the source in iso (angle 270): its lower y edge, 0.15 inside.
    const Vector2 sourceIso{2, 8};
    // Converts iso to map position: (2, 8) becomes (-6, 5). The line for movedIso is the inverse:
    // 5 - 3 = 2 and 5 + 3 = 8.
    const Vector2 source{sourceIso.x - sourceIso.y, (sourceIso.x + sourceIso.y) / 2};
    const Vector2 moved = BattleLogicHelper::RectifyPointIfObstacle(on, source);
    const Vector2 movedIso{moved.y + moved.x / 2, moved.y - moved.x / 2};
    EXPECT_NEAR(movedIso.x, 2.0f, 1e-5f);
    // Written as centre, half size and inset: 2 - 2 + 0.15 = 0.15.
    EXPECT_NEAR(movedIso.y, 2.0f - 2.0f + 0.15f, 1e-5f);
    const Vector2 belowIso{2, -6};  // the building in +y of the source (angle 90): its upper y edge
    const Vector2 below{belowIso.x - belowIso.y, (belowIso.x + belowIso.y) / 2};
    const Vector2 moved2 = BattleLogicHelper::RectifyPointIfObstacle(on, below);
    // Only iso y is computed back here; it must be 2 + 2 - 0.15 = 3.85.
    EXPECT_NEAR(moved2.y - moved2.x / 2, 2.0f + 2.0f - 0.15f, 1e-5f);
    // The port is shared by the whole process, and later tests begin by checking what happens
    // without a map.
    BattleMapPort::Install(nullptr);
}

TEST(BattleLogicHelperTest, ArenaDeployAreasAndLanes) {
    eng::test::EngineHarness h;
    Vector2 stance{1, 1};
    int index = 9;
    // 6 is the answer for no area, and it is also what a tap away from every deploy point gives.
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaMapArea({0, 0}, stance, index), 6) << "no arena map";
    auto map = std::make_shared<FakeMap>();
    BattleMapPort::Install(map);
    const struct {
        Vector2 tap;
        int area;
        int index;
    } cases[] = {
        {{0, 0.4f}, 0, 0}, {{0, 3.1f}, 1, 3}, {{9.2f, 0}, 3, 0}, {{0.5f, 0}, 6, 0}, {{5, 5}, 6, 0},
    };
    // The index is written on a miss too: it was 3 after the second tap and must read 0 for the
    // misses. The first and fourth taps bound the reach around a point: 0.4 away still hits, 0.5
    // away does not.
    for (const auto& c : cases) {
        EXPECT_EQ(BattleLogicHelper::GetHeroArenaMapArea(c.tap, stance, index), c.area) << c.tap.x << "," << c.tap.y;
        EXPECT_EQ(index, c.index);
    }
    // The path lists the farthest point first and the next one last. From x = 2 the points 3 and 5
    // lie ahead and come as 5, 3, while 1 is behind and left out. From the other side, x = 4 keeps
    // 3 and 1, listed as 1, 3.
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaMapPath(0, {2, 0}), (std::vector<Vector2>{{5, 0}, {3, 0}}));
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaMapPath(3, {4, 0}), (std::vector<Vector2>{{1, 0}, {3, 0}}));
    EXPECT_TRUE(BattleLogicHelper::GetHeroArenaMapPath(6, {4, 0}).empty());
    BattleMapPort::Install(nullptr);
}

TEST(BattleLogicHelperTest, ADeployOffTheMapShowsOnlyTheTipWithoutAMap) {
    eng::test::EngineHarness h;
    int tips = 0;
    // The sink is static and this lambda holds a reference to a local, so it has to be cleared
    // before the test returns.
    BattleLogicHelper::SetTipSink([&](std::string_view key) {
        EXPECT_EQ(key, "deploy_error_wrong_place");
        ++tips;
    });
    EXPECT_FALSE(BattleLogicHelper::CheckPlacePositionValid({0, 0}, true, true));
    EXPECT_EQ(tips, 1);
    auto map = std::make_shared<FakeMap>();
    BattleMapPort::Install(map);
    EXPECT_TRUE(BattleLogicHelper::CheckPlacePositionValid({100, 100}, true, true)) << "outside the grid";
    EXPECT_FALSE(BattleLogicHelper::CheckPlacePositionValid({0, 0}, false, true));
    // With a map the refusal shows the deploy area in place of the tip: the area count goes to 1
    // while the tips stay at 1.
    EXPECT_EQ(map->areaShown, 1);
    EXPECT_EQ(tips, 1);
    BattleMapPort::Install(nullptr);
    BattleLogicHelper::SetTipSink({});
}

// A session that finds some attacker units in the retreat area.
class RetreatSession final : public OfflineBattleSession {
public:
    RetreatSession() : OfflineBattleSession(EBattleGroupType::BattleGroupHonor, {}, {}, 3) {}
    // Both answers come from public fields, so a test can change them after the session is
    // installed.
    bool NeedCheckAttackerUnitsOutRetreatArea() const override { return check; }
    std::vector<eng::ecs::Entity> GetAttackerUnitsInRetreatArea() const override { return inArea; }
    bool check = true;
    std::vector<eng::ecs::Entity> inArea;
};

TEST(BattleLogicHelperTest, UnitsInTheRetreatAreaAreReportedDeadWhenTheSessionAsks) {
    BattleHarness h;
    auto session = std::make_shared<RetreatSession>();
    h.InstallSession(session);
    eng::ecs::EntityManager& em = h.World().Entities();
    const auto unit = [&](int64_t instanceId, int32_t configId) {
        const eng::ecs::Entity e = em.CreateEntity<HP, ConfigID>();
        ConfigID id;
        id.instanceId = instanceId;
        id.configId = configId;
        id.type = ItemType::Army;
        em.SetComponent(e, id);
        return e;
    };
    const eng::ecs::Entity gone = unit(3, 301);
    // The handle stays in the session's list after its entity is gone, as when a unit dies between
    // the session's search and the report.
    em.DestroyEntity(gone);
    // Two units to report, with a destroyed entity and one without HP between them; both must be
    // skipped without ending the loop.
    session->inArea = {unit(1, 301), gone, em.CreateEntity<ConfigID>(), unit(2, 302)};
    eng::test::LogCapture log;
    std::vector<BattleUnitHpEvent> reports;
    BattleLogicHelper::TryKillAttackerUnitsInRetreatArea(reports);
    EXPECT_TRUE(log.Contains("xxxxx TryKillAttackerUnitsInRetreatArea"));
    for (const auto& [type, text] : log.Messages()) {
        if (text == "xxxxx TryKillAttackerUnitsInRetreatArea") {
            EXPECT_EQ(type, eng::LogType::Log) << "every battle end writes it: information, no error";
        }
    }
    ASSERT_EQ(reports.size(), 2u) << "only living units with hit points";
    EXPECT_EQ(reports[0].instanceId, 1);
    EXPECT_EQ(reports[1].configId, 302);
    // The entities carry no AttackerTag, so the side is set by the method itself and not read from
    // them.
    EXPECT_TRUE(reports[1].isAttacker);
    EXPECT_EQ(reports[1].unitType, ItemType::Army);
    // The units still exist; the report alone says they are dead, by giving 0 hit points.
    EXPECT_EQ(reports[1].hp, 0.0f);

    session->check = false;
    BattleLogicHelper::TryKillAttackerUnitsInRetreatArea(reports);
    // Still 2, not 0 or 4: the method adds to the caller's list without clearing it, and adds
    // nothing when the session does not ask.
    EXPECT_EQ(reports.size(), 2u);
}

TEST(BattleLogicHelperTest, EightDirectionsByAngle) {
    // Neighbouring angles such as 21 and 22, 67 and 68, 337 and 338 stand on either side of a
    // sector's border. Direction 0 spans the wrap, so 338, 360 and -10 all belong to it.
    const struct {
        int angle;
        int dir;
    } cases[] = {{21, 0},  {22, 1},  {67, 1},  {68, 2},  {156, 3}, {201, 4},
                 {246, 5}, {291, 6}, {337, 7}, {338, 0}, {-10, 0}, {360, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(BattleLogicHelper::Get8Dir(c.angle), c.dir) << c.angle;
    }
}

TEST(BattleLogicHelperTest, TheArenaTowerStandsByTheLevelsOfTheSidesHeroes) {
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaBuildingHP(true), 9756) << "no battle: no heroes";
    BattleHarness h;
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = EBattleGroupType::BattleGroupHeroArena;
    info->playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
    auto hero = std::make_shared<CJsonHero>();
    hero->level = 45;
    // Being in the player's record is only half of what counts; the hero must also be registered
    // with the battle under the same id, which the next check shows.
    info->playerAttack.PlayerData->hero[9001] = hero;
    h.Create(info);
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaBuildingHP(true), 9756) << "the hero is not in the battle yet";
    BattleWorld::Instance()->OnNewUnit(9001, true, h.World().Entities().CreateEntity<BattleEntityTag>());
    // Registered with the battle but absent from the record, so it adds nothing to the tower.
    BattleWorld::Instance()->OnNewUnit(9002, true, h.World().Entities().CreateEntity<BattleEntityTag>());
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaBuildingHP(true), 134880) << "9002 is no hero of the player";
    // The defending side has no heroes here and keeps the base value, so the attacker's hero
    // counts for one side only.
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaBuildingHP(false), 9756);
}

TEST(BattleLogicHelperTest, DefenseSpawnAnchorsAndOffsetsBySide) {
    // Width and height differ, so an anchor with swapped axes would miss: side 3 is halfway up the
    // left edge at (0, 10), side 5 halfway along the far edge at (5, 20).
    const eng::Rect grid(0, 0, 10, 20);
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceFixedPosition(0, grid), (Vector2{10, 0}));
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceFixedPosition(3, grid), (Vector2{0, 10}));
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceFixedPosition(5, grid), (Vector2{5, 20}));
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceFixedPosition(8, grid), (Vector2{0, 0}));

    // Side 1 lies below the anchor, side 3 left of it, side 7 right of it, whatever the draws.
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        // GRandom is one shared sequence, so each round sets its seed and the three calls then
        // draw from it in turn.
        GRandom::SetSeed(seed);
        const Vector2 down = BattleLogicHelper::GetDefensePlaceRandomPosition(1);
        // The offset spreads 4 wide around the anchor and keeps at least 2 away from it, less than
        // 4.
        EXPECT_TRUE(down.x >= -2 && down.x < 2 && down.y <= -2 && down.y > -4) << seed;
        const Vector2 left = BattleLogicHelper::GetDefensePlaceRandomPosition(3);
        EXPECT_TRUE(left.x <= -2 && left.x > -4 && left.y >= 0 && left.y < 4) << seed;
        const Vector2 right = BattleLogicHelper::GetDefensePlaceRandomPosition(7);
        EXPECT_TRUE(right.x >= 2 && right.x < 4 && right.y >= 0 && right.y < 4) << seed;
    }
    GRandom::SetSeed(7);
    // Records the first draw after seed 7. Reseeded, the same draw must still come after the call
    // for side 9: one draw too many would shift all later ones and make a battle differ from its
    // replay.
    const float first = GRandom::NextFloat(4);
    GRandom::SetSeed(7);
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceRandomPosition(9), (Vector2{0, 0}));
    EXPECT_EQ(GRandom::NextFloat(4), first) << "an unknown side draws nothing";
}

TEST(BattleLogicHelperTest, TalentLookUpAndPause) {
    BattleHarness h;
    eng::ecs::EntityManager& em = h.World().Entities();
    const eng::ecs::Entity plain = em.CreateEntity<BattleEntityTag>();
    TalentBuffer found;
    // A leftover value, to show that a failed look-up resets the result instead of leaving the
    // caller's old one.
    found.effectId = 9;
    EXPECT_FALSE(BattleLogicHelper::TryGetTalentBuff(plain, TalentBuffType::AtkCrit, found));
    EXPECT_EQ(found.effectId, 0);
    const eng::ecs::Entity e = em.CreateEntity<TalentBuffer>();
    TalentBuffer stun;
    stun.type = TalentBuffType::AtkStun;
    stun.effectId = 1;
    TalentBuffer crit;
    crit.type = TalentBuffType::AtkCrit;
    crit.effectId = 2;
    // The stun goes in first, so a look-up that took the first entry without comparing types would
    // return effect 1.
    em.GetList<TalentBuffer>(e).push_back(stun);
    em.GetList<TalentBuffer>(e).push_back(crit);
    EXPECT_TRUE(BattleLogicHelper::TryGetTalentBuff(e, TalentBuffType::AtkCrit, found));
    EXPECT_EQ(found.effectId, 2);

    // The argument says whether the groups run, not whether they pause: false disables them and
    // true enables them again.
    BattleLogicHelper::SetPause(false);
    EXPECT_FALSE(h.World().GetOrCreateSystem<BattleLogicGroup>().Enabled());
    EXPECT_FALSE(h.World().GetOrCreateSystem<GameLogicBeforeBattleGroup>().Enabled());
    BattleLogicHelper::SetPause(true);
    EXPECT_TRUE(h.World().GetOrCreateSystem<BattleLogicGroup>().Enabled());
}

TEST(BattleLogicHelperTest, OnlyABossModeReportsTheBossesHitPoints) {
    BattleHarness h;
    auto sc = devserver::ParseScenario("{}");
    ASSERT_TRUE(sc) << sc.error();
    devserver::DevServer server(std::move(*sc));
    std::string why;
    // Port 0 lets the system pick a free port, so the address has to be read from the server after
    // it has started.
    ASSERT_TRUE(server.Start(0, &why)) << why;
    GameConnector::Instance()->InitSvrAddrInfo(server.Url());
    bool online = false;
    // The callback arrives only while the engine is pumped; it writes to a local, which outlives
    // the wait below.
    GameConnector::Instance()->Login(false, "", [&](auto&) { online = true; });
    ASSERT_TRUE(eng::test::PumpUntil(
        h.Engine(), [&] { return online; }, 1200));
    // Counts what the server received, so a report counts only after it has really crossed the
    // connection.
    const auto reports = [&] { return server.FramesOf(devserver::Direction::In, "game.battleHpEvent").size(); };

    const struct {
        EBattleGroupType mode;
        size_t reportsAfter;
    } cases[] = {{EBattleGroupType::BattleGroupHonor, 0}, {EBattleGroupType::CampaignBoss, 1}};
    // The mode without a report has to run first: that nothing was sent cannot be waited for, but
    // the boss's later report shows it.
    for (const auto& c : cases) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = c.mode;
        h.InstallSession(std::make_shared<OfflineBattleSession>(c.mode, battle::PlayerInfo{}, battle::PlayerInfo{}, 3));
        h.Create(info);
        eng::ecs::EntityManager& em = h.World().Entities();
        const eng::ecs::Entity boss = em.CreateEntity<HP, ConfigID>();
        ConfigID id;
        id.instanceId = 77;
        em.SetComponent(boss, id);
        // The cast gives null for the handler of another mode, so only the boss mode gets a main
        // boss, although both battles contain the same entity.
        if (auto* bossHandler =
                dynamic_cast<BattleCampaignBossUnitCreateHandler*>(BattleWorld::Instance()->UnitCreateHandler())) {
            bossHandler->SetMainBoss(boss);
        }
        BattleLogicHelper::TryReportBossHp();
        // Ends this battle before the next round creates its own.
        BattleWorld::Destroy();
        if (c.reportsAfter > 0) {
            ASSERT_TRUE(eng::test::PumpUntil(
                h.Engine(), [&] { return reports() >= c.reportsAfter; }, 1200));
        }
    }
    // Requests leave in order: had the first mode sent one, the boss's would be the second.
    EXPECT_EQ(reports(), 1u);
}

}  // namespace
}  // namespace wendle::test
