// The find queries: units of a kind and of a side, the retreat ellipse and selection rectangle
// without the automatic air force, the grown tap box, and the order of building pictures.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleFindSystem.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    BattleFindSystem* find = nullptr;

    Bench() : em(*ECSHelper::EntityManager()) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = EBattleGroupType::Exercise;
        h.Create(info);
        h.Step();
        find = BattleFindSystem::Instance();
    }
    // A visible battle unit of a side at world point `w` (its iso centre set to match).
    Entity Unit(bool attacker, int itemId, eng::Vector2 w, ItemSpecial special = ItemSpecial::None) {
        const Entity e = em.CreateEntity<HP, ConfigID, VisibleState, BattleEntityTag, Position, Size>();
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        ConfigID& id = em.WriteComponent<ConfigID>(e);
        id.itemId = itemId;
        id.special = special;
        Position& p = em.WriteComponent<Position>(e);
        p.position = w;
        p.centerIso = {w.y + w.x / 2.0f, w.y - w.x / 2.0f};
        return e;
    }
};

TEST(BattleFindSystemTest, UnitsOfAKindAndOfASideAreFoundInQueryOrder) {
    Bench b;
    ASSERT_NE(b.find, nullptr);
    EXPECT_TRUE(b.find->clickValid);
    const Entity a1 = b.Unit(true, 100, {0, 0});
    const Entity a2 = b.Unit(true, 100, {1, 0});
    const Entity a3 = b.Unit(true, 200, {2, 0});
    const Entity d1 = b.Unit(false, 100, {3, 0});
    const Entity building = b.Unit(false, 100, {4, 0});
    b.em.AddComponent<UnitBuildingType>(building);
    const Entity hidden = b.Unit(true, 100, {5, 0});
    b.em.RemoveComponent<VisibleState>(hidden);

    EXPECT_EQ(b.find->FindUnitsByType(100, true), (std::vector<Entity>{a1, a2}));
    EXPECT_EQ(b.find->FindUnitsByType(a3, true), (std::vector<Entity>{a3}));
    EXPECT_EQ(b.find->FindUnitsByType(100, false), (std::vector<Entity>{d1}));
    EXPECT_TRUE(b.find->FindUnitsByType(Entity{}, true).empty());
    EXPECT_EQ(b.find->FindAllAttackerUnits().size(), 3u);
    EXPECT_EQ(b.find->FindAllDefenderUnits(), (std::vector<Entity>{d1}));
}

TEST(BattleFindSystemTest, AreaQueriesLeaveOutTheAutomaticAirForce) {
    Bench b;
    const Entity inside = b.Unit(true, 1, {2, 0});
    const Entity autoAir = b.Unit(true, 1, {2.5f, 0}, ItemSpecial::AirForceAuto);
    const Entity outside = b.Unit(true, 1, {9, 0});
    const Entity onRight = b.Unit(true, 1, {4, 1});
    const Entity onLeft = b.Unit(true, 1, {0, 1});
    (void)outside;
    (void)onRight;
    const Ellipse retreat{{2, 0}, 3, 1};
    EXPECT_EQ(b.find->FindAttackerUnitsInRetreatArea(retreat), (std::vector<Entity>{inside}));
    // Left and bottom edges in, right and top out.
    const eng::Rect rect(0, -1, 4, 2.5f);
    EXPECT_EQ(b.find->FindAttackerUnitsInRectArea(rect), (std::vector<Entity>{inside, onLeft}));
    EXPECT_TRUE(b.find->FindDefenderUnitsInRectArea(rect).empty());
    (void)autoAir;
}

TEST(BattleFindSystemTest, ATapJustOutsideTheSpriteBoxStillHits) {
    Bench b;
    const Entity u = b.Unit(true, 1, {10, 10});
    Size& s = b.em.WriteComponent<Size>(u);
    s.value = {2, 2};
    s.pivot = {0.5f, 0};
    // The box: x 9 to 11, y 10 to 12, grown by 0.05.
    const struct {
        eng::Vector2 tap;
        bool hit;
    } cases[] = {{{8.96f, 10.5f}, true},
                 {{11.04f, 11}, true},
                 {{10, 9.96f}, true},
                 {{8.94f, 10.5f}, false},
                 {{10, 12.06f}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(b.find->CheckInClickArea(u, c.tap), c.hit) << c.tap.x << "," << c.tap.y;
    }
    b.em.RemoveComponent<HP>(u);
    EXPECT_FALSE(b.find->CheckInClickArea(u, {10, 11}));
    EXPECT_FALSE(b.find->CheckInClickArea(Entity{}, {10, 11}));
}

TEST(BattleFindSystemTest, BuildingPicturesAreOrderedByHeightThenAcross) {
    std::vector<BuildingInfo> infos(3);
    infos[0].position = {5, 2};
    infos[0].id = 1;
    infos[1].position = {1, 1};
    infos[1].id = 2;
    infos[2].position = {0, 2};
    infos[2].id = 3;
    std::sort(infos.begin(), infos.end());
    EXPECT_EQ(infos[0].id, 2);
    EXPECT_EQ(infos[1].id, 3);
    EXPECT_EQ(infos[2].id, 1);
    EXPECT_EQ(infos[1].CompareTo(infos[1]), 0);
}

}  // namespace
}  // namespace wendle::test
