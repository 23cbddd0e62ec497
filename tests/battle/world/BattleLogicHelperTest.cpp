// The shared battle rules: the eight-way rounding, the arena tower's hit points, the defense
// spawn points and offsets, the talent look-up and pausing the battle groups.
#include <memory>

#include <gtest/gtest.h>

#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "devserver/server/DevServer.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleLogicGroup.h"
#include "ecs/core/GameLogicBeforeBattleGroup.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"
#include "support/NetPump.h"

namespace wendle::test {
namespace {

using eng::Vector2;

TEST(BattleLogicHelperTest, EightDirectionsByAngle) {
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
    info->playerAttack.PlayerData->hero[9001] = hero;
    h.Create(info);
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaBuildingHP(true), 9756) << "the hero is not in the battle yet";
    BattleWorld::Instance()->OnNewUnit(9001, true, h.World().Entities().CreateEntity<BattleEntityTag>());
    BattleWorld::Instance()->OnNewUnit(9002, true, h.World().Entities().CreateEntity<BattleEntityTag>());
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaBuildingHP(true), 134880) << "9002 is no hero of the player";
    EXPECT_EQ(BattleLogicHelper::GetHeroArenaBuildingHP(false), 9756);
}

TEST(BattleLogicHelperTest, DefenseSpawnAnchorsAndOffsetsBySide) {
    const eng::Rect grid(0, 0, 10, 20);
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceFixedPosition(0, grid), (Vector2{10, 0}));
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceFixedPosition(3, grid), (Vector2{0, 10}));
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceFixedPosition(5, grid), (Vector2{5, 20}));
    EXPECT_EQ(BattleLogicHelper::GetDefensePlaceFixedPosition(8, grid), (Vector2{0, 0}));

    // Side 1 lies below the anchor, side 3 left of it, side 7 right of it, whatever the draws.
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        GRandom::SetSeed(seed);
        const Vector2 down = BattleLogicHelper::GetDefensePlaceRandomPosition(1);
        EXPECT_TRUE(down.x >= -2 && down.x < 2 && down.y <= -2 && down.y > -4) << seed;
        const Vector2 left = BattleLogicHelper::GetDefensePlaceRandomPosition(3);
        EXPECT_TRUE(left.x <= -2 && left.x > -4 && left.y >= 0 && left.y < 4) << seed;
        const Vector2 right = BattleLogicHelper::GetDefensePlaceRandomPosition(7);
        EXPECT_TRUE(right.x >= 2 && right.x < 4 && right.y >= 0 && right.y < 4) << seed;
    }
    GRandom::SetSeed(7);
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
    em.GetList<TalentBuffer>(e).push_back(stun);
    em.GetList<TalentBuffer>(e).push_back(crit);
    EXPECT_TRUE(BattleLogicHelper::TryGetTalentBuff(e, TalentBuffType::AtkCrit, found));
    EXPECT_EQ(found.effectId, 2);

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
    ASSERT_TRUE(server.Start(0, &why)) << why;
    GameConnector::Instance()->InitSvrAddrInfo(server.Url());
    bool online = false;
    GameConnector::Instance()->Login(false, "", [&](auto&) { online = true; });
    ASSERT_TRUE(eng::test::PumpUntil(
        h.Engine(), [&] { return online; }, 1200));
    const auto reports = [&] { return server.FramesOf(devserver::Direction::In, "game.battleHpEvent").size(); };

    const struct {
        EBattleGroupType mode;
        size_t reportsAfter;
    } cases[] = {{EBattleGroupType::BattleGroupHonor, 0}, {EBattleGroupType::CampaignBoss, 1}};
    for (const auto& c : cases) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = c.mode;
        h.InstallSession(std::make_shared<OfflineBattleSession>(c.mode, PlayerInfo{}, PlayerInfo{}, 3));
        h.Create(info);
        eng::ecs::EntityManager& em = h.World().Entities();
        const eng::ecs::Entity boss = em.CreateEntity<HP, ConfigID>();
        ConfigID id;
        id.instanceId = 77;
        em.SetComponent(boss, id);
        if (auto* bossHandler =
                dynamic_cast<BattleCampaignBossUnitCreateHandler*>(BattleWorld::Instance()->UnitCreateHandler())) {
            bossHandler->SetMainBoss(boss);
        }
        BattleLogicHelper::TryReportBossHp();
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
