// The summon skills in a fighting battle: the orders of a ready skill and of a fallen special
// summoner, their order by key, the spawn offsets and the two draws per unit, the summoner's limit
// with its dead forgotten, and the summon skills whose hero fell outside the fight.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/SkillSummonSystem.h"
#include "battle/world/GRandom.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// One row of a summon skill's list, written in the tests as a brace triple, so the field order
// matters: {301, 2, 1} asks for one unit of config 301 at level 2, and {302, 1, 0} asks for none.
struct Entry {
    int32_t id;
    int32_t level;
    int32_t count;
};

// Holds one battle for one test. A test steps to the fight, builds bare heroes and skills by hand,
// marks a skill ready, steps once, then reads the summoned units and the number of random draws of
// that step. The bench must stay where it was built, because em refers into h and the hook set in
// the constructor keeps its address.
struct SummonBench {
    BattleHarness h;
    // Bound to the world inside h, so h has to be declared, and thereby built, before it.
    eng::ecs::EntityManager& em;
    int draws = -1;  // global draws made by the summon system in the last step
    // Reading of the global draw counter just before the summon system's turn. It doubles as the
    // stream position from which a test can replay the summon's draws.
    int drawsBefore_ = 0;

    explicit SummonBench(EBattleGroupType mode = EBattleGroupType::BattleGroupArena) : em(h.World().Entities()) {
        // The units a test can summon. Id 999 is left out of this table, and the test of a unit
        // that cannot be made relies on that.
        EXPECT_TRUE(Registered<JCUnit>(R"({"unit":{
            "301":{"id":301,"model":301,"group":1,"hp":[100,110,120]},
            "302":{"id":302,"model":302,"group":1,"hp":[80]},
            "303":{"id":303,"model":303,"group":3,"air":2,"hp":[60]}}})"));
        for (int32_t id : {301, 302, 303}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            item->radiusX = 50;
            Config::AddItem(id, std::move(item));
        }
        h.observeSteps = 2;
        auto info = BattleHarness::EmptyPlayers(mode);
        // The first test seeds the stream with the same 11 to replay its draws, so the two numbers
        // have to change together.
        info->randomSeed = 11;  // a seed of 0 would draw 0 for ever
        h.Create(info);
        h.KeepBothSidesStanding();
        // The hero arena goes on while a hero stands.
        (void)em.CreateEntity<FightUnitTag, HP, AttackerTag, UnitHeroType>();
        // Two readings of one global counter enclose the summon system: the first when its name
        // comes up, the second when SkillObjectCreateSystem's does. A system that draws between
        // these two points would be counted as well and would upset the exact draw counts in the
        // tests.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            if (s.Name() == "SkillSummonSystem") {
                drawsBefore_ = GRandom::GlobalCallCounter();
            } else if (s.Name() == "SkillObjectCreateSystem") {  // runs in every step
                draws = GRandom::GlobalCallCounter() - drawsBefore_;
            }
        };
    }
    // Launches the battle, so it is called once per bench. The loop gives up after 20 steps, so a
    // battle that never starts fails the check instead of hanging the run. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void StepToFighting() {
        h.Launch();
        for (int guard = 0; h.Session()->CurrentPhase() != BattlePhase::Fighting && guard < 20; ++guard) {
            h.Step();
        }
        ASSERT_EQ(h.Session()->CurrentPhase(), BattlePhase::Fighting);
        // The loop watched the session's phase, while the check below reads the battle world's
        // own. The step between them means the caller starts with both at Fighting.
        h.Step();
        ASSERT_EQ(BattleWorld::Instance()->Phase(), BattlePhase::Fighting);
    }
    // Sets both counters before stepping, so that draws describes this step alone and no value is
    // left over from an earlier one. Tests that look at draws must step through here and not
    // through h.Step().
    void Step() {
        drawsBefore_ = GRandom::GlobalCallCounter();
        draws = 0;
        h.Step();
    }
    // The hero is only a place to summon at: it gets a position but no config or hit points, so
    // Units() does not count it.
    Entity Hero(Vector2 at) {
        const Entity hero = em.CreateEntity<Position>();
        Move(hero, at);
        return hero;
    }
    void Move(Entity hero, Vector2 at) { em.WriteComponent<Position>(hero).position = at; }
    // Builds a summon skill by hand with just the components listed here; it is idle until Ready()
    // is called. The uid goes into UniqueID for both kinds, but into the summon component only for
    // a special summon, and a normal one keeps 0 there. A max of 0 means no limit.
    Entity Skill(Entity hero, SkillType type, uint16_t uid, const std::vector<Entry>& entries, int32_t max = 0,
                 int64_t instanceId = 70, bool isAttacker = true) {
        const Entity e = em.CreateEntity<UnitSkillType, SkillSummonType, SkillTrigger, Owner, UniqueID>();
        em.WriteComponent<Owner>(e).entity = hero;
        em.WriteComponent<UniqueID>(e).id = uid;
        SkillSummonType& summon = em.WriteComponent<SkillSummonType>(e);
        summon.skillType = type;
        summon.maxCount = max;
        summon.instanceId = instanceId;
        summon.isAttacker = isAttacker;
        summon.uniqueId = type == SkillType::SummonSpecial ? uid : 0;
        for (const Entry& entry : entries) {
            SkillSummonType_SummonData data;
            data.id = entry.id;
            data.level = entry.level;
            data.count = entry.count;
            // Checked so that an entry the component refuses shows up here and not later as a
            // missing unit.
            EXPECT_TRUE(summon.AddSummonData(data));
        }
        return e;
    }
    // Writes both flags at once, which also clears a resume left by the last firing. A test can
    // therefore fire the same skill in step after step without a reset between.
    void Ready(Entity skill) { em.WriteComponent<SkillTrigger>(skill) = SkillTrigger{true, false}; }
    [[nodiscard]] bool Fired(Entity skill) const {
        const SkillTrigger t = em.GetComponent<SkillTrigger>(skill);
        // Both flags count: {true, false} is ready, {false, true} is fired, and {false, false} is
        // merely idle and must not pass as fired.
        return !t.trigger && t.resume;
    }
    // The summoned units of config `id` (of every id when 0), in the order they were made.
    [[nodiscard]] std::vector<Entity> Units(int32_t id = 0) {
        // Hit points are part of the query, so a unit that lost its HP component drops out just as
        // a destroyed one does. The limit test counts the living this way.
        eng::ecs::Query query(em, eng::ecs::QueryDesc().With<ConfigID, UniqueID, HP>());
        std::vector<Entity> out;
        for (const Entity e : query.ToEntityArray()) {
            const int32_t config = em.GetComponent<ConfigID>(e).configId;
            // The range keeps out other entities that match the query, such as a factory-made hero
            // of config 6001.
            if (config >= 301 && config <= 303 && (id == 0 || config == id)) {
                out.push_back(e);
            }
        }
        // The query's own order is not relied on. Sorting by unique id gives the order of making,
        // since a later unit carries a higher id, and the tests compare orders by index.
        std::sort(out.begin(), out.end(), [&](Entity a, Entity b) {
            return em.GetComponent<UniqueID>(a).id < em.GetComponent<UniqueID>(b).id;
        });
        return out;
    }
    [[nodiscard]] Vector2 At(Entity unit) const { return em.GetComponent<Position>(unit).position; }
    // Inside the spawn square of `bron`: x from -1.00 to -0.51, y from 0.00 to 0.49.
    static void ExpectSpawnedNear(Vector2 at, Vector2 bron) {
        // Slack for float rounding, as hundredths such as 0.51 have no exact float. The bounds
        // come from draws of 0 to 49: (0 - 100) * 0.01 is -1.00 and (49 - 100) * 0.01 is -0.51.
        constexpr float eps = 1e-4f;
        EXPECT_GE(at.x, bron.x - 1.0f - eps);
        EXPECT_LE(at.x, bron.x - 0.51f + eps);
        EXPECT_GE(at.y, bron.y - eps);
        EXPECT_LE(at.y, bron.y + 0.49f + eps);
    }
};

TEST(SkillSummonSystemTest, ANormalSummonMakesOneOrderPerEntryInEntryOrderNearItsHero) {
    SummonBench b;
    b.StepToFighting();
    const Vector2 bron{4, 6};
    const Entity hero = b.Hero(bron);
    const Entity skill =
        b.Skill(hero, SkillType::SummonNormal, 30, {{301, 2, 1}, {302, 1, 2}, {301, 3, 1}, {302, 1, 0}});
    b.Ready(skill);
    b.Step();
    EXPECT_TRUE(b.Fired(skill));
    const std::vector<Entity> units = b.Units();
    ASSERT_EQ(units.size(), 4u) << "the entry of count 0 makes nothing";
    // The entries unrolled by count, 1 + 2 + 1 + 0 units. Config 301 stands at both ends with
    // levels 2 and 3, so merging or sorting the entries by id would show.
    const int32_t configs[] = {301, 302, 302, 301};
    const int32_t levels[] = {2, 1, 1, 3};
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.em.GetComponent<ConfigID>(units[i]).configId, configs[i]) << "one key: entry order kept";
        EXPECT_EQ(b.em.GetComponent<Level>(units[i]).value, levels[i]);
        EXPECT_EQ(b.em.GetComponent<ConfigID>(units[i]).instanceId, 0) << "the server knows no summon";
        EXPECT_TRUE(b.em.HasComponent<AttackerTag>(units[i]));
        SummonBench::ExpectSpawnedNear(b.At(units[i]), bron);
    }
    EXPECT_EQ(b.draws, 8) << "two draws per unit";
    // Has to be copied before the next Step(), which overwrites drawsBefore_.
    const int before = b.drawsBefore_;
    std::vector<Vector2> spawned;  // read at once: summons walk off in the next steps
    for (const Entity unit : units) {
        spawned.push_back(b.At(unit));
    }
    b.Step();
    EXPECT_EQ(b.Units().size(), 4u) << "a fired skill waits for its next trigger";
    EXPECT_EQ(b.draws, 0);

    // The same stream again: a stream's state does not depend on the bounds drawn with, so
    // the summon's draws can be replayed. Per unit G moves x by (G - 100) / 100, then H moves y.
    GRandom::SetSeed(11);
    // Skips the draws made before the summon. If before were 3, three calls would leave the stream
    // at the fourth draw, which is the first unit's x.
    for (int i = 0; i < before; ++i) {
        (void)GRandom::NextInt(1);
    }
    for (size_t i = 0; i < spawned.size(); ++i) {
        SCOPED_TRACE(i);
        // Two statements fix the order, x before y. With draws of 30 and 20 and the hero at (4,
        // 6), the unit stands at (4 - 0.70, 6 + 0.20) = (3.3, 6.2).
        const int g = GRandom::NextInt(50);
        const int hDraw = GRandom::NextInt(50);
        EXPECT_FLOAT_EQ(spawned[i].x, bron.x + static_cast<float>(g - 100) * 0.01f);
        EXPECT_FLOAT_EQ(spawned[i].y, bron.y + static_cast<float>(hDraw) * 0.01f);
    }
}

TEST(SkillSummonSystemTest, TheSpawnOffsetsComeFromTheSharedStreamAndCoverTheirWholeSquare) {
    SummonBench b;
    b.StepToFighting();
    const Vector2 bron{0, 0};
    const Entity hero = b.Hero(bron);
    const Entity skill = b.Skill(hero, SkillType::SummonNormal, 30, {{302, 1, 5}});
    // Start values beyond the square on the far side, so the first point replaces all four.
    float minX = 10, maxX = -10, minY = 10, maxY = -10;
    size_t seen = 0;
    for (int round = 0; round < 12; ++round) {
        b.Ready(skill);
        b.Step();
        ASSERT_EQ(b.draws, 10);
        // Read the new ones at once: summons walk off in the next steps.
        const std::vector<Entity> units = b.Units();
        // The skill has no limit, so the units add up by five a round to 60. As Units() sorts by
        // age, the new ones are those from index seen onwards.
        ASSERT_EQ(units.size(), seen + 5);
        for (; seen < units.size(); ++seen) {
            const Vector2 at = b.At(units[seen]);
            SummonBench::ExpectSpawnedNear(at, bron);
            minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
        }
    }
    // Sixty points spread over the square, not stuck in a corner of it.
    EXPECT_LT(minX, -0.85f);
    // Each mark lies 0.14 or 0.15 inside its edge: for x, -0.85 against -1.00 and -0.65 against
    // -0.51.
    EXPECT_GT(maxX, -0.65f);
    EXPECT_LT(minY, 0.15f);
    EXPECT_GT(maxY, 0.35f);
}

TEST(SkillSummonSystemTest, OrdersAreCarriedOutByAscendingKeyWhateverOrderTheSkillsRan) {
    SummonBench b;
    b.StepToFighting();
    const Entity hero = b.Hero({2, 2});
    // Key 40 is both created and readied before key 10, so neither of those orders can give the
    // expected result; only sorting by key does.
    const Entity late = b.Skill(hero, SkillType::SummonNormal, 40, {{301, 1, 1}});
    const Entity early = b.Skill(hero, SkillType::SummonNormal, 10, {{302, 1, 1}});
    b.Ready(late);
    b.Ready(early);
    b.Step();
    const std::vector<Entity> units = b.Units();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(b.em.GetComponent<ConfigID>(units[0]).configId, 302) << "key 10 first";
    EXPECT_EQ(b.em.GetComponent<ConfigID>(units[1]).configId, 301);
}

TEST(SkillSummonSystemTest, ALimitedSummonerIsCheckedOncePerOrderAndItsDeadAreForgotten) {
    SummonBench b;
    b.StepToFighting();
    const Entity hero = b.Hero({3, 3});
    const Entity skill = b.Skill(hero, SkillType::SummonNormal, 30, {{301, 1, 4}}, 5);
    // Each row: the units killed before the firing, and the units there are after it.
    struct Round {
        int kill;
        size_t after;
    };
    const Round rounds[] = {
        {0, 4},  // no list yet: allowed
        {0, 8},  // 4 living, below 5: the order of 4 is carried out in full
        {0, 8},  // 8 living: refused, yet the skill is fired
        {6, 6},  // 2 living once the dead are forgotten: 4 more
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.after);
        // Fetched anew for each row, oldest first. In the last row 8 units live and the first 6
        // go, which leaves 2, below the limit of 5, and the new order brings them to 6.
        std::vector<Entity> living = b.Units();
        for (int i = 0; i < r.kill; ++i) {
            // One loses its hit points, the next is destroyed outright.
            if (i % 2 == 0) {
                // The entity still exists after this, so a check for existence alone would count
                // it as living. Of the six, indexes 0, 2 and 4 go this way and 1, 3 and 5 are
                // destroyed.
                b.em.RemoveComponent<HP>(living[static_cast<size_t>(i)]);
            } else {
                b.em.DestroyEntity(living[static_cast<size_t>(i)]);
            }
        }
        b.Ready(skill);
        b.Step();
        EXPECT_TRUE(b.Fired(skill));
        EXPECT_EQ(b.Units().size(), r.after);
    }
}

TEST(SkillSummonSystemTest, TheLimitCheckKeepsOneListPerSummonerAndSideUntilTheBattleIsLeft) {
    SummonBench b;
    // Calls the check directly, without launching or stepping, so nothing but this test fills the
    // lists.
    auto* system = b.h.World().GetExistingSystem<SkillSummonSystem>();
    ASSERT_NE(system, nullptr);
    SummonCreateInfo info;
    info.instanceId = 70;
    info.isAttacker = true;
    // Starts as the opposite of what the first call must write, so a call that left it untouched
    // would be noticed.
    bool maxLimit = true;
    std::vector<Entity>* cache = nullptr;

    EXPECT_TRUE(system->CheckSummonLimit(info, maxLimit, cache)) << "max 0: no limit";
    EXPECT_FALSE(maxLimit);
    EXPECT_EQ(cache, nullptr);

    info.max = 2;
    ASSERT_TRUE(system->CheckSummonLimit(info, maxLimit, cache)) << "a new summoner";
    EXPECT_TRUE(maxLimit);
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(cache->empty());
    const Entity first = b.em.CreateEntity<HP>();
    const Entity second = b.em.CreateEntity<HP>();
    // The pointer leads to the system's own list, and the check does not add units itself: whoever
    // makes them appends them, and the next call counts them.
    cache->push_back(first);
    cache->push_back(second);
    EXPECT_FALSE(system->CheckSummonLimit(info, maxLimit, cache)) << "two living of two";
    EXPECT_EQ(cache->size(), 2u);

    SummonCreateInfo other = info;
    other.isAttacker = false;
    std::vector<Entity>* otherCache = nullptr;
    EXPECT_TRUE(system->CheckSummonLimit(other, maxLimit, otherCache)) << "the other side has its own list";
    EXPECT_NE(otherCache, cache);

    b.em.RemoveComponent<HP>(first);
    EXPECT_TRUE(system->CheckSummonLimit(info, maxLimit, cache));
    ASSERT_EQ(cache->size(), 1u);
    EXPECT_EQ((*cache)[0], second) << "only the one without hit points is forgotten";

    system->OnExitBattle();
    // Fetches the pointer again, because the list the old one led to may be gone after
    // OnExitBattle().
    ASSERT_TRUE(system->CheckSummonLimit(info, maxLimit, cache));
    EXPECT_TRUE(cache->empty()) << "leaving the battle forgets every list";
}

TEST(SkillSummonSystemTest, ASpecialSummonMakesItsFirstEntryEachFiringAndItsSecondOnceWhereItsHeroFell) {
    SummonBench b;
    b.StepToFighting();
    const Entity hero = b.Hero({1, 1});
    // A limit of 1 that the firings fill: the summon at the death knows no limit.
    const Entity skill = b.Skill(hero, SkillType::SummonSpecial, 25, {{301, 1, 1}, {302, 2, 3}}, 1);
    b.Ready(skill);
    b.Step();
    ASSERT_EQ(b.Units(301).size(), 1u);
    EXPECT_TRUE(b.Units(302).empty()) << "the second entry waits for the death";
    b.Move(hero, {8, 9});
    b.Ready(skill);
    b.Step();
    EXPECT_EQ(b.Units(301).size(), 1u) << "the first entry under the limit of 1";
    // The position follows the hero even though this firing's order was refused. The summon at the
    // death depends on it, since the hero no longer exists by then.
    EXPECT_EQ(b.em.GetComponent<SkillSummonType>(skill).owerPosition, (Vector2{8, 9}));

    b.em.DestroyEntity(hero);
    b.em.DestroyEntity(skill);  // what the skill clean-up does when the hero dies
    ASSERT_TRUE(b.em.Exists(skill)) << "kept by its summon component";
    b.Step();
    const std::vector<Entity> late = b.Units(302);
    ASSERT_EQ(late.size(), 3u);
    for (const Entity unit : late) {
        SummonBench::ExpectSpawnedNear(b.At(unit), {8, 9});
        EXPECT_EQ(b.em.GetComponent<Level>(unit).value, 2);
    }
    // Three units at two draws each.
    EXPECT_EQ(b.draws, 6);
    EXPECT_FALSE(b.em.Exists(skill)) << "freed once it has summoned";
    b.Step();
    EXPECT_EQ(b.Units(302).size(), 3u) << "once only";
}

// Each case takes away one condition of the death summon: the fight, the second entry or the
// special type. The skill is never readied, so a unit that appeared could only come from the fall.
TEST(SkillSummonSystemTest, AFallenSummonerMakesNoDeathSummonOutsideTheFightOrWithoutASecondEntry) {
    struct Case {
        const char* name;
        bool fighting;
        SkillType type;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"before the fight", false, SkillType::SummonSpecial, {{301, 1, 1}, {302, 1, 2}}},
        {"a special summon of one entry", true, SkillType::SummonSpecial, {{301, 1, 1}}},
        {"a normal summon", true, SkillType::SummonNormal, {{301, 1, 1}, {302, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench per case, so that phase, units and draws do not carry over from the case
        // before.
        SummonBench b;
        if (c.fighting) {
            b.StepToFighting();
        }
        const Entity hero = b.Hero({1, 1});
        const Entity skill = b.Skill(hero, c.type, 25, c.entries);
        // One step with the hero still standing, so the skill has been through the systems before
        // both are destroyed.
        b.h.Step();
        b.em.DestroyEntity(hero);
        b.em.DestroyEntity(skill);
        b.Step();
        EXPECT_FALSE(b.em.Exists(skill)) << "freed in any phase";
        EXPECT_TRUE(b.Units().empty());
        EXPECT_EQ(b.draws, 0);
    }
}

TEST(SkillSummonSystemTest, AReadySummonWithoutEntriesIsStillFiredAndNothingIsMadeOutsideTheFight) {
    SummonBench b;
    const Entity hero = b.Hero({1, 1});
    const Entity waiting = b.Skill(hero, SkillType::SummonNormal, 31, {{301, 1, 2}});
    b.Ready(waiting);
    b.h.Step();
    EXPECT_TRUE(b.em.GetComponent<SkillTrigger>(waiting).trigger) << "not fighting: left ready";
    EXPECT_TRUE(b.Units().empty());

    b.StepToFighting();
    const Entity empty = b.Skill(hero, SkillType::SummonNormal, 32, {});
    const Entity emptySpecial = b.Skill(hero, SkillType::SummonSpecial, 33, {});
    b.Ready(empty);
    b.Ready(emptySpecial);
    b.Step();
    EXPECT_TRUE(b.Fired(empty));
    EXPECT_TRUE(b.Fired(emptySpecial));
    // Counts the last step only. The waiting skill was left ready and may summon its two units
    // during StepToFighting(), which is why the draws are checked here and not the number of
    // units.
    EXPECT_EQ(b.draws, 0);
}

TEST(SkillSummonSystemTest, AUnitThatCannotBeMadeIsDroppedAndTheOtherOrdersAreCarriedOut) {
    SummonBench b;
    b.StepToFighting();
    const Entity hero = b.Hero({5, 5});
    // The failing entry comes first, so the unit of 301 proves that the system goes on after a
    // failure.
    const Entity skill = b.Skill(hero, SkillType::SummonNormal, 30, {{999, 1, 2}, {301, 1, 1}});
    b.Ready(skill);
    b.Step();
    EXPECT_TRUE(b.Fired(skill));
    EXPECT_EQ(b.Units(301).size(), 1u);
    // Two failed units and one made, at two draws each. Were the draws skipped on failure, the
    // count would be 2 and later draws would shift.
    EXPECT_EQ(b.draws, 6) << "the unit that failed cost its draws too";
}

TEST(SkillSummonSystemTest, InTheHeroArenaTheArenaMakesTheUnitAfterTheSameTwoDraws) {
    SummonBench b(EBattleGroupType::BattleGroupHeroArena);
    b.StepToFighting();
    const Vector2 bron{6, 2};
    const Entity hero = b.Hero(bron);
    // An air unit of class 2 stands where it is summoned in the arena: no offset applies.
    const Entity skill = b.Skill(hero, SkillType::SummonNormal, 30, {{303, 1, 2}});
    b.Ready(skill);
    b.Step();
    const std::vector<Entity> units = b.Units(303);
    ASSERT_EQ(units.size(), 2u);
    for (const Entity unit : units) {
        // Compared exactly, without the slack of ExpectSpawnedNear(), because no offset is added
        // to the hero's position.
        EXPECT_EQ(b.At(unit), bron);
    }
    // The draws are spent though they do not move the unit, so the shared stream advances by two
    // per unit here as in the other mode.
    EXPECT_EQ(b.draws, 4);
}

// The whole road of a special summoner made by the factory: its skill fills, triggers and
// summons beside it, it is reset and summons again; the hero falls, the skill clean-up destroys
// its skill, and the second entry comes once where the hero last stood.
TEST(SkillSummonSystemTest, AFactoryMadeSpecialSummonerSummonsWhileItFightsAndOnceMoreWhenItFalls) {
    SummonBench b;
    // These tables have to be in place before the factory makes the hero: hero 6001 names skill
    // 7001, and that row's parameters become the entries {301, 1, 1} and {302, 2, 3}.
    ASSERT_TRUE(Registered<JCHero>(R"({"hero":{"6001":{"id":6001,"model":6001,"group":6,"hp":[900],
        "damage":[40],"attackRange":[400],"skill":7001}}})"));
    ASSERT_TRUE(Registered<JCHeroStar>(R"({"hero_star":{"6001":{"id":6001,"hpStar":[0],"damageStar":[0],
        "rangestar":[0]}}})"));
    ASSERT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":7001,"level":1,"type":4,
        "parameters_array":[[301,1,1],[302,2,3]]}]})"));
    auto item = std::make_shared<Item>();
    item->id = 6001;
    item->radiusX = 50;
    Config::AddItem(6001, std::move(item));
    b.StepToFighting();
    const Entity hero =
        UnitFactory::CreateBattleUnit(41, 6001, true, {2, 3}, 1, "static", static_cast<int32_t>(CSortingLayer::Default),
                                      0, DefenseOrder::Order::Await);
    ASSERT_FALSE(hero.IsNull());
    ASSERT_TRUE(b.em.HasComponent<BattleHeroSkill>(hero));
    const Entity skill = b.em.GetComponent<BattleHeroSkill>(hero).skill;
    ASSERT_TRUE(b.em.HasComponent<SkillSummonType>(skill));
    ASSERT_EQ(b.em.GetComponent<SkillSummonType>(skill).skillType, SkillType::SummonSpecial);

    for (int firing = 1; firing <= 2; ++firing) {
        SCOPED_TRACE(firing);
        // Fills the energy by hand, so the test does not depend on how fast the fight would fill
        // it.
        b.em.WriteComponent<SkillEnergy>(skill).energy = 100;
        // Steps until the firing's unit is there: one unit of 301 in the first round, two in the
        // second. The guard of 5 turns a skill that never fires into a failed check.
        for (int guard = 0; b.Units(301).size() < static_cast<size_t>(firing) && guard < 5; ++guard) {
            b.Step();
        }
        ASSERT_EQ(b.Units(301).size(), static_cast<size_t>(firing));
        EXPECT_TRUE(b.Units(302).empty());
        b.Step();  // the reset
        EXPECT_EQ(b.em.GetComponent<SkillEnergy>(skill).energy, 0);
    }
    // Read before the fall, because the hero may have walked from (2, 3) during the fight and the
    // last units are expected around this place.
    const Vector2 last = b.em.GetComponent<Position>(hero).position;
    b.em.RemoveComponent<HP>(hero);  // fallen: the clean-up at the end of the step takes its skill
    // Takes more than one step, since the skill is destroyed at the end of one and can summon only
    // in a later one. The entity's disappearance marks that the summon is done.
    for (int guard = 0; b.em.Exists(skill) && guard < 3; ++guard) {
        b.Step();
    }
    EXPECT_FALSE(b.em.Exists(skill));
    const std::vector<Entity> late = b.Units(302);
    ASSERT_EQ(late.size(), 3u);
    for (const Entity unit : late) {
        SummonBench::ExpectSpawnedNear(b.At(unit), last);
    }
    b.Step();
    EXPECT_EQ(b.Units(302).size(), 3u);
}

}  // namespace
}  // namespace wendle::test
