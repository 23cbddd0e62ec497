// Hero energy: attack and hit energy with the extra and the buff reduction, buff energy as it is,
// the 0 to 100 bounds, heroes without buff totals, and the order the records came in.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/HeroEnergyCollectSystem.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using From = EnergyCollectInfo::From;

// Checks how collected energy records turn into a skill's energy by calling
// HeroEnergyCollectSystem::Apply on a bare entity manager, with no battle step around it. The
// energy sits on a skill entity, while the extra and the buff totals sit on the hero that the
// skill reaches through Owner. Records are queued in the list under the skill, Apply consumes the
// list together with the entities, and the tests read SkillEnergy back. Every case builds its own
// bench, so neither entities nor records carry over.
struct EnergyBench {
    eng::ecs::EntityManager em;
    HeroEnergyCollectSystem::CollectList list;

    // A hero and its skill entity; returns the skill.
    Entity Hero(int32_t energy, float extra = 0, std::optional<BuffOut> buffs = BuffOut{}) {
        const Entity hero = em.CreateEntity<EnergyRecoveryExtra>();
        em.WriteComponent<EnergyRecoveryExtra>(hero).value = extra;
        // An empty optional leaves the hero without the BuffOut component, which differs from the
        // default argument: that one adds the component with its totals at zero.
        if (buffs) {
            em.AddComponent<BuffOut>(hero, *buffs);
        }
        const Entity skill = em.CreateEntity<Owner, SkillEnergy>();
        em.WriteComponent<Owner>(skill).entity = hero;
        em.WriteComponent<SkillEnergy>(skill).energy = energy;
        return skill;
    }
    void Add(Entity skill, From from, int32_t value) { list.emplace(skill, EnergyCollectInfo{value, from}); }
    [[nodiscard]] int32_t Energy(Entity skill) const { return em.GetComponent<SkillEnergy>(skill).energy; }
};

// The percentage counts only together with its flag bit, so both are set here. The table below has
// a row with a bare 0.5 and no bit, where a hit of 10 stays 10.
BuffOut Reduction(float percent) {
    BuffOut out{};
    out.flag = static_cast<int64_t>(BuffType::EnergyRecover);
    out.energyRecoveryDecPercent = percent;
    return out;
}

struct EnergyCase {
    const char* name;
    int32_t start;
    float extra;
    BuffOut buffs;
    std::vector<EnergyCollectInfo> records;
    int32_t expected;
};

// Attack and hit energy form one sum that is scaled and cut to an integer: 5 * 1.5 = 7.5 gives 7.
// A negative sum adds nothing, so -30 + 10 leaves 50 as it was. The bounds come last: 10 - 20 + 5
// = -5 ends at 0, whereas bounding right after the drain would have ended at 5.
TEST(HeroEnergyCollectSystemTest, EachStepSumsAndBoundsTheEnergy) {
    const EnergyCase cases[] = {
        {"attack and hit reach the top", 95, 0, {}, {{10, From::Atk}, {5, From::Hit}}, 100},
        {"extra 0.5 on an attack of 10", 0, 0.5f, {}, {{10, From::Atk}}, 15},
        {"extra 0.5 on a hit of 5 truncates", 0, 0.5f, {}, {{5, From::Hit}}, 7},
        {"a reduction of 0.25 on a hit of 10", 0, 0, Reduction(0.25f), {{10, From::Hit}}, 7},
        {"a reduction leaves attack energy", 0, 0, Reduction(0.25f), {{10, From::Atk}}, 10},
        {"a reduction value without its bit does nothing", 0, 0, BuffOut{0, 0, 0, 0, 0.5f}, {{10, From::Hit}}, 10},
        {"a drain below zero is held at zero", 10, 0, {}, {{-20, From::Buff}, {5, From::Atk}}, 0},
        {"buff energy takes no extra", 0, 0.5f, {}, {{10, From::Buff}}, 10},
        {"negative attack energy lowers nothing", 50, 0, {}, {{-30, From::Atk}, {10, From::Hit}}, 50},
        {"several records of one origin add up", 0, 0, {}, {{3, From::Atk}, {4, From::Atk}, {5, From::Hit}}, 12},
        {"an unknown origin is ignored", 0, 0, {}, {{40, static_cast<From>(7)}, {1, From::Atk}}, 1},
    };
    for (const EnergyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnergyBench b;
        const Entity skill = b.Hero(c.start, c.extra, c.buffs);
        for (const EnergyCollectInfo& r : c.records) {
            // Records of one origin for the same skill must all survive in the list; the row with
            // 3, 4 and 5 reaches 12 only if no entry replaces another.
            b.list.emplace(skill, r);
        }
        HeroEnergyCollectSystem::Apply(b.em, b.list);
        EXPECT_EQ(b.Energy(skill), c.expected);
        EXPECT_TRUE(b.list.empty());
    }
}

TEST(HeroEnergyCollectSystemTest, HeroesWithoutBuffTotalsAreSkippedAndTheirRecordsDropped) {
    EnergyBench b;
    const Entity bare = b.Hero(20, 0, std::nullopt);
    const Entity other = b.Hero(20);
    b.Add(bare, From::Atk, 30);
    b.Add(other, From::Atk, 30);
    HeroEnergyCollectSystem::Apply(b.em, b.list);
    EXPECT_EQ(b.Energy(bare), 20);
    EXPECT_EQ(b.Energy(other), 50);
    EXPECT_TRUE(b.list.empty());
    // The dropped records do not come back in a later step.
    HeroEnergyCollectSystem::Apply(b.em, b.list);
    // The second call starts from an empty list, so a change here would mean that the system had
    // kept the skipped records somewhere else.
    EXPECT_EQ(b.Energy(bare), 20);
}

TEST(HeroEnergyCollectSystemTest, EachSkillIsBoundedByItselfWhateverTheInsertionOrder) {
    // The same records in two interleavings: a hero capped at 100 must not pass its surplus on.
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order);
        EnergyBench b;
        const Entity full = b.Hero(90);
        const Entity low = b.Hero(0);
        if (order == 0) {
            b.Add(full, From::Atk, 30);
            b.Add(low, From::Hit, 4);
            b.Add(full, From::Buff, -50);
        } else {
            b.Add(full, From::Buff, -50);
            b.Add(low, From::Hit, 4);
            b.Add(full, From::Atk, 30);
        }
        HeroEnergyCollectSystem::Apply(b.em, b.list);
        // 90 + 30 - 50 = 70 in both orders. Capping at 100 straight after the attack record would
        // leave 50.
        EXPECT_EQ(b.Energy(full), 70);
        EXPECT_EQ(b.Energy(low), 4);
    }
}

}  // namespace
}  // namespace wendle::test
