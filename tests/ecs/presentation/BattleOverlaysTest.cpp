// Battle overlays: bullet trails through the effect queue, the attack and move cursors, the enemy's
// head flags, hero halos and the heroes' energy bars.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Performance.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/BulletTrailerSystem.h"
#include "ecs/presentation/CursorSystem.h"
#include "ecs/presentation/EnergyBarUpdateSystem.h"
#include "ecs/presentation/HeroHaloSystem.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// A running battle that answers only whether it is a defence battle.
class FakeBattle final : public BattleWorldHook {
public:
    Entity GetEntity(int64_t, bool) const override { return Entity::Null(); }
    bool HasSceneGrid() const override { return false; }
    float NextFloat(float, uint16_t) override { return 0; }
    bool IsDefenseMode() const override { return defense; }
    bool defense = false;
};

// The world comes up with its default systems, and a test drives them with frames or calls one
// directly, then inspects the sprites made. No battle hook is registered at the start; a test that
// needs a running battle registers one.
class BattleOverlaysTest : public ::testing::Test {
protected:
    BattleOverlaysTest() : world(CreateDefaultEntityWorld()), em(world.Entities()) { ECSHelper::SetTimeScale(1, 1); }
    // The registration is not tied to the fixture, so it is cleared here even when a failed ASSERT
    // has left a test early. Otherwise the next test would start with a battle that no longer
    // exists.
    ~BattleOverlaysTest() override { BattleWorldHook::Register(nullptr); }

    // The sprites attached to `owner`, in the order they were made.
    std::vector<Entity> Attached(Entity owner) {
        std::vector<Entity> out;
        // Asking for DefSpriteReq as well leaves out the remnants of destroyed sprites, by the
        // same measure that `Gone` uses.
        eng::ecs::Query sprites(em, eng::ecs::QueryDesc{}.With<SyncParentNode, DefSpriteReq>());
        for (Entity s : sprites.ToEntityArray()) {
            if (em.GetComponent<SyncParentNode>(s).parent == owner) {
                out.push_back(s);
            }
        }
        return out;
    }
    // A destroyed sprite may stay as a remnant until its render entity is released.
    bool Gone(Entity sprite) { return !em.Exists(sprite) || !em.HasComponent<DefSpriteReq>(sprite); }
    int32_t Group(Entity sprite) { return em.GetComponent<DefSpriteReq>(sprite).spriteKey; }
    int32_t Layer(Entity sprite) { return em.GetComponent<DepthSort>(sprite).sortingLayer; }
    // One frame is 1/30 s, so a life of 0.5 s spans about 15 steps.
    void Step(int n = 1) { h.RunFrames(n, 1.0 / 30.0); }

    eng::test::EngineHarness h;
    eng::ecs::World& world;
    eng::ecs::EntityManager& em;
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
};

TEST_F(BattleOverlaysTest, TrailingBulletsAskForAFadingTrailEveryFrame) {
    // The trail is chosen by `resId` alone: the three bullets below differ in nothing else that
    // matters, and only the positive id gives a request.
    const auto bullet = [this](eng::Vector2 at, int32_t resId) {
        const Entity e = em.CreateEntity<Position, BulletArgs, BulletTrailer>();
        em.WriteComponent<Position>(e).position = at;
        em.SetComponent(e, BulletTrailer{resId});
        return e;
    };
    bullet({1, 2}, 7);
    bullet({3, 4}, 0);   // no trail
    bullet({5, 6}, -1);  // no trail
    NormalEffectCreateSystem& effects = *NormalEffectCreateSystem::Instance();
    Step();
    // The requests wait for the effect queue's next pass.
    ASSERT_EQ(effects.CreateEffectList.size(), 1u);
    ASSERT_EQ(effects.CreateTweenList.size(), 1u);
    // This and `fade` refer to elements of the two lists, so they are read out before the lists
    // are cleared and refilled below.
    const NormalEffectCreateInfo& trail = effects.CreateEffectList[0];
    EXPECT_EQ(trail.effectId, 7);
    EXPECT_EQ(trail.position, (eng::Vector2{1, 2}));
    EXPECT_EQ(trail.destroyStyle, EffectDestroyStyle::OnLifeEnd);
    EXPECT_EQ(trail.playStyle, EffectPlayStyle::Fixed);
    EXPECT_EQ(trail.layer, CSortingLayer::Layer1);
    EXPECT_EQ(trail.scene, NormalEffectCreateInfo::PlayScene::Battle);
    EXPECT_FLOAT_EQ(trail.life, 0.3f);
    // Tween ids count from 1: id 1 names CreateTweenList[0].
    EXPECT_EQ(trail.tweenID, 1);
    const SpriteTweenReq& fade = effects.CreateTweenList[0];
    EXPECT_EQ(fade.style, TweenStyle::Alpha);
    EXPECT_FLOAT_EQ(fade.to.alpha, 0);
    // The fade lasts as long as the effect lives, so the trail reaches alpha 0 just as it is
    // removed.
    EXPECT_FLOAT_EQ(fade.duration, 0.3f);
    EXPECT_EQ(fade.loop, TweenLoop::Once);
    // A tween already queued by someone else: the trail names its own by the list's new length.
    effects.CreateEffectList.clear();
    // Two entries are queued already, so the trail's own tween becomes the third: id 3, found at
    // index 2.
    effects.CreateTweenList.assign(2, SpriteTweenReq{});
    // Only the trail system is updated here. A whole frame would also let the effect queue run,
    // and the two entries put in by hand might be consumed before the trail is added.
    world.GetExistingSystem<BulletTrailerSystem>()->Update();
    ASSERT_EQ(effects.CreateEffectList.size(), 1u);
    EXPECT_EQ(effects.CreateEffectList[0].tweenID, 3);
    EXPECT_FLOAT_EQ(effects.CreateTweenList[2].duration, 0.3f);
}

TEST_F(BattleOverlaysTest, ACursorReplacesTheLastOfItsKindAndEndsByItself) {
    ASSERT_NE(CursorSystem::Instance(), nullptr);
    CursorSystem& cursors = *CursorSystem::Instance();
    // The cursor entity is made within the call, so its handle can be read without running a
    // frame.
    cursors.OnCursorMove({1, 1});
    const Entity first = cursors.cursor_move;
    ASSERT_TRUE(em.Exists(first));
    Step();
    cursors.OnCursorMove({2, 3});  // within 0.5 s: only the second stays
    const Entity second = cursors.cursor_move;
    EXPECT_TRUE(Gone(first));
    ASSERT_TRUE(em.Exists(second));
    EXPECT_EQ(em.GetComponent<Position>(second).position, (eng::Vector2{2, 3}));
    EXPECT_EQ(Group(second), keys.cursor_move);
    EXPECT_EQ(Layer(second), static_cast<int32_t>(CSortingLayer::Top));
    // The move cursor marks a point on the ground and is attached to no parent.
    EXPECT_FALSE(em.HasComponent<SyncParentNode>(second));
    EXPECT_FLOAT_EQ(em.GetComponent<LifeTimeline>(second).life, 0.5f);

    const Entity target = em.CreateEntity<Position>();
    // Only `center` is set, so finding the cursor at (4, 5) shows that it is placed at the
    // target's centre and not at its `position`.
    em.WriteComponent<Position>(target).center = {4, 5};
    cursors.OnCursorAttack(target);
    const Entity attack = cursors.cursor_attack;
    ASSERT_TRUE(em.Exists(attack));
    EXPECT_EQ(Group(attack), keys.cursor_attack);
    EXPECT_EQ(em.GetComponent<Position>(attack).position, (eng::Vector2{4, 5}));
    EXPECT_FALSE(Gone(second));  // the kinds do not replace each other

    // Both end by their life; a bound of two seconds of frames.
    for (int i = 0; i < 60 && !(Gone(second) && Gone(attack)); ++i) {
        // The loop ends as soon as both cursors are gone; the bound of 60 frames only keeps a
        // cursor that does not end from hanging the test.
        Step();
    }
    EXPECT_TRUE(Gone(second));
    EXPECT_TRUE(Gone(attack));
    // An order on a target that is gone shows nothing.
    em.DestroyEntity(target);
    cursors.OnCursorAttack(target);
    // This alone would also hold for the old handle of the cursor that has just expired, so the
    // query below makes sure that no new attack sprite exists under another handle.
    EXPECT_TRUE(Gone(cursors.cursor_attack));
    eng::ecs::Query shown(em, eng::ecs::QueryDesc{}.With<DefSpriteReq>());
    for (Entity e : shown.ToEntityArray()) {
        EXPECT_NE(Group(e), keys.cursor_attack);
    }
}

// Adds units of either side and a fake battle. The battle counts as running only between the two
// Register calls of a test, and its `defense` answer can be changed before it is registered.
class HeadFlagTest : public BattleOverlaysTest {
protected:
    Entity Unit(bool attacker, DefenseOrder::Order order, bool building = false) {
        const Entity e = em.CreateEntity<VisibleState, BattleEntityTag, Size, Position, DefenseOrder>();
        // A unit carries exactly one of the two side tags; which side counts as the enemy depends
        // on the kind of battle.
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        if (building) {
            em.AddComponent<UnitBuildingType>(e);
        }
        // The height of 2 is what the flag offsets are measured from in the test of standing
        // orders.
        em.WriteComponent<Size>(e).value = {1, 2};
        em.SetComponent(e, DefenseOrder{order});
        return e;
    }
    FakeBattle battle;
};

TEST_F(HeadFlagTest, OnlyTheEnemySidesUnitsGetFlagsAndOnlyWhileABattleRuns) {
    struct Case {
        bool defense;
        bool attackerFlagged;
    };
    // An ordinary battle flags the defenders, a defence battle the attackers, so each case expects
    // one flag on one side and none on the other.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        const Entity attacker = Unit(true, DefenseOrder::Order::Await);
        const Entity defender = Unit(false, DefenseOrder::Order::Await);
        const Entity building = Unit(!c.attackerFlagged, DefenseOrder::Order::Await, true);
        // This frame runs without a battle. It must also leave the units unmarked, or they would
        // get no flag once the battle is registered.
        Step();
        EXPECT_TRUE(Attached(attacker).empty() && Attached(defender).empty()) << "no battle, no flags";
        battle.defense = c.defense;
        BattleWorldHook::Register(&battle);
        Step(2);
        EXPECT_EQ(Attached(attacker).size(), c.attackerFlagged ? 1u : 0u) << c.defense;
        EXPECT_EQ(Attached(defender).size(), c.attackerFlagged ? 0u : 1u) << c.defense;
        EXPECT_TRUE(Attached(building).empty()) << c.defense;
        // The battle is taken away and the units destroyed before the next round, as that round
        // begins by checking that nothing is flagged without a battle.
        BattleWorldHook::Register(nullptr);
        for (Entity e : {attacker, defender, building}) {
            em.DestroyEntity(e);
        }
        Step();
    }
}

// The enemy flag is given whatever the order; Attack and Defense add a second sprite, Await adds
// none.
TEST_F(HeadFlagTest, AStandingOrderAddsItsOwnFlag) {
    BattleWorldHook::Register(&battle);
    const Entity attacking = Unit(false, DefenseOrder::Order::Attack);
    const Entity defending = Unit(false, DefenseOrder::Order::Defense);
    const Entity waiting = Unit(false, DefenseOrder::Order::Await);
    Step();
    const std::vector<Entity> flags = Attached(attacking);
    ASSERT_EQ(flags.size(), 2u);
    // The two flags are told apart by their sprite group, so the test does not depend on which was
    // made first.
    for (Entity flag : flags) {
        const SyncParentNode& sync = em.GetComponent<SyncParentNode>(flag);
        EXPECT_EQ(sync.type, SyncParentNode::SyncType::Center);
        EXPECT_FALSE(sync.syncDepthSort);
        EXPECT_EQ(Layer(flag), static_cast<int32_t>(CSortingLayer::Layer2));
        if (Group(flag) == keys.flag_enemy) {
            // The enemy flag floats a fixed 0.32 above the unit's height: 2 + 0.32 = 2.32. The
            // order flag scales with the height instead, 2 * 0.95 = 1.9, and so sits below it.
            EXPECT_FLOAT_EQ(sync.offset.y, 2 + 0.32f);
        } else {
            EXPECT_EQ(Group(flag), keys.flag_order_attack);
            EXPECT_FLOAT_EQ(sync.offset.y, 2 * 0.95f);
        }
    }
    ASSERT_EQ(Attached(defending).size(), 2u);
    EXPECT_TRUE(Group(Attached(defending)[0]) == keys.flag_order_defense ||
                Group(Attached(defending)[1]) == keys.flag_order_defense);
    ASSERT_EQ(Attached(waiting).size(), 1u);
    EXPECT_EQ(Group(Attached(waiting)[0]), keys.flag_enemy);
    // Made once: later frames add nothing.
    Step(3);
    EXPECT_EQ(Attached(attacking).size(), 2u);
    // The mark is set on units without an order flag too; it is what stands for "already flagged"
    // in later frames.
    EXPECT_TRUE(em.HasComponent<EnemyHeadFlagCreated>(waiting));
}

TEST_F(BattleOverlaysTest, AHeroGetsTheHaloOfItsQualityOnce) {
    // Ids 1 to 4 carry the quality of the same number. Id 9 is left out on purpose of the cases
    // below, so its lookup finds no row.
    ASSERT_TRUE(Registered<JCHero>(R"({"hero":{"1":{"id":1,"quality":1},"2":{"id":2,"quality":2},
                                             "3":{"id":3,"quality":3},"4":{"id":4,"quality":4}}})"));
    // The halo table runs against the quality: quality 1 takes entry 2, quality 2 entry 1 and
    // quality 3 entry 0, which is index 3 - quality. Quality 4 would give -1 and must yield no
    // halo.
    struct Case {
        int32_t configId;
        int32_t halo;  // 0: none
    };
    const Case cases[] = {
        {1, keys.hero_qualitys[2]},
        {2, keys.hero_qualitys[1]},
        {3, keys.hero_qualitys[0]},
        {4, 0},  // a quality past the table
        {9, 0},  // no row
    };
    std::vector<Entity> heroes;
    for (const Case& c : cases) {
        const Entity hero = em.CreateEntity<UnitHeroType, ConfigID, Position>();
        em.WriteComponent<ConfigID>(hero).configId = c.configId;
        heroes.push_back(hero);
    }
    // One frame would do to make the halos; the further ones would show a second halo if the mark
    // were ignored.
    Step(3);
    for (size_t i = 0; i < heroes.size(); ++i) {
        const std::vector<Entity> halos = Attached(heroes[i]);
        // Heroes that get no halo are marked as well, so a missing row or an unknown quality is
        // not looked up again in each frame.
        EXPECT_TRUE(em.HasComponent<HeroHaloCreated>(heroes[i]));
        if (cases[i].halo == 0) {
            EXPECT_TRUE(halos.empty()) << cases[i].configId;
            continue;
        }
        ASSERT_EQ(halos.size(), 1u) << cases[i].configId;
        EXPECT_EQ(Group(halos[0]), cases[i].halo);
        EXPECT_EQ(em.GetComponent<DefSpriteReq>(halos[0]).plistId, keys.plist_unit_bottom);
        EXPECT_EQ(Layer(halos[0]), static_cast<int32_t>(CSortingLayer::Bottom));
        EXPECT_EQ(em.GetComponent<SyncParentNode>(halos[0]).type, SyncParentNode::SyncType::Position);
        EXPECT_EQ(em.GetComponent<SyncParentNode>(halos[0]).offset, (eng::Vector2{0, 0}));
    }
    // Qualities below 1 are out of range like those above 3, and give key 0, which means no halo.
    EXPECT_EQ(HeroHaloSystem::HaloOf(0), 0);
    EXPECT_EQ(HeroHaloSystem::HaloOf(-1), 0);
}

// An energy bar belongs to a skill but hangs on the skill's owner, so the helpers build the two as
// separate entities joined by Owner.
class EnergyBarTest : public BattleOverlaysTest {
protected:
    // A skill with `energy` of an owner `withHp` or not.
    Entity Skill(Entity owner, int32_t energy) {
        const Entity skill = em.CreateEntity<SkillEnergy, Owner>();
        em.SetComponent(skill, SkillEnergy{energy});
        em.SetComponent(skill, Owner{owner});
        return skill;
    }
    Entity Hero(bool withHp) {
        const Entity e = em.CreateEntity<Size, Position>();
        em.WriteComponent<Size>(e).value = {1, 1.5f};
        // Hit points are optional here because an owner without HP gets no bar.
        if (withHp) {
            em.AddComponent<HP>(e);
        }
        return e;
    }
    // The bar of `owner`, marked as drawn with frames 0 to 20 as its sheet would make it.
    Entity Bar(Entity owner) {
        const std::vector<Entity> bars = Attached(owner);
        // Anything but exactly one bar gives a null entity, so the caller's ASSERT reports a
        // missing or doubled bar and the index below stays in range.
        if (bars.size() != 1) {
            return Entity::Null();
        }
        // The mark is added only where it is absent, so calling this again for the same bar
        // changes nothing.
        if (!em.HasComponent<SpriteCreated>(bars[0])) {
            em.AddComponent<SpriteCreated>(bars[0]);
            em.WriteComponent<DefSpritePlay>(bars[0]).maxIndex = 20;
        }
        return bars[0];
    }
    int32_t Frame(Entity bar) { return em.GetComponent<DefSpritePlay>(bar).index; }
};

TEST_F(EnergyBarTest, ABarShowsItsSkillsEnergyAndGoesWithIt) {
    const Entity hero = Hero(true);
    const Entity skill = Skill(hero, 50);
    Step();
    const Entity bar = Bar(hero);
    ASSERT_FALSE(bar.IsNull());
    // The bar keeps a link to its skill, not only to the hero: the energy is read from there, and
    // the bar ends when that energy is gone.
    EXPECT_EQ(em.GetComponent<EnergyBarSprite>(bar).skill, skill);
    EXPECT_EQ(Group(bar), keys.energybar);
    EXPECT_EQ(Layer(bar), static_cast<int32_t>(CSortingLayer::Layer1));
    EXPECT_EQ(em.GetComponent<SyncParentNode>(bar).type, SyncParentNode::SyncType::Center);
    // The bar sits 0.12 above the owner's height of 1.5, at 1.62.
    EXPECT_FLOAT_EQ(em.GetComponent<SyncParentNode>(bar).offset.y, 1.5f + 0.12f);
    // The first frame made the bar and `Bar` then marked it as drawn with 20 as its last frame;
    // this frame lets the system set the index: 50 * 20 / 100 = 10.
    Step();
    EXPECT_EQ(Frame(bar), 10);
    EXPECT_TRUE(em.GetComponent<DefSpritePlay>(bar).update);
    // 99 * 20 / 100 is 19.8. Cutting it to 19 keeps the full frame 20 for an energy of 100.
    em.SetComponent(skill, SkillEnergy{99});
    Step();
    EXPECT_EQ(Frame(bar), 19);  // truncated
    Step(2);
    EXPECT_EQ(Attached(hero).size(), 1u);  // made once
    // The skill entity itself stays alive; losing the energy component is enough to end the bar.
    em.RemoveComponent<SkillEnergy>(skill);
    Step();
    EXPECT_TRUE(Gone(bar));
}

TEST_F(EnergyBarTest, ASkillWhoseOwnerHasNoHitPointsGetsNoBar) {
    const Entity owner = Hero(false);
    const Entity skill = Skill(owner, 30);
    Step(2);
    EXPECT_TRUE(Attached(owner).empty());
    // The skill is marked although no bar was made, which is why the hit points added below come
    // too late.
    EXPECT_TRUE(em.HasComponent<EnergyBarCreated>(skill));
    em.AddComponent<HP>(owner);
    Step(2);
    EXPECT_TRUE(Attached(owner).empty());  // the skill was looked at once
}

TEST_F(EnergyBarTest, FramesAreTruncatedAndClamped) {
    struct Case {
        int32_t energy, maxIndex, expected;
    };
    const Case cases[] = {
        {50, 20, 10}, {99, 20, 19}, {100, 20, 20}, {0, 20, 0}, {150, 20, 20},  // past full: the last frame, not past it
        {-10, 20, 0},                                                          // below empty: the first frame
        {50, 0, 0},   {50, -1, 0},                                             // a group of one frame or none
    };
    // The frame is energy * maxIndex / 100, held between 0 and maxIndex. An energy of 150 gives 30
    // and is cut to 20; -10 gives -2 and is raised to 0. A maxIndex of -1 must also give 0, not a
    // negative frame.
    for (const Case& c : cases) {
        EXPECT_EQ(EnergyBarUpdateSystem::BarFrame(c.energy, c.maxIndex), c.expected)
            << c.energy << " of " << c.maxIndex;
    }
}

}  // namespace
}  // namespace wendle::test
