// Buff clean-up: an ended buff leaves its carrier's list keeping the order of the others and is
// finished; the buffs of a dead carrier are destroyed with it; a buff whose carrier is already
// gone is simply finished.
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/TimeoutCheckSystem.h"
#include "battle/systems/UnitBuffCheckSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Drives the two buff clean-up passes over a bare entity world and checks the carrier's list, the
// debug records and which entities are left. DestroyEntity leaves BuffStatus on a buff and the
// BuffElement list on a unit, so the two queries pick out what is destroyed but not yet finished:
// a status without UnitBuffType, or a list without HP. A test builds units, hangs buffs on them,
// destroys something and then calls Timeout() or DeadUnits() itself, since nothing here runs on
// its own.
struct CleanupBench {
    eng::ecs::EntityManager em;
    eng::ecs::Query ended{em, eng::ecs::QueryDesc().With<BuffStatus>().Without<UnitBuffType>()};
    eng::ecs::Query dead{em, eng::ecs::QueryDesc().With<BuffElement>().Without<HP>()};
    std::vector<Entity> scratch;
    std::vector<Entity> scratch2;
    std::vector<TimeoutBuffDebugInfo> debug;

    Entity Unit(uint16_t id) {
        const Entity e = em.CreateEntity<HP, UniqueID, BuffElement>();
        em.WriteComponent<UniqueID>(e).id = id;
        return e;
    }
    // Links both ways, as the passes need: the status names its carrier and the carrier's list
    // names the buff. The target must already have its BuffElement list.
    Entity Buff(Entity target, BuffType type, BuffElement_From from = BuffElement_From::Skill) {
        const Entity b = em.CreateEntity<UnitBuffType, BuffStatus, LifeTimeline>();
        em.WriteComponent<BuffStatus>(b).target = target;
        BuffElement element{};
        element.type = type;
        element.entity = b;
        element.fromType = from;
        em.GetList<BuffElement>(target).push_back(element);
        return b;
    }
    // Returns a copy in list order, so one comparison covers both the members and their order.
    [[nodiscard]] std::vector<Entity> Listed(Entity unit) const {
        std::vector<Entity> out;
        for (const BuffElement& e : em.ReadList<BuffElement>(unit)) {
            out.push_back(e.entity);
        }
        return out;
    }
    void Timeout() { TimeoutCheckSystem::Run(em, ended, scratch, debug); }
    void DeadUnits() { UnitBuffCheckSystem::Run(em, dead, scratch, scratch2); }
};

TEST(BuffCleanupTest, AnEndedBuffLeavesTheListAndTheOthersKeepTheirOrder) {
    CleanupBench b;
    const Entity unit = b.Unit(12);
    const Entity first = b.Buff(unit, BuffType::AtkInc);
    const Entity middle = b.Buff(unit, BuffType::Dizziness, BuffElement_From::Talent);
    const Entity last = b.Buff(unit, BuffType::MoveSpeedDec);
    b.em.DestroyEntity(middle);  // its life ran out: only the status is left
    ASSERT_TRUE(b.em.Exists(middle));
    b.Timeout();
    EXPECT_EQ(b.Listed(unit), (std::vector<Entity>{first, last}));
    EXPECT_FALSE(b.em.Exists(middle)) << "the removed status finishes it";
    ASSERT_EQ(b.debug.size(), 1u);
    EXPECT_EQ(b.debug[0].uniqueId, 12);
    EXPECT_EQ(b.debug[0].from, BuffElement_From::Talent);
    EXPECT_EQ(b.debug[0].type, static_cast<int32_t>(BuffType::Dizziness));
    EXPECT_TRUE(b.em.HasComponent<BuffStatus>(first));
}

TEST(BuffCleanupTest, ABuffWhoseCarrierIsGoneIsFinishedWithoutASearch) {
    CleanupBench b;
    const Entity unit = b.Unit(3);
    const Entity buff = b.Buff(unit, BuffType::AtkInc);
    // The unit keeps its HP and UniqueID here. Losing the list is enough to leave the pass nothing
    // to search, and then no debug record is written either.
    b.em.RemoveComponent<BuffElement>(unit);
    b.em.DestroyEntity(buff);
    b.Timeout();
    EXPECT_FALSE(b.em.Exists(buff));
    EXPECT_TRUE(b.debug.empty());
}

TEST(BuffCleanupTest, ADeadUnitsBuffsAreDestroyedInTheSameStep) {
    CleanupBench b;
    const Entity unit = b.Unit(5);
    const Entity other = b.Unit(6);
    std::vector<Entity> buffs;
    for (BuffType type : {BuffType::AtkInc, BuffType::DmgDec, BuffType::Dizziness}) {
        buffs.push_back(b.Buff(unit, type));
    }
    const Entity kept = b.Buff(other, BuffType::AtkInc);
    // One of the three is already down to its status when the pass runs, while the other two are
    // whole. The pass has to finish both sorts: destroying a whole buff would still leave its
    // status, and Exists would stay true.
    const Entity ended = buffs[1];
    b.em.DestroyEntity(ended);  // ended earlier in the step
    b.em.DestroyEntity(unit);   // died: only its buff list is left
    ASSERT_TRUE(b.em.Exists(unit));
    b.DeadUnits();
    EXPECT_FALSE(b.em.Exists(unit)) << "the removed list finishes the unit";
    for (const Entity buff : buffs) {
        EXPECT_FALSE(b.em.Exists(buff));
    }
    EXPECT_TRUE(b.em.Exists(kept));
    EXPECT_EQ(b.Listed(other), (std::vector<Entity>{kept}));
    // Nothing of the dead unit is left for the ended-buff pass.
    b.Timeout();
    EXPECT_TRUE(b.debug.empty());
}

}  // namespace
}  // namespace wendle::test
