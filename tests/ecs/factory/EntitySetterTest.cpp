// One writer for both modes: recorded changes appear at playback only, with placeholders turned
// into the entities they became; direct changes can be read back at once.
#include <gtest/gtest.h>

#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Recorder.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using B = Archetype::E_Archetype_Battle;

// Members not set here keep the defaults of BulletArgs. The id differs from test to test, so a
// read-back value can only be the one that test wrote.
BulletArgs Bullet(Entity source, int32_t id) {
    BulletArgs args;
    args.source = source;
    args.id = id;
    args.damage = 1.5f;
    return args;
}

TEST(EntitySetterTest, RecordedCreationsAppearAtPlaybackWithTheirContents) {
    eng::ecs::EntityManager em;
    // Made straight in the manager, so it is real from the start: the entity count is 1 before
    // playback and 2 after it.
    const Entity shooter = em.CreateEntity<LockedTarget>();
    eng::ecs::Recorder recorder = eng::ecs::Recorder::Make("EntitySetterTest");
    EntitySetter setter(recorder);
    EXPECT_FALSE(setter.IsDirect());
    const EntityArchetype nearly = Archetype::GetBattleUnitArchetype(B::Bullet_Nearly);
    const Entity placeholder = setter.CreateEntity(nearly);
    setter.SetComponentData(placeholder, Bullet(shooter, 7));
    setter.AddComponent<InProtectedArea>(placeholder);
    // The shooter's target is also how the test finds the created entity: the placeholder handle
    // means nothing to the manager, so the checks after playback read the real one from this
    // member.
    LockedTarget aim;
    aim.target = placeholder;  // an entity member naming the placeholder points at the real one after playback
    setter.SetComponentData(shooter, aim);
    EXPECT_EQ(em.EntityCount(), 1u);  // nothing before playback
    EXPECT_TRUE(em.GetComponent<LockedTarget>(shooter).target.IsNull());

    (void)recorder.Playback(em);
    // Asserted, not expected, because the component reads below need the created entity to be
    // there.
    ASSERT_EQ(em.EntityCount(), 2u);
    const Entity made = em.GetComponent<LockedTarget>(shooter).target;
    ASSERT_TRUE(em.Exists(made));
    EXPECT_TRUE(em.HasComponent<BattleEntityTag>(made));
    EXPECT_TRUE(em.HasComponent<InProtectedArea>(made));
    EXPECT_EQ(em.GetComponent<BulletArgs>(made).id, 7);
    EXPECT_EQ(em.GetComponent<BulletArgs>(made).source, shooter);
    EXPECT_FLOAT_EQ(em.GetComponent<BulletArgs>(made).damage, 1.5f);
}

TEST(EntitySetterTest, ACreationDestroyedInTheSameRecorderLeavesNothing) {
    eng::ecs::EntityManager em;
    eng::ecs::Recorder recorder = eng::ecs::Recorder::Make("EntitySetterTest");
    EntitySetter setter(recorder);
    const Entity placeholder = setter.CreateEntity(Archetype::GetBattleUnitArchetype(B::Bullet_Nearly));
    setter.SetComponentData(placeholder, Bullet(Entity{}, 3));
    // Recorded after the creation and the write, so playback meets all three in order and must end
    // with no entity.
    setter.Destroy(placeholder);
    (void)recorder.Playback(em);
    EXPECT_EQ(em.EntityCount(), 0u);
}

TEST(EntitySetterTest, DirectWritesReadBackAtOnce) {
    eng::ecs::EntityManager em;
    EntitySetter setter(em);
    EXPECT_TRUE(setter.IsDirect());
    const Entity e = setter.CreateEntity(Archetype::GetBattleUnitArchetype(B::Bullet_Nearly));
    ASSERT_TRUE(em.Exists(e));
    // Works without an add because the archetype already holds BulletArgs; BulletTrailer below is
    // not part of it and goes through AddComponentData.
    setter.SetComponentData(e, Bullet(Entity{}, 9));
    EXPECT_EQ(em.GetComponent<BulletArgs>(e).id, 9);
    setter.AddComponentData(e, BulletTrailer{4});
    EXPECT_EQ(em.GetComponent<BulletTrailer>(e).resId, 4);
    setter.RemoveComponent<BattleEntityTag>(e);
    EXPECT_FALSE(em.HasComponent<BattleEntityTag>(e));
    // The setter adds no checks: a value the entity lacks fails as the store fails.
    EXPECT_ANY_THROW(setter.SetComponentData(e, SkillEnergy{3}));
    setter.Destroy(e);
    EXPECT_FALSE(em.Exists(e));
}

TEST(EntitySetterTest, AStrippedDestroyLeavesNoRemnantInEitherMode) {
    for (const bool direct : {true, false}) {
        eng::ecs::EntityManager em;
        const EntityArchetype buffs = Archetype::GetBattleUnitArchetype(B::Battle_Buff);
        // Both entities start from the same archetype, so a difference at the end comes only from
        // how each was destroyed.
        const Entity stripped = em.CreateEntityOf(*buffs);
        const Entity plain = em.CreateEntityOf(*buffs);
        eng::ecs::Recorder recorder = eng::ecs::Recorder::Make("EntitySetterTest");
        // In the direct pass the recorder stays empty, so the playback below changes nothing and
        // one set of checks serves both modes.
        EntitySetter setter = direct ? EntitySetter(em) : EntitySetter(recorder);
        // The two named types are removed before the destroy. With nothing left that outlives a
        // destroy, the entity is gone at once instead of lingering like the plain one.
        setter.StripAndDestroy<BuffStatus, DefSprite>(stripped);
        setter.Destroy(plain);  // keeps its sprite record until the sprite clean-up
        (void)recorder.Playback(em);
        EXPECT_FALSE(em.Exists(stripped)) << direct;
        ASSERT_TRUE(em.Exists(plain)) << direct;
        EXPECT_TRUE(em.HasComponent<DefSprite>(plain)) << direct;
        // The one entity left is the plain one, still held by its DefSprite.
        EXPECT_EQ(em.EntityCount(), 1u) << direct;
    }
}

}  // namespace
}  // namespace wendle::test
