// Unit enhance icons: one item per attacking army unit, matched against the heroes' enhancements;
// the icon's frames, its height, and its going with the covering hero or the unit.
#include <vector>

#include <gtest/gtest.h>

#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleHandlerTriggers.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Performance.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/UnitEnhanceFlagSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// The frame length that Step passes to the harness and Run divides by. Turning seconds into frames
// relies on both using this value: Run(2.0) is 60 frames.
constexpr double kFrame = 1.0 / 30.0;

// Builds a node for one hero. Units can be named by id, by group or by both, and either list may
// stay empty. Groups are stored as plain integers, so callers of Fit must cast an ItemGroup the
// same way.
EnhanceNode Node(int32_t bookType, Entity hero, std::vector<int32_t> types, std::vector<ItemGroup> groups = {}) {
    EnhanceNode node;
    node.bookType = bookType;
    node.heroEntity = hero;
    for (int32_t t : types) {
        node.unitTypes.Add(t);
    }
    for (ItemGroup g : groups) {
        node.unitGroups.Add(static_cast<int32_t>(g));
    }
    return node;
}

class EnhanceIconTest : public ::testing::Test {
protected:
    // The world is created in the initializer list and the system is fetched in the body, so
    // Instance is asked for after the default world has been set up.
    EnhanceIconTest() : em(CreateDefaultEntityWorld().Entities()) {
        ECSHelper::SetTimeScale(1, 1);
        flags = UnitEnhanceFlagSystem::Instance();
    }
    // The defaults give a ground chariot on the attacking side, one cell in size and with 10 hit
    // points. HP must be present from the start, because taking it away is how a test makes the
    // unit's item go.
    Entity Unit(int32_t itemId, ItemGroup group = ItemGroup::ArmyChariot, bool air = false, bool attacker = true) {
        const Entity e = em.CreateEntity<UnitArmyType, ConfigID, HP, Size, Position>();
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        ConfigID& config = em.WriteComponent<ConfigID>(e);
        config.itemId = itemId;
        config.group = group;
        config.air = air;
        em.WriteComponent<Size>(e).value = {1, 1};
        em.WriteComponent<HP>(e).value = 10;
        return e;
    }
    Entity Hero() { return em.CreateEntity<UnitHeroType, HP>(); }
    // The enhance item of `unit`, or null.
    Entity Item(Entity unit) {
        // Searches the items one by one and returns the first match, so a second item for the same
        // unit would go unnoticed here. The test that cares about duplicates counts the items
        // itself.
        eng::ecs::Query items(em, eng::ecs::QueryDesc{}.With<EnhanceItemUnit>());
        for (Entity item : items.ToEntityArray()) {
            if (em.GetComponent<EnhanceItemUnit>(item).entity == unit) {
                return item;
            }
        }
        return Entity::Null();
    }
    // The icon of `unit` (checked to exist and to hang on the unit), or null.
    Entity Icon(Entity unit) {
        // Goes from unit to item to icon. Null means there is no item, no icon, or a handle left
        // over from an icon that is gone or has lost its sprite request. A wrong parent records a
        // failure but the icon is still returned.
        const Entity item = Item(unit);
        if (item.IsNull()) {
            return Entity::Null();
        }
        const Entity icon = em.GetComponent<EnhanceItemSprite>(item).entity;
        // The order matters: existence is tested before the component is asked for, so a stale
        // handle ends the check early.
        if (icon.IsNull() || !em.Exists(icon) || !em.HasComponent<DefSpriteReq>(icon)) {
            return Entity::Null();
        }
        EXPECT_EQ(em.GetComponent<SyncParentNode>(icon).parent, unit);
        return icon;
    }
    int32_t Frame(Entity icon) { return em.GetComponent<DefSpritePlay>(icon).index; }
    void Step(int n = 1) { h.RunFrames(n, kFrame); }
    // Steps `seconds` of frames.
    void Run(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

    // Members are initialized in declaration order, so the harness is up before em creates the
    // world. Keep it above em.
    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
    UnitEnhanceFlagSystem* flags = nullptr;
};

TEST_F(EnhanceIconTest, OnlyAttackingArmyUnitsGetOneItemEach) {
    const Entity attacker = Unit(301, ItemGroup::ArmyInfantry, true);
    const Entity defender = Unit(302, ItemGroup::ArmyInfantry, false, false);
    Step(3);
    const Entity item = Item(attacker);
    ASSERT_FALSE(item.IsNull());
    EXPECT_TRUE(Item(defender).IsNull());
    EXPECT_TRUE(em.HasComponent<EnhanceItemCreated>(attacker));
    const EnhanceItemUnit& record = em.GetComponent<EnhanceItemUnit>(item);
    EXPECT_EQ(record.unitType, 301);
    EXPECT_TRUE(record.isAir);
    EXPECT_EQ(record.unitGroup, ItemGroup::ArmyInfantry);
    EXPECT_FALSE(em.HasComponent<EnhanceItemBorn>(item));  // matched
    eng::ecs::Query items(em, eng::ecs::QueryDesc{}.With<EnhanceItemUnit>());
    EXPECT_EQ(items.ToEntityArray().size(), 1u);
    EXPECT_TRUE(Icon(attacker).IsNull());  // no enhancement, no icon
}

TEST_F(EnhanceIconTest, BothKindsAlternateEveryTwoSecondsAndOneKindStays) {
    ASSERT_NE(flags, nullptr);
    const Entity both = Unit(310);
    const Entity offensive = Unit(311);
    const Entity defensive = Unit(312);
    const Entity hero = Hero();
    // Lets the items come into being before any node does, so the nodes below have to reach units
    // that were registered earlier.
    Step();
    flags->AddNode(Node(1, hero, {310, 311}));
    flags->AddNode(Node(2, hero, {310, 312}));
    Step();
    const Entity icon = Icon(both);
    ASSERT_FALSE(icon.IsNull());
    EXPECT_EQ(em.GetComponent<DefSpriteReq>(icon).spriteKey, PListSpriteConst::Const().enhance);
    EXPECT_EQ(em.GetComponent<DepthSort>(icon).sortingLayer, static_cast<int32_t>(CSortingLayer::Layer1));
    ASSERT_FALSE(Icon(offensive).IsNull());
    ASSERT_FALSE(Icon(defensive).IsNull());
    // Sampled between the turns, which come every two seconds from the icon's first frame.
    const int32_t start = Frame(icon);
    // The half second puts the samples at about 0.5, 2.5, 4.5 and 6.5 seconds, well away from the
    // turns at 2, 4 and 6, so a frame of rounding cannot change the result.
    Run(0.5);
    std::vector<int32_t> seen{Frame(icon)};
    for (int period = 0; period < 3; ++period) {
        Run(2.0);
        seen.push_back(Frame(icon));
        EXPECT_EQ(Frame(Icon(offensive)), 0);
        EXPECT_EQ(Frame(Icon(defensive)), 1);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{start, 1 - start, start, 1 - start}));
}

TEST_F(EnhanceIconTest, TheIconGoesWhenTheOnlyCoveringHeroDies) {
    const Entity unit = Unit(320);
    const Entity hero = Hero();
    const Entity other = Hero();
    Step();
    // This hero owns two nodes and the other hero one, so removal has to drop both of the first
    // hero's nodes and leave a single node. No unit here has the id 999, which means the remaining
    // node cannot keep the icon alive.
    flags->AddNode(Node(1, hero, {320}));
    flags->AddNode(Node(3, hero, {999}));
    flags->AddNode(Node(2, other, {999}));
    Step();
    const Entity icon = Icon(unit);
    ASSERT_FALSE(icon.IsNull());
    flags->RemoveNode(hero);
    ASSERT_EQ(flags->Nodes().size(), 1u);
    EXPECT_EQ(flags->Nodes()[0].heroEntity, other);
    Step();
    // Passes whether the icon entity was destroyed or merely lost its sprite request.
    EXPECT_FALSE(em.Exists(icon) && em.HasComponent<DefSpriteReq>(icon));
    EXPECT_TRUE(Icon(unit).IsNull());
    // Covered again later: a new icon.
    flags->AddNode(Node(1, other, {320}));
    Step();
    EXPECT_FALSE(Icon(unit).IsNull());
    // Leaving the battle forgets the nodes.
    TriggerExitBattleHandlers();
    EXPECT_TRUE(flags->Nodes().empty());
}

TEST_F(EnhanceIconTest, TheIconHangsByTheUnitsKindAndGoesWithTheUnitsHitPoints) {
    const Entity flying = Unit(330, ItemGroup::ArmyAirForce, true);
    const Entity ground = Unit(331, ItemGroup::ArmyChariot, false);
    em.WriteComponent<Size>(flying).value = {3, 3};  // a flying unit's size does not count
    const Entity hero = Hero();
    Step();
    flags->AddNode(Node(2, hero, {330, 331}));
    Step();
    const Entity air = Icon(flying);
    const Entity land = Icon(ground);
    ASSERT_FALSE(air.IsNull());
    ASSERT_FALSE(land.IsNull());
    // The flying unit measures 3 by 3 and still gets 0.5, while the ground unit of 1 by 1 gets
    // 0.75.
    EXPECT_FLOAT_EQ(em.GetComponent<SyncParentNode>(air).offset.y, 0.5f);
    EXPECT_FLOAT_EQ(em.GetComponent<SyncParentNode>(land).offset.y, 0.75f);
    EXPECT_EQ(em.GetComponent<SyncParentNode>(land).type, SyncParentNode::SyncType::Center);
    const Entity item = Item(ground);
    // The unit entity itself stays. Losing its hit points is enough for the item to be destroyed
    // within one step.
    em.RemoveComponent<HP>(ground);
    Step();
    EXPECT_FALSE(em.Exists(item));
}

TEST_F(EnhanceIconTest, ANodeCoversByGroupOrById) {
    const Entity infantry = Unit(340, ItemGroup::ArmyInfantry);
    const Entity otherInfantry = Unit(341, ItemGroup::ArmyInfantry);
    const Entity chariot = Unit(342, ItemGroup::ArmyChariot);
    const Entity hero = Hero();
    Step();
    flags->AddNode(Node(1, hero, {}, {ItemGroup::ArmyInfantry}));
    Step();
    EXPECT_FALSE(Icon(infantry).IsNull());
    EXPECT_FALSE(Icon(otherInfantry).IsNull());
    EXPECT_TRUE(Icon(chariot).IsNull());

    // Fit is called directly on a node here, with no world step. An id match or a group match is
    // enough: id 5 fits through the id list although its group is not listed, while id 6 as a
    // chariot is in neither list.
    struct Case {
        std::vector<int32_t> types;
        std::vector<ItemGroup> groups;
        int32_t id;
        ItemGroup group;
        bool fits;
    };
    const Case cases[] = {
        {{}, {ItemGroup::ArmyInfantry}, 1, ItemGroup::ArmyInfantry, true},
        {{5}, {}, 5, ItemGroup::ArmyChariot, true},
        {{5}, {ItemGroup::ArmyInfantry}, 6, ItemGroup::ArmyChariot, false},
        {{}, {}, 0, ItemGroup::None, false},  // an empty node covers nothing, not the zero id
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Node(1, hero, c.types, c.groups).Fit(c.id, static_cast<int32_t>(c.group)), c.fits) << c.id;
    }
}

TEST_F(EnhanceIconTest, AUnitGoneBeforeItsIconIsMadeLeavesNoIcon) {
    const Entity unit = Unit(350);
    const Entity hero = Hero();
    Step();
    const Entity item = Item(unit);
    flags->AddNode(Node(1, hero, {350}));
    // Destroyed after the node was added but before the step that would make the icon, so the
    // system meets an item whose unit no longer exists.
    em.DestroyEntity(unit);
    Step();
    EXPECT_FALSE(em.Exists(item));
    // With the item gone, Icon can no longer lead to a stray sprite, so the icons that hang on a
    // parent are searched by their sprite key instead.
    eng::ecs::Query icons(em, eng::ecs::QueryDesc{}.With<SyncParentNode, DefSpriteReq>());
    for (Entity icon : icons.ToEntityArray()) {
        EXPECT_NE(em.GetComponent<DefSpriteReq>(icon).spriteKey, PListSpriteConst::Const().enhance);
    }
}

}  // namespace
}  // namespace wendle::test
