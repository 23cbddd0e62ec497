// The death check and the reports: the dead of a step in the trace in ascending order, a hero
// revived by its death talent, the session's notices, the reports of a server battle sent at once
// and none in an offline one, and the bunker's exit point.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/HeroTalentSystem.h"
#include "battle/systems/UnitDeadCheckSystem.h"
#include "battle/world/GRandom.h"
#include "battle/world/LogRecording.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

struct DeadBench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    std::vector<TalentTriggerInfo> talents;  // as the talent stage found them

    explicit DeadBench(EBattleGroupType mode) : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(mode));
        h.KeepBothSidesStanding();
        h.Launch();
        for (int i = 0; i < h.observeSteps + 8 && h.Session()->CurrentPhase() != BattlePhase::Fighting; ++i) {
            h.Step();
        }
        h.Step();
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            if (s.Name() == "HeroTalentSystem") {
                talents = h.World().GetExistingSystem<HeroTalentSystem>()->TalentTriggerList();
            }
        };
    }
    Entity Unit(bool attacker, ItemType type, uint16_t uniqueId, int32_t hp = 100) {
        const Entity e = em.CreateEntity<BattleEntityTag, HP, ConfigID, UniqueID, Position, TalentBuffer>();
        em.WriteComponent<HP>(e).value = hp;
        ConfigID& id = em.WriteComponent<ConfigID>(e);
        id.type = type;
        id.instanceId = 500 + uniqueId;
        id.configId = type == ItemType::Hero ? 6002 : 1;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        return e;
    }
    void Kill(Entity e) { em.WriteComponent<HP>(e).value = -5; }
    [[nodiscard]] size_t Count(const std::string& prefix) {
        const auto& calls = h.Session()->Calls();
        return static_cast<size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

TEST(UnitDeadCheckSystemTest, TheDeadOfAStepAreTracedInAscendingOrderReportedAndRemoved) {
    DeadBench b(EBattleGroupType::BattleGroupArena);  // a recorded server battle
    const Entity late = b.Unit(false, ItemType::Building, 17);
    const Entity early = b.Unit(true, ItemType::Army, 3);
    const Entity alive = b.Unit(true, ItemType::Army, 4);
    b.h.Step();
    b.Kill(late);
    b.Kill(early);
    b.h.Step();
    EXPECT_NE(LogRecording::Text().find("UnitDeadCollect:[3][17]"), std::string_view::npos) << LogRecording::Text();
    EXPECT_FALSE(b.em.Exists(late));
    EXPECT_FALSE(b.em.Exists(early));
    EXPECT_TRUE(b.em.Exists(alive));
    EXPECT_EQ(b.Count("OnUnitDead 503 attacker 1"), 1u);
    EXPECT_EQ(b.Count("OnBuildingDestroy 517"), 1u);
    EXPECT_EQ(b.Count("ReqReportBattleHP 517 503"), 1u);  // at once: the step had deaths
    b.h.Step(2);
    EXPECT_EQ(b.Count("ReqReportBattleHP"), 1u);
}

TEST(UnitDeadCheckSystemTest, AHeroWithARebornTalentIsNeitherReportedNorRemovedThatStep) {
    DeadBench b(EBattleGroupType::BattleGroupArena);
    const Entity hero = b.Unit(true, ItemType::Hero, 9);
    TalentBuffer reborn{};
    reborn.type = TalentBuffType::DeadReborn;
    reborn.trigger = TalentTrigger::AtDeath;
    reborn.value = {0.5f, 3, 0};
    b.em.GetList<TalentBuffer>(hero).push_back(reborn);
    TalentBuffer blast = reborn;
    blast.type = TalentBuffType::DeadBlast;  // after the reviving one: not reached this step
    b.em.GetList<TalentBuffer>(hero).push_back(blast);
    b.em.AddComponent<HPMaxVariable>(hero, {100, 100});
    b.h.Step();
    b.Kill(hero);
    b.h.Step();
    EXPECT_TRUE(b.em.Exists(hero));
    EXPECT_EQ(b.em.GetComponent<HP>(hero).value, 0) << "spared, and held at 0 until the talent acts";
    b.h.Step();
    EXPECT_TRUE(b.em.Exists(hero));
    EXPECT_EQ(b.em.GetComponent<HP>(hero).value, 50) << "revived with half its hit points";
    EXPECT_EQ(b.Count("OnUnitDead"), 0u);
    EXPECT_EQ(b.Count("ReqReportBattleHP"), 0u);
    ASSERT_EQ(b.talents.size(), 1u);
    EXPECT_EQ(b.talents[0].type, TalentBuffType::DeadReborn);
    EXPECT_EQ(b.talents[0].target, hero);
    EXPECT_EQ(b.talents[0].sourceUniqueId, 9);
    EXPECT_TRUE(b.talents[0].isAttacker);
    // The talent is spent: the second death is final.
    ASSERT_EQ(b.em.ReadList<TalentBuffer>(hero).size(), 1u);
    EXPECT_EQ(b.em.ReadList<TalentBuffer>(hero)[0].type, TalentBuffType::DeadBlast);
    b.Kill(hero);
    b.h.Step(2);
    EXPECT_FALSE(b.em.Exists(hero));
    EXPECT_EQ(b.Count("OnUnitDead"), 1u);
}

TEST(UnitDeadCheckSystemTest, AnOfflineBattleNeverReports) {
    DeadBench b(EBattleGroupType::Exercise);
    const Entity unit = b.Unit(true, ItemType::Army, 3);
    b.h.Step();
    b.Kill(unit);
    b.h.Step(3);
    EXPECT_FALSE(b.em.Exists(unit));
    EXPECT_EQ(b.Count("OnUnitDead 503"), 1u);
    EXPECT_EQ(b.Count("ReqReportBattleHP"), 0u);
}

TEST(UnitDeadCheckSystemTest, ABunkersExitPointTakesTwoDrawsFromItsOwnStream) {
    GRandom::SetSeed(4242);
    const int first = GRandom::NextInt(100, 7);
    const int second = GRandom::NextInt(100, 7);
    const int third = GRandom::NextInt(100, 7);
    GRandom::SetSeed(4242);
    const eng::Vector2 p = UnitDeadCheckSystem::RandomPillboxUnitBornPoint({10, 4}, 7);
    const float a = 10 + static_cast<float>(first - 50) * 0.6f * 0.01f;
    const float b = 4 + static_cast<float>(second - 50) * 0.6f * 0.01f;
    EXPECT_FLOAT_EQ(p.x, a - b);
    EXPECT_FLOAT_EQ(p.y, (a + b) / 2);
    EXPECT_EQ(GRandom::NextInt(100, 7), third);  // exactly two draws were taken
    GRandom::Dispse();
}

}  // namespace
}  // namespace wendle::test
