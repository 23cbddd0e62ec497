// The unit KD-tree system: who is indexed each step, which unit of a shared spot is the point,
// the flying units' list, the distance position and sides that empty out.
#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "battle/spatial/KDFilters.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// The proxy takes its land and air choice as an int, hence the cast.
constexpr int kAll = static_cast<int>(ItemToLandAir::ALL);

// No battle is created here: the tests put units straight into the harness's entity world and step
// it. `em` is initialised from `h` and must stay declared after it.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em = h.World().Entities();

    // A unit that meets the conditions for being indexed: visible, on one side, with full hit
    // points. Tests then spoil one condition at a time.
    Entity Unit(bool attacker, int id, Vector2 iso, bool air = false) {
        const Entity e = em.CreateEntity<BattleEntityTag, VisibleState, HP, HPMaxVariable>();
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        Position p;
        p.centerIso = iso;
        // Kept 100 away from the iso centre on both axes, so a test can tell which of the two a
        // system read: a flyer at iso (6, 6) has its centre at (106, 106).
        p.center = iso + Vector2{100, 100};
        em.AddComponent(e, p);
        ConfigID c;
        c.air = air;
        c.type = ItemType::Army;
        c.landAir = air ? ItemLandAir::Air : ItemLandAir::Land;
        em.AddComponent(e, c);
        UniqueID u;
        u.id = static_cast<uint16_t>(id);
        em.AddComponent(e, u);
        HP hp;
        hp.value = 10;
        // HP is already part of the entity, so this sets its value. The tests use the same call
        // later to overwrite a component.
        em.AddComponent(e, hp);
        HPMaxVariable max;
        max.runtime = 10;
        em.AddComponent(e, max);
        return e;
    }
    // Finds units of the side opposite to the searcher's. The range is squared: 4 reaches 2 units
    // far, 0.01 reaches 0.1.
    std::vector<Entity> Around(bool searcherIsAttacker, Vector2 at, float rangeSqr) {
        std::vector<Entity> found;
        UnitKDTreeSystem::Instance()->GetKDTreeProxy().FindRadiusTargets(KDFilter_Empty{}, searcherIsAttacker, at,
                                                                         rangeSqr, found, true);
        return found;
    }
};

TEST(UnitKDTreeSystemTest, TheIndexHoldsTheLivingTargetableUnitsOfBothSides) {
    Bench b;
    const Entity seven = b.Unit(true, 7, {2, 2});
    // Only 0.05 away from the first unit, which counts as the same spot. It is created second but
    // has the smaller id, so id and not age must decide which of the two becomes the point.
    const Entity three = b.Unit(true, 3, {2.04f, 2.03f});
    const Entity flyer = b.Unit(true, 5, {6, 6}, true);
    const Entity alive = b.Unit(false, 1, {0, 0});
    // The dead unit and the one that is not a goal both lie half a unit from the origin, well
    // inside the radius of 2 searched there later.
    const Entity dead = b.Unit(false, 2, {0.5f, 0});
    b.em.AddComponent<DeathState>(dead);
    const Entity notGoal = b.Unit(false, 4, {0, 0.5f});
    b.em.AddComponent<NotAsGoal>(notGoal);
    // Works on a copy that keeps its iso centre at (0, 0). The unit must then be found at (30, 30)
    // and not at the origin, which is why the search there comes back empty.
    Position lifted = *b.em.TryGetComponent<Position>(alive);
    lifted.offset = {0, 1};
    lifted.positionIso = {30, 30};  // a lifted unit is measured from its iso position
    b.em.AddComponent(alive, lifted);
    HP hurt;
    hurt.value = 4;  // below its maximum of 10
    b.em.AddComponent(alive, hurt);
    b.h.Step(1);

    ASSERT_NE(UnitKDTreeSystem::Instance(), nullptr);
    const KDTreeProxy& proxy = UnitKDTreeSystem::Instance()->GetKDTreeProxy();
    // Three attackers make two points: the unit with id 7 hangs off the point of id 3 as an
    // overlap node instead of having its own.
    EXPECT_EQ(proxy.AttackerTeam().countSole, 2);
    EXPECT_EQ(proxy.AttackerTeam().datas[0].entity, three) << "the smaller id is the point";
    EXPECT_EQ(proxy.AttackerTeam().overlapNodes[0].data.entity, seven);
    EXPECT_EQ(proxy.AttackerTeam().datas[1].entity, flyer);
    EXPECT_FALSE(proxy.AttackerTeam().datas[0].injured);
    ASSERT_EQ(proxy.DefenderTeam().countSole, 1);
    EXPECT_TRUE(proxy.DefenderTeam().datas[0].injured);
    EXPECT_EQ(proxy.DefenderTeam().datas[0].uniqueId, 1);
    const auto& air = UnitKDTreeSystem::Instance()->AirforceNodes();
    ASSERT_EQ(air.size(), 1u);
    EXPECT_EQ(air[0].entity, flyer);
    EXPECT_TRUE(air[0].isAttacker);
    // The flyers' list holds the world centre, not the iso centre the tree is searched by.
    EXPECT_EQ(air[0].center, (Vector2{106, 106}));

    // The search is made exactly at the unit with id 7, yet the point comes first and its overlap
    // node after it.
    EXPECT_EQ(b.Around(false, {2, 2}, 1), (std::vector<Entity>{three, seven}));
    EXPECT_TRUE(b.Around(true, {0, 0}, 4).empty()) << "dead and not-a-goal units are never found";
    EXPECT_EQ(b.Around(true, {30, 30}, 0.01f), std::vector<Entity>{alive});

    // Every attacker dies: the attacker side empties and no point of the last step is found.
    for (const Entity e : {seven, three, flyer}) {
        b.em.AddComponent<DeathState>(e);
    }
    b.h.Step(1);
    EXPECT_TRUE(b.Around(false, {2, 2}, 100).empty());
    EXPECT_TRUE(UnitKDTreeSystem::Instance()->GetKDTreeProxy().FindDefenderTarget({0, 0}, kAll, 1, true).IsNull());
    EXPECT_TRUE(UnitKDTreeSystem::Instance()->AirforceNodes().empty());
    // The defender side must still be there: one side emptying out leaves the other's points
    // alone.
    EXPECT_EQ(b.Around(true, {30, 30}, 0.01f), std::vector<Entity>{alive});
}

// The points follow the units' ids, and units of one id the order they were collected in,
// whether the ids span a few numbers, repeat, come in order already or span nearly all of them.
TEST(UnitKDTreeSystemTest, TheIndexTakesTheUnitsInIdOrderKeepingTheOrderOfEqualIds) {
    const std::vector<std::vector<int>> cases = {
        {9, 3, 7, 1, 8, 2, 6, 4, 5},    {5, 5, 2, 5, 2, 1, 1}, {1, 2, 3, 4, 5, 6}, {4, 4, 4},
        {65000, 1, 3, 65000, 2, 40000},
    };
    for (const std::vector<int>& ids : cases) {
        SCOPED_TRACE(::testing::PrintToString(ids));
        // A new bench for each case, so no units of the last one are left in the world.
        Bench b;
        std::vector<Entity> made;
        // Units stand 3 apart, so none share a spot and each becomes a point of its own. That is
        // what lets the point count equal the number of ids.
        for (size_t i = 0; i < ids.size(); ++i) {
            made.push_back(b.Unit(false, ids[i], {static_cast<float>(i) * 3, 0}));
        }
        b.h.Step(1);
        std::vector<size_t> order(ids.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorts indices, not ids, and stably. For ids 5, 5, 2, 5, 2, 1, 1 the expected order of
        // creation indices is 5, 6, 2, 4, 0, 1, 3.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t c) { return ids[a] < ids[c]; });
        const PlayerTeam& team = UnitKDTreeSystem::Instance()->GetKDTreeProxy().DefenderTeam();
        ASSERT_EQ(team.countSole, static_cast<int32_t>(ids.size()));
        for (size_t k = 0; k < order.size(); ++k) {
            // Comparing the entity is what checks the order among equal ids; the id alone could
            // not tell two units with the same number apart.
            EXPECT_EQ(team.datas[k].entity, made[order[k]]) << "point " << k;
            EXPECT_EQ(team.datas[k].uniqueId, ids[order[k]]) << "point " << k;
        }
    }
}

}  // namespace
}  // namespace wendle::test
