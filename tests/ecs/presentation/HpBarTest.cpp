// Hit-point bars: when they are made, where they hang, which frame they show, when they go.
#include <vector>

#include <gtest/gtest.h>

#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/HpBar.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/UnitHpUpdateSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Steps a default entity world frame by frame and checks the bar entities its systems make for
// owners with hit points. A test builds an owner with Owner, advances with Step and looks the bars
// up with Bars. Bars also stands in for sprite creation: it gives a new bar its frame count, so it
// has to run after the step that makes the bar and before the step whose frame is checked. The
// last test needs no frames and calls the frame calculation directly.
class HpBarTest : public ::testing::Test {
protected:
    HpBarTest() : em(CreateDefaultEntityWorld().Entities()) { ECSHelper::SetTimeScale(1, 1); }
    Entity Owner(ItemType type, int32_t hp, int32_t max, bool visible = true) {
        const Entity e = em.CreateEntity<HP, HPMaxVariable, ConfigID, Size, Position>();
        em.WriteComponent<HP>(e).value = hp;
        em.SetComponent(e, HPMaxVariable{max, max});
        em.WriteComponent<ConfigID>(e).type = type;
        // The height of 1.5 matters to the hero test, whose expected bar offset of 1.7 lies 0.2
        // above it.
        em.WriteComponent<Size>(e).value = {1, 1.5f};
        if (visible) {
            em.AddComponent<VisibleState>(e);
        }
        return e;
    }
    // The bars of `owner`; each is marked as drawn with 11 frames, as its sheet would make it.
    std::vector<Entity> Bars(Entity owner) {
        std::vector<Entity> out;
        // The query finds the bars of every owner in the world, so the parent check below picks
        // out the ones asked for.
        eng::ecs::Query bars(em, eng::ecs::QueryDesc{}.With<HpBarSprite, SyncParentNode>());
        for (Entity bar : bars.ToEntityArray()) {
            if (em.GetComponent<SyncParentNode>(bar).parent == owner) {
                out.push_back(bar);
                // SpriteCreated doubles as the mark of a bar already prepared, so calling Bars
                // again leaves its play state alone.
                if (!em.HasComponent<SpriteCreated>(bar)) {
                    em.AddComponent<SpriteCreated>(bar);
                    // This is the last index, not the count: frames 0 to 10 make 11.
                    em.WriteComponent<DefSpritePlay>(bar).maxIndex = 10;
                }
            }
        }
        return out;
    }
    int32_t Frame(Entity bar) { return em.GetComponent<DefSpritePlay>(bar).index; }
    void SetHp(Entity e, int32_t hp) { em.WriteComponent<HP>(e).value = hp; }
    void Step(int n = 1) { h.RunFrames(n, 1.0 / 30.0); }

    // Declared before em because members are initialised in declaration order: the harness has to
    // be up when the constructor creates the world.
    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
};

TEST_F(HpBarTest, AHeroHasAFullBarFromItsFirstVisibleFrame) {
    const Entity hero = Owner(ItemType::Hero, 100, 100);
    Step();
    const std::vector<Entity> bars = Bars(hero);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(em.HasComponent<HpBarCreated>(hero));
    const SyncParentNode& sync = em.GetComponent<SyncParentNode>(bars[0]);
    EXPECT_EQ(sync.type, SyncParentNode::SyncType::Center);
    EXPECT_FLOAT_EQ(sync.offset.y, 1.7f);
    EXPECT_EQ(em.GetComponent<DefSpriteReq>(bars[0]).spriteKey, PListSpriteConst::Const().hpbar_large);
    EXPECT_EQ(em.GetComponent<DepthSort>(bars[0]).sortingLayer, static_cast<int32_t>(CSortingLayer::Top));
    Step(3);
    ASSERT_EQ(Bars(hero).size(), 1u);  // kept at full hit points
    // Frame 0 is the full bar; higher indexes show fewer hit points.
    EXPECT_EQ(Frame(bars[0]), 0);
}

TEST_F(HpBarTest, AnArmyBarFollowsItsHitPointsAndGoesForGoodWhenFull) {
    const Entity unit = Owner(ItemType::Army, 100, 100);
    Step(2);
    EXPECT_TRUE(Bars(unit).empty());  // full: no bar
    SetHp(unit, 50);
    Step();
    const std::vector<Entity> bars = Bars(unit);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(em.GetComponent<DefSpriteReq>(bars[0]).spriteKey, PListSpriteConst::Const().hpbar_small);
    Step();
    // Half the hit points are missing, so the bar shows half of maxIndex 10, which is frame 5.
    EXPECT_EQ(Frame(bars[0]), 5);
    // Changing the maximum as well gives a fraction that does not divide evenly: 2 of 3 points are
    // missing, 10 * 2 / 3 is 6.67, and the expected frame is 6, cut down rather than rounded.
    em.SetComponent(unit, HPMaxVariable{3, 3});
    SetHp(unit, 1);
    Step();
    EXPECT_EQ(Frame(bars[0]), 6);
    EXPECT_TRUE(em.GetComponent<DefSpritePlay>(bars[0]).update);
    SetHp(unit, 3);
    Step();
    // Either outcome counts as gone: the entity no longer exists, or it remains without its
    // HpBarSprite. Exists comes first so that the component is asked for only on a living entity.
    EXPECT_FALSE(em.Exists(bars[0]) && em.HasComponent<HpBarSprite>(bars[0]));
    SetHp(unit, 1);
    Step(2);
    EXPECT_TRUE(Bars(unit).empty());  // never made again
}

TEST_F(HpBarTest, ABuildingsBarHangsAtItsPosition) {
    const Entity building = Owner(ItemType::Building, 10, 20);
    Step();
    const std::vector<Entity> bars = Bars(building);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(em.GetComponent<SyncParentNode>(bars[0]).type, SyncParentNode::SyncType::Position);
    EXPECT_FLOAT_EQ(em.GetComponent<SyncParentNode>(bars[0]).offset.y, 0);
}

TEST_F(HpBarTest, DeathOrLossTakesTheBarInTheSameFrame) {
    // An army unit needs missing hit points to have a bar at all, while the hero below has one
    // even when full.
    const Entity dying = Owner(ItemType::Army, 10, 100);
    const Entity lost = Owner(ItemType::Hero, 100, 100);
    Step();
    // With at(0) a missing bar throws and fails the test instead of reading past an empty vector.
    const Entity dyingBar = Bars(dying).at(0);
    const Entity lostBar = Bars(lost).at(0);
    em.AddComponent<DeathState>(dying);
    em.DestroyEntity(lost);
    Step();
    EXPECT_FALSE(em.Exists(dyingBar) && em.HasComponent<HpBarSprite>(dyingBar));
    EXPECT_FALSE(em.Exists(lostBar) && em.HasComponent<HpBarSprite>(lostBar));
}

TEST_F(HpBarTest, AHiddenOwnerGetsItsBarWhenShown) {
    const Entity unit = Owner(ItemType::Army, 10, 100, false);
    Step(2);
    EXPECT_TRUE(Bars(unit).empty());
    em.AddComponent<VisibleState>(unit);
    Step();
    const std::vector<Entity> bars = Bars(unit);
    ASSERT_EQ(bars.size(), 1u);
    em.RemoveComponent<VisibleState>(unit);  // an existing bar keeps following
    SetHp(unit, 50);
    Step();
    EXPECT_EQ(Frame(bars[0]), 5);
}

TEST_F(HpBarTest, FramesAreClampedToTheGroup) {
    struct Case {
        int32_t value, max, maxIndex, expected;
    };
    const Case cases[] = {
        {50, 100, 10, 5},  {1, 3, 10, 6},  {0, 100, 10, 10}, {120, 100, 10, 0},  // above the maximum: full
        {-5, 100, 10, 10},                                                       // negative: empty, not past it
        {5, 0, 10, 0},                                                           // no maximum: full
        {5, 10, 0, 0},     {5, 10, -1, 0},                                       // a group of one frame or none
    };
    // The group's last index is passed in directly, so edge cases such as -1 can be tried without
    // making a sprite.
    for (const Case& c : cases) {
        EXPECT_EQ(UnitHpUpdateSystem::BarFrame(c.value, c.max, c.maxIndex), c.expected)
            << c.value << "/" << c.max << " of " << c.maxIndex;
    }
}

}  // namespace
}  // namespace wendle::test
