// The battle factory: unique ids and their limit, archetypes built once per key, and battle
// buildings, heroes and units with their starting state by side, model and server record.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// The battle as the factory asks it: the server records are the test's to set, and every
// registration and creation hook is counted.
class FakeBattle final : public BattleWorldHook {
public:
    eng::ecs::Entity GetEntity(int64_t, bool) const override { return Entity::Null(); }
    bool HasSceneGrid() const override { return false; }
    float NextFloat(float, uint16_t) override { return 0; }
    // Records each instance in creation order. The refusal is off by default because other tests
    // reuse an instance id on purpose; when it is on, it throws before recording, so a refused id
    // is not added twice.
    void OnNewUnit(int64_t instanceId, bool, Entity) override {
        if (refuseTakenIds && std::find(instances.begin(), instances.end(), instanceId) != instances.end()) {
            throw std::runtime_error("instance " + std::to_string(instanceId) + " is taken");  // as the battle does
        }
        instances.push_back(instanceId);
    }
    // An overload told apart by its two arguments: the battle hears of a unit once by instance id
    // and once by unique id, and the two lists are checked separately.
    void OnNewUnit(int uniqueId, Entity) override { uniques.push_back(uniqueId); }
    int BattleMode() const override { return mode; }
    bool IsDefenseMode() const override { return defense; }
    int64_t GetEnemyBuildingHp(int64_t) const override { return buildingHp; }
    bool CheckMineFill(int64_t) const override { return mineFilled; }
    // The position is written only when the result is true; for other instances the caller's value
    // stays untouched.
    bool TryGetPillboxPosition(int64_t instanceId, Vector2& position) const override {
        if (instanceId != garrisoned) {
            return false;
        }
        position = pillbox;
        return true;
    }
    void OnPillboxCreate(Entity, int64_t, bool) override { ++pillboxes; }
    void OnHeroBorn(Entity) override { ++heroes; }

    // The defaults describe an ordinary battle: server records say buildings are alive and mines
    // are filled, and no test unit has the instance id -1, so nobody is in a pillbox until a test
    // says so.
    int mode = 1;
    bool defense = false;
    bool refuseTakenIds = false;
    int64_t buildingHp = 100;
    bool mineFilled = true;
    int64_t garrisoned = -1;
    Vector2 pillbox{7, 8};
    int pillboxes = 0;
    int heroes = 0;
    std::vector<int64_t> instances;
    std::vector<int> uniques;
};

// As in the harness order, h comes before the world behind em. The battle is a member and is
// registered in the constructor's body, once it exists, and unregistered in the destructor before
// it is destroyed.
class UnitFactoryBattleTest : public ::testing::Test {
protected:
    UnitFactoryBattleTest() : em(CreateDefaultEntityWorld().Entities()) {
        BattleWorldHook::Register(&battle);
        // The counter outlives a single test, so without this the numbers expected below would
        // depend on which tests ran before.
        UnitFactory::ResetUniqueID();
        // The rows differ in what picks the archetype: 302 and 304 have the air values 1 and 2,
        // 303 has heal values and becomes a doctor. Lists such as hp hold one value per level, the
        // first being level 1. EXPECT is used because the ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(Registered<JCUnit>(R"({"unit":{
            "10000":{"id":10000,"model":400,"hp":[1]},
            "301":{"id":301,"model":301,"group":1,"hp":[100,120],"damage":[10,12],"attackRange":[300]},
            "302":{"id":302,"model":302,"group":3,"air":1,"hp":[80]},
            "303":{"id":303,"model":303,"group":1,"heal":[4,5,6,7],"hp":[50]},
            "304":{"id":304,"model":304,"group":3,"air":2,"hp":[60]}}})"));
        EXPECT_TRUE(Registered<JCBuilding>(R"({"building":{
            "1":{"id":1,"model":1,"hp":[1000]}, "22":{"id":22,"model":22,"hp":[500]},
            "24":{"id":24,"model":24,"hp":[10]}, "46":{"id":46,"model":46,"hp":[10]},
            "17":{"id":17,"model":17,"hp":[300]}}})"));
        EXPECT_TRUE(Registered<JCHero>(R"({"hero":{"6001":{"id":6001,"model":6001,"group":6,"hp":[900],
            "damage":[40],"attackRange":[400],"skill":7001,"perEnergeAdd":6,"perEnergeAddByHit":3}}})"));
        EXPECT_TRUE(Registered<JCHeroStar>(R"({"hero_star":{"6001":{"id":6001,"hpStar":[0],"damageStar":[0],
            "rangestar":[0]}}})"));
        // The hero's skill. The first parameter becomes the summoning limit, and each inner array
        // one entry of unit, level and count: 301 at level 2, four times, then 302 at level 1,
        // once.
        EXPECT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":7001,"level":1,"type":7,
            "parameters":[3],"parameters_array":[[301,2,4],[302,1,1]]}]})"));
        // Sizes in the item table are hundredths: 300 by 200 becomes a Size of 3 by 2. Each id a
        // test creates needs an item here, next to its row in the building, hero or unit table.
        for (int32_t id : {1, 17, 22, 24, 46, 301, 302, 303, 304, 6001}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            item->sizeX = 300;
            item->sizeY = 200;
            Config::AddItem(id, std::move(item));
        }
    }
    ~UnitFactoryBattleTest() override { BattleWorldHook::Register(nullptr); }

    // Makes a defender at level 1 by default. Mind the order: here the level comes before the
    // place, while CreateBattleUnit takes the place first. The order Await is what is asked for,
    // and the factory may still replace it.
    Entity Make(int64_t instanceId, int32_t configId, bool isAttacker = false, int32_t level = 1, Vector2 at = {2, 4}) {
        return UnitFactory::CreateBattleUnit(instanceId, configId, isAttacker, at, level, "static", 1, 0,
                                             DefenseOrder::Order::Await);
    }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
    FakeBattle battle;
};

TEST_F(UnitFactoryBattleTest, UniqueIdsRunFromOneInCreationOrderAndTheHeroSkillTakesTheNext) {
    // One call makes two entities: the hero takes 1 and its skill 2, so the first unit after it
    // gets 3. The other creations take one number each.
    const Entity hero = Make(9001, 6001);
    const Entity unit1 = Make(501, 301);
    const Entity unit2 = Make(502, 301);
    const Entity building = Make(1, 1);
    ASSERT_FALSE(hero.IsNull());
    EXPECT_EQ(em.GetComponent<UniqueID>(hero).id, 1);
    const Entity skill = em.GetComponent<BattleHeroSkill>(hero).skill;
    EXPECT_EQ(em.GetComponent<UniqueID>(skill).id, 2);
    EXPECT_EQ(em.GetComponent<Owner>(skill).entity, hero);
    EXPECT_EQ(em.GetComponent<UniqueID>(unit1).id, 3);
    EXPECT_EQ(em.GetComponent<UniqueID>(unit2).id, 4);
    EXPECT_EQ(em.GetComponent<UniqueID>(building).id, 5);
    // 2 is missing here although it was handed out: the skill draws from the same counter, but the
    // battle is not told of it. Anything that looks units up by unique id has to expect such gaps.
    EXPECT_EQ(battle.uniques, (std::vector<int>{1, 3, 4, 5})) << "the skill is not a unit of the battle";
    EXPECT_EQ(battle.instances, (std::vector<int64_t>{9001, 501, 502, 1}));
    EXPECT_EQ(battle.heroes, 1);

    // The summoning skill: its limit and one entry per parameter row (unit, level, count).
    const SkillSummonType& summon = em.GetComponent<SkillSummonType>(skill);
    EXPECT_EQ(summon.maxCount, 3);
    EXPECT_EQ(summon.instanceId, 9001);
    ASSERT_EQ(summon.summonInfos.Length(), 2u);
    EXPECT_EQ(summon.summonInfos[0].id, 301);
    EXPECT_EQ(summon.summonInfos[0].level, 2);
    EXPECT_EQ(summon.summonInfos[0].count, 4);

    // The next unit gets 1 again although the first hero still holds it, so numbers are unique
    // only between two resets.
    UnitFactory::ResetUniqueID();
    EXPECT_EQ(em.GetComponent<UniqueID>(Make(503, 301)).id, 1);
}

TEST_F(UnitFactoryBattleTest, UniqueIdsStopAtTheirLimitInsteadOfWrapping) {
    uint16_t id = 0;
    // Takes 1 to 65534 straight from the counter, without the cost of making that many entities,
    // and leaves exactly one number free.
    for (int i = 0; i < 65534; ++i) {
        ASSERT_TRUE(UnitFactory::TryTakeUniqueID(id));
    }
    EXPECT_EQ(id, 65534);
    EXPECT_FALSE(Make(1, 301).IsNull()) << "65535 is the last one handed out";
    eng::test::LogCapture log;
    // The id is 16 bits wide, and one more step would wrap to 0 and then repeat numbers in use.
    // The factory returns a null entity instead, which callers have to check for.
    EXPECT_TRUE(Make(2, 301).IsNull());
    EXPECT_FALSE(UnitFactory::TryTakeUniqueID(id));
    // A failed take writes 0 to the output, so the 65534 from the loop cannot be mistaken for a
    // fresh number. The counter itself stays at 65535, and later tries fail the same way.
    EXPECT_EQ(id, 0);
    EXPECT_EQ(UnitFactory::UniqueID(), 65535);
    EXPECT_EQ(battle.uniques.back(), 65535);
}

TEST_F(UnitFactoryBattleTest, LevelZeroIsCorrectedAndAnIdOfNoKindMakesNothing) {
    eng::test::LogCapture log;
    // Level 0 is logged and raised to 1, not refused: the hit points come from the first entry,
    // 100, and the attack from the first damage value, 10. A valid level such as 2 below is kept.
    const Entity unit = Make(501, 301, false, 0);
    ASSERT_FALSE(unit.IsNull());
    EXPECT_TRUE(log.Contains("Exception:CreateBattleUnit Level==0 ,ItemId:301"));
    EXPECT_EQ(em.GetComponent<Level>(unit).value, 1);
    EXPECT_EQ(em.GetComponent<HP>(unit).value, 100) << "the level-1 hit points";
    EXPECT_EQ(em.GetComponent<HPMaxVariable>(unit).runtime, 100);
    EXPECT_EQ(em.GetComponent<ATKVariable>(unit).original, 10);
    EXPECT_EQ(em.GetComponent<Level>(Make(502, 301, false, 2)).value, 2);

    EXPECT_TRUE(Make(7, 250).IsNull());
    EXPECT_TRUE(log.Contains("Exception:CreateBattleUnit  ItemType.None Error:250"));
    // The two units made above took 1 and 2. The refusal comes before a number is drawn, so a bad
    // id leaves no gap.
    EXPECT_EQ(UnitFactory::UniqueID(), 2) << "nothing numbered for the refused id";
}

TEST_F(UnitFactoryBattleTest, ACreationThatThrowsMidwayLeavesNoEntityBehind) {
    // Each case has what it needs up to the one read that throws, after its entity is made.
    ASSERT_TRUE(Registered<JCHero>(R"({"hero":{
        "6001":{"id":6001,"model":6001,"group":6,"hp":[900],"skill":7001},
        "6002":{"id":6002,"model":6002,"group":6,"hp":[900],"skill":7002},
        "6003":{"id":6003,"model":6003,"group":6,"hp":[900],"skill":7003}}})"));
    // Skill 7002 has no row at all, and 7003 has the type 9, for which no archetype exists. 7001
    // is complete enough for the whole hero made at the end.
    ASSERT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":7001,"level":1,"type":7,"parameters":[3]},
        {"id":7003,"level":1,"type":9}]})"));
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"1":{"id":1,"model":1,"hp":[1000]},
        "23":{"id":23,"model":23,"hp":[700]}}})"));
    // Items let these ids get past the lookup of their kind, so the failure comes later, once an
    // entity is there to be left behind. 160 has an item but no building row.
    for (int32_t id : {23, 160, 6002, 6003}) {
        auto item = std::make_shared<Item>();
        item->id = id;
        Config::AddItem(id, std::move(item));
    }
    struct Case {
        const char* name;
        int64_t instanceId;
        int32_t configId;
    };
    const Case cases[] = {
        {"a city building without its row (the base components)", 11, 160},
        {"a prism tower whose unit has no row (the fight values)", 12, 23},
        {"a hero whose skill has no row of its level (the skill's values)", 13, 6002},
        {"a hero whose skill is of no kind (the skill's archetype)", 14, 6003},
        {"a second unit under a taken instance id (the battle's record)", 501, 301},
    };
    // Made before the refusal is switched on, which puts 501 on the battle's list. The last case
    // then fails for its taken id alone; the other cases use fresh instance ids.
    ASSERT_FALSE(Make(501, 301).IsNull());
    battle.refuseTakenIds = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = em.EntityCount();
        EXPECT_ANY_THROW(Make(c.instanceId, c.configId)) << "the error still stops the caller";
        // Counted again for each case, so one leak cannot hide another. For heroes the count also
        // covers a skill entity that might have been made before the throw.
        EXPECT_EQ(em.EntityCount(), before);
    }
    // A whole hero after them is made with its skill, as before.
    const size_t before = em.EntityCount();
    const Entity hero = Make(9001, 6001);
    ASSERT_FALSE(hero.IsNull());
    // Two more entities, the hero and its skill: the clean-up after a failure must not touch a
    // creation that succeeds.
    EXPECT_EQ(em.EntityCount(), before + 2);
    EXPECT_TRUE(em.Exists(em.GetComponent<BattleHeroSkill>(hero).skill));
}

TEST_F(UnitFactoryBattleTest, MinesWallsAndPillboxesByServerRecordAndMode) {
    // The server record says the mine is not filled, so nothing is made; a null entity is a normal
    // outcome here and not an error. With the record changed, the same instance can be created.
    battle.mineFilled = false;
    EXPECT_TRUE(Make(10, 24).IsNull());
    battle.mineFilled = true;
    const Entity mine = Make(10, 24);
    ASSERT_FALSE(mine.IsNull());
    // A mine is no fighter, is not marked visible and is not picked as a goal, and it shows fixed
    // frames instead of playing by itself. The wall below is no fighter either, but it is visible.
    EXPECT_FALSE(em.HasComponent<FightUnitTag>(mine));
    EXPECT_FALSE(em.HasComponent<VisibleState>(mine));
    EXPECT_TRUE(em.HasComponent<NotAsGoal>(mine));
    EXPECT_FALSE(em.HasComponent<SequenceFramesAutoPlay>(mine));
    EXPECT_TRUE(em.HasComponent<SequenceFramesFixed>(mine));

    const Entity wall = Make(11, 17);
    EXPECT_FALSE(em.HasComponent<FightUnitTag>(wall));
    EXPECT_TRUE(em.HasComponent<VisibleState>(wall));

    // 22 is the pillbox, with 500 hit points in its row. In mode 1 a server value of -1 means
    // destroyed: it is born dead with 0, and the battle is not told of a pillbox. In mode 1111 the
    // same -1 is ignored, so it starts with 500 and is announced. A server value of 100 does not
    // replace the 500, it only says the building is alive.
    const struct {
        int mode;
        int64_t serverHp;
        bool deadAtBirth;
        int pillboxBonus;
    } cases[] = {
        {1, 100, false, 1}, {1, -1, true, 0}, {1111, -1, false, 1},  // a replay starts every building alive
    };
    int64_t instance = 20;
    for (const auto& c : cases) {
        battle.mode = c.mode;
        battle.buildingHp = c.serverHp;
        // Reset for each case, since the count is compared with that case's creation alone; the
        // instance ids go on rising so that no two cases share one.
        battle.pillboxes = 0;
        const Entity pillbox = Make(++instance, 22);
        const HP& hp = em.GetComponent<HP>(pillbox);
        EXPECT_EQ(hp.isDeadStateAtBorn, c.deadAtBirth) << c.mode << " " << c.serverHp;
        EXPECT_EQ(hp.value, c.deadAtBirth ? 0 : 500);
        EXPECT_EQ(battle.pillboxes, c.pillboxBonus);
    }
}

TEST_F(UnitFactoryBattleTest, DefenderUnitsGuardTheirPlaceOrHideInTheirPillbox) {
    // Only this instance gets a pillbox position from the battle, 7, 8; 501 is told there is none.
    battle.garrisoned = 502;
    const Entity free = Make(501, 301, false, 1, {2, 4});
    EXPECT_EQ(em.GetComponent<GuardPlace>(free).position, (Vector2{2, 4}));
    EXPECT_EQ(em.GetComponent<DefenseOrder>(free).order, DefenseOrder::Order::Await);
    EXPECT_TRUE(em.HasComponent<VisibleState>(free));

    const Entity hidden = Make(502, 301, false, 1, {2, 4});
    // Make asked for Await, so the order was replaced: a unit in a pillbox defends it. Its place
    // 2, 4 gives way to the pillbox at 7, 8, for the position and for the place it guards, and it
    // loses its visibility while it is inside.
    EXPECT_EQ(em.GetComponent<DefenseOrder>(hidden).order, DefenseOrder::Order::Defense);
    EXPECT_EQ(em.GetComponent<Position>(hidden).position, (Vector2{7, 8}));
    EXPECT_EQ(em.GetComponent<Position>(hidden).center, (Vector2{0, 0})) << "every other field 0";
    EXPECT_EQ(em.GetComponent<GuardPlace>(hidden).position, (Vector2{7, 8}));
    EXPECT_TRUE(em.HasComponent<InProtectedArea>(hidden));
    EXPECT_FALSE(em.HasComponent<VisibleState>(hidden));

    // The same instance id as the hidden unit, but on the attacking side: the pillbox record is
    // not applied, and an attacker has no place to guard.
    const Entity attacker = Make(502, 301, true);
    EXPECT_FALSE(em.HasComponent<GuardPlace>(attacker));
    EXPECT_TRUE(em.HasComponent<VisibleState>(attacker));

    const Entity doctor = Make(503, 303, true);
    EXPECT_TRUE(em.HasComponent<BattleDoctorFsm>(doctor));
    EXPECT_FALSE(em.HasComponent<BattleUnitFsm>(doctor));
    // The heal values of 303 are 4, 5, 6, 7, and the third one lands in z. Having heal values also
    // swaps the ordinary unit state machine for the doctor's.
    EXPECT_EQ(em.GetComponent<CureArgs>(doctor).obj.z, 6);
}

TEST_F(UnitFactoryBattleTest, AirUnitsAreLiftedAndMarkersHaveAFixedSize) {
    const Entity air = Make(601, 302, true);
    const Position& p = em.GetComponent<Position>(air);
    // The lift of 1.5 is kept in the offset and added to the centre: made at 2, 4, the unit has
    // its centre at 2, 5.5. It is also drawn on sorting layer 3, while a ground unit has no offset
    // and layer 1.
    EXPECT_EQ(p.offset, (Vector2{0, 1.5f}));
    EXPECT_EQ(p.center, (Vector2{2, 5.5f}));
    EXPECT_EQ(em.GetComponent<DepthSort>(air).sortingLayer, 3);
    EXPECT_EQ(em.GetComponent<ConfigID>(air).landAir, ItemLandAir::Air);

    const Entity ground = Make(602, 301, true);
    EXPECT_EQ(em.GetComponent<Position>(ground).offset, (Vector2{0, 0}));
    EXPECT_EQ(em.GetComponent<DepthSort>(ground).sortingLayer, 1);

    // Building 46 ignores the 300 by 200 of its item and is always 0.2 by 0.2; building 1 with the
    // same item size gets 3 by 2.
    const Size& marker = em.GetComponent<Size>(Make(46, 46));
    EXPECT_FLOAT_EQ(marker.sizeX, 0.2f);
    EXPECT_FLOAT_EQ(marker.sizeY, 0.2f);
    const Size& plain = em.GetComponent<Size>(Make(47, 1));
    EXPECT_FLOAT_EQ(plain.sizeX, 3.0f);
    EXPECT_FLOAT_EQ(plain.sizeY, 2.0f);
}

TEST_F(UnitFactoryBattleTest, ArchetypesAreBuiltOncePerKey) {
    const auto first = UnitFactory::GetBattleArmyArcheType(301, 301, true);
    const size_t count = UnitFactory::BattleArchetypeCount();
    // The same handle comes back and the count stays the same, so the second call found the stored
    // archetype instead of building another.
    EXPECT_EQ(UnitFactory::GetBattleArmyArcheType(301, 301, true), first);
    EXPECT_EQ(UnitFactory::BattleArchetypeCount(), count);
    EXPECT_NE(UnitFactory::GetBattleArmyArcheType(301, 301, false), first) << "the side is part of the key";
    // The key has to cover the battle's defense state as well as the arguments: the call below
    // repeats the one made just above, and has to give an archetype with ManualOrder and not one
    // stored before the switch.
    battle.defense = true;
    const auto defense = UnitFactory::GetBattleArmyArcheType(301, 301, false);
    // A count of exactly 1 also rules out a type listed twice.
    EXPECT_EQ(std::count(defense->begin(), defense->end(), eng::ecs::TypeOf<ManualOrder>()), 1);
    // The unit 304, with the air value 2, gets a state machine of its own and, although it
    // attacks, no VisibleState.
    const auto autoAir = UnitFactory::GetBattleArmyArcheType(304, 304, true);
    EXPECT_EQ(std::count(autoAir->begin(), autoAir->end(), eng::ecs::TypeOf<BattleAutoAirForceFsm>()), 1);
    EXPECT_EQ(std::count(autoAir->begin(), autoAir->end(), eng::ecs::TypeOf<VisibleState>()), 0);

    // Skill types 1 to 8 each have an archetype. 9 throws instead of giving a default, which is
    // what stops the hero with skill 7003 in the test of failed creations.
    for (int t = 1; t <= 8; ++t) {
        EXPECT_NO_THROW((void)UnitFactory::GetBattleSkillArcheType(static_cast<SkillType>(t)));
    }
    EXPECT_THROW((void)UnitFactory::GetBattleSkillArcheType(static_cast<SkillType>(9)), UnitFactoryError);
}

TEST_F(UnitFactoryBattleTest, ArenaHeroesWalkTheirLaneAndSuperTrapsAreQueued) {
    const Vector2 way[] = {{1, 1}, {2, 2}};
    // The arguments after the place are the level, 1, and the lane, 2. The lane number is stored
    // on the hero and handed on to the skill's summon data, so that summoned units can follow the
    // same lane.
    const Entity hero = UnitFactory::CreateHeroArenaUnit(9001, 6001, false, {0, 0}, 1, 2, way);
    ASSERT_FALSE(hero.IsNull());
    // This hero is on the defending side, hence the half turn.
    EXPECT_EQ(em.GetComponent<Rotate>(hero).angle, 180);
    EXPECT_EQ(em.GetComponent<ConfigID>(hero).arenaPathNum, 2);
    // Both points of the way become waypoints on the hero, which is driven by the arena state
    // machine in place of the ordinary unit one.
    EXPECT_EQ(em.GetList<NavAgentWaypoint>(hero).size(), 2u);
    EXPECT_TRUE(em.HasComponent<HeroArenaFsm>(hero));
    EXPECT_FALSE(em.HasComponent<BattleUnitFsm>(hero));
    const Entity skill = em.GetComponent<BattleHeroSkill>(hero).skill;
    EXPECT_EQ(em.GetComponent<SkillSummonType>(skill).pathNum, 2);

    // The queue is shared and outlives a test, so it is emptied before its size is checked.
    UnitFactory::PendingSuperTraps().clear();
    UnitFactory::CreateSuperTrap(5, 3, {4, 4});
    // The trap is only put in the queue with its values; the second argument is its level.
    ASSERT_EQ(UnitFactory::PendingSuperTraps().size(), 1u);
    EXPECT_EQ(UnitFactory::PendingSuperTraps()[0].level, 3);
}

}  // namespace
}  // namespace wendle::test
