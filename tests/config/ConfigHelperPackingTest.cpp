// The battle argument packers: movement, fight, skill and bonus records made from config rows.
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigHelper.h"
#include "config/ConfigHelperPacking.h"
#include "config/ConfigKeyNotFound.h"
#include "config/items/ItemLookups.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "support/EngineHarness.h"
#include "tables/TableTestSupport.h"

namespace wendle::test {
namespace {

// The map and the battle session as the packers ask them: one turret, one hero instance.
class FakeBattle : public ItemLookups {
public:
    // Building instance 77 has a turret with unit 301 at level 2, and other instances answer with
    // zeros. Calls are counted so that a test can prove the map was not asked.
    std::pair<int32_t, int32_t> GetTurretUnitIdByBuildingId(int64_t bid) override {
        ++turretAsks;
        return bid == 77 ? std::pair<int32_t, int32_t>{301, 2} : std::pair<int32_t, int32_t>{0, 0};
    }
    // Instance 6 answers with whatever a test has put in star6. Instance 5 has two stars as
    // attacker but one as defender, so a packer that passed the wrong side would give other hit
    // points.
    int32_t GetHeroStar(int64_t instanceId, bool isAttacker) override {
        return instanceId == 6 ? star6 : instanceId == 5 && isAttacker ? 2 : 1;
    }
    // Goes with the two stars of instance 5: the attacker gets both bonuses, the defender neither.
    bool GetHeroIsUnlockSecondTalent(int64_t instanceId, bool isAttacker) override {
        return instanceId == 5 && isAttacker;
    }
    int turretAsks = 0;  // calls of GetTurretUnitIdByBuildingId
    int32_t star6 = 1;   // the stars of hero instance 6, as its record holds them
};

std::vector<int32_t> Ints(const Fixed16IntList& list) { return {list.begin(), list.end()}; }

class ConfigHelperPackingTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the harness is already up when the fake and the tables
    // go in. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ItemLookups::Install(battle);
        // Units 302 and 303 have ranges 59 and 60, one on each side of the close attack limit.
        // Unit 10000 arms the mine building, and its 999 hit points must not turn up in any
        // result.
        ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{
            "301":{"id":301,"model":301,"attackRange":[300,500],"viewRange":[800],"hp":[100,120],"damage":[10,12],
                   "fireRate":1500,"reloadTime":250,"splash":40,"minAttackRange":20,"projectileid":9,"clipSize":3,
                   "air":1,"damagePercent":[0.5],"maxSpeed":[1.5,2.5],"turningAngle":30,"acceleration":0.5,
                   "turningSlowdown":0.25},
            "302":{"id":302,"model":302,"attackRange":[59]},
            "303":{"id":303,"model":303,"attackRange":[60]},
            "10000":{"id":10000,"model":450,"attackRange":[700],"damage":[33],"hp":[999]}}})"));
        // The model decides the kind: 12 is a turret (10), 13 a mine (24), 14 has no weapon (11).
        ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{
            "12":{"id":12,"model":10,"hp":[400,500]}, "13":{"id":13,"model":24,"hp":[600]},
            "14":{"id":14,"model":11,"hp":[700]}}})"));
    }

    std::shared_ptr<FakeBattle> battle = std::make_shared<FakeBattle>();
    eng::test::EngineHarness h;
    // These records are reused by successive calls within a test, so a packer has to overwrite or
    // clear every field, or values of the previous unit would remain.
    FightFixedArgs fixed;
    FightVariable variable;
    ATKVariable atk;
    // No case expects -1, so a packer that leaves it unset is noticed.
    int32_t maxHp = -1;
};

TEST_F(ConfigHelperPackingTest, UnitFightValuesAreScaledAndTheLevelIsReadSafely) {
    ConfigHelperPacking::PackUnitFightArgs(301, 5, fixed, variable, atk, maxHp);  // index 5 reads the last level
    const FightVariable::Variable& v = variable.original;
    // Distances are divided by 100 and the square is taken afterwards: 500 gives 5 and 25, 800
    // gives 8 and 64.
    EXPECT_FLOAT_EQ(v.atkRange, 5.0f);
    EXPECT_FLOAT_EQ(v.atkRangeSq, 25.0f);
    EXPECT_FLOAT_EQ(v.viewRange, 8.0f);
    EXPECT_FLOAT_EQ(v.viewRangeSq, 64.0f);
    // Times are divided by 1000: 1500 becomes 1.5 and 250 becomes 0.25.
    EXPECT_FLOAT_EQ(v.fireRate, 1.5f);
    EXPECT_FLOAT_EQ(v.reloadTime, 0.25f);
    EXPECT_FLOAT_EQ(v.splash, 0.4f);
    EXPECT_EQ(variable.runtime.atkRangeSq, v.atkRangeSq) << "both halves alike";
    // Unlike the other distances, the minimum range stays in the table's own unit.
    EXPECT_EQ(fixed.atkMinRange, 20.0f);
    EXPECT_EQ(fixed.bulletId, 9);
    EXPECT_EQ(fixed.bulletFullCount, 3);
    EXPECT_FALSE(fixed.isCloseAtk);
    EXPECT_TRUE(fixed.isAirForce);
    EXPECT_FALSE(fixed.isHero);
    EXPECT_FLOAT_EQ(fixed.damagePercent, 0.5f);
    EXPECT_EQ(maxHp, 120);
    EXPECT_EQ(atk.original, 12);
    EXPECT_EQ(atk.runtime, 12);
    // The two ends are treated differently: an index past the list takes its last entry, one below
    // zero takes none.
    ConfigHelperPacking::PackUnitFightArgs(301, -1, fixed, variable, atk, maxHp);
    EXPECT_EQ(maxHp, 0) << "a negative index reads 0";

    // The limit for close attack lies at 60 and is judged on the raw table number: 59 counts as
    // close, 60 does not.
    for (auto [id, close] : {std::pair{302, true}, std::pair{303, false}}) {
        ConfigHelperPacking::PackUnitFightArgs(id, 0, fixed, variable, atk, maxHp);
        EXPECT_EQ(fixed.isCloseAtk, close) << id;
    }
    EXPECT_THROW(ConfigHelperPacking::PackUnitFightArgs(304, 0, fixed, variable, atk, maxHp), ConfigKeyNotFound);
}

TEST_F(ConfigHelperPackingTest, MovementOfUnitsAndBullets) {
    TranslateFixedArgs moveFixed;
    TranslateVariable move;
    ConfigHelperPacking::PackUnitTranslateArgs(301, 1, moveFixed, move);
    EXPECT_EQ(moveFixed.turningSlowdown, 0.25f);
    EXPECT_EQ(moveFixed.slowdownAngleThreshold, 9.0f);
    // A squared distance, so 0.09 stands for 0.3.
    EXPECT_EQ(moveFixed.brakeDisSq, 0.09f);
    EXPECT_EQ(move.original.rotateSpeed, 30.0f);
    EXPECT_EQ(move.original.acceleration, 0.5f);
    EXPECT_EQ(move.original.maxSpeed, 2.5f);
    EXPECT_EQ(move.runtime.maxSpeed, 2.5f);
    ASSERT_TRUE(Registered<JCBullet>(R"({"bullet":{"9":{"id":9,"acceleration":4,"maxSpeed":[7,8]}}})"));
    // Packs into the records the unit has just filled, so the zeros below prove that 0.25, 0.09
    // and 30 were replaced. Index 3 is past the two speeds and takes the last, 8.
    ConfigHelperPacking::PackBulletTranslateArgs(9, 3, moveFixed, move);
    EXPECT_EQ(moveFixed.turningSlowdown, 0.0f);
    EXPECT_EQ(moveFixed.brakeDisSq, 0.0f);
    EXPECT_EQ(move.original.rotateSpeed, 0.0f);
    EXPECT_EQ(move.original.acceleration, 4.0f);
    EXPECT_EQ(move.runtime.maxSpeed, 8.0f);
}

TEST_F(ConfigHelperPackingTest, BuildingsFightAsTheirUnitWithTheBuildingsHitPoints) {
    // Row 12 has model 10, so the map is asked about instance 77 and names unit 301 at level 2.
    // That gives range 5 and attack 12, while index 1 picks 500 from the building's own hit
    // points.
    ConfigHelperPacking::PackBuildingFightArgs(12, 1, 77, fixed, variable, atk, maxHp,
                                               0);  // turret: map's unit 301 level 2
    EXPECT_FLOAT_EQ(variable.original.atkRange, 5.0f);
    EXPECT_EQ(atk.original, 12);
    EXPECT_EQ(maxHp, 500) << "the building's, not the unit's 120";
    // Model 24 is tied to unit 10000 without an instance: 700 gives range 7, and attack is 33.
    ConfigHelperPacking::PackBuildingFightArgs(13, 0, 0, fixed, variable, atk, maxHp, 0);  // mine: unit 10000
    EXPECT_FLOAT_EQ(variable.runtime.atkRange, 7.0f);
    EXPECT_EQ(atk.runtime, 33);
    EXPECT_EQ(maxHp, 600);
    // Model 11 has no unit behind it, so range 7 and attack 33 from the call before have to become
    // 0. The hit points are still read.
    ConfigHelperPacking::PackBuildingFightArgs(14, 0, 0, fixed, variable, atk, maxHp, 0);  // unarmed
    EXPECT_EQ(variable.original.atkRange, 0.0f);
    EXPECT_EQ(atk.original, 0);
    EXPECT_EQ(fixed.bulletId, 0) << "the earlier unit's values are cleared";
    EXPECT_EQ(maxHp, 700);
    // The row does hold 50 hit points, but the packer does not take them for an id of this kind.
    ASSERT_TRUE(Registered<JCCityBuilding>(R"({"city_building":{"155":{"id":155,"hp":[50]}}})"));
    ConfigHelperPacking::PackBuildingFightArgs(155, 0, 0, fixed, variable, atk, maxHp, 0);
    EXPECT_EQ(maxHp, 0) << "city-building rows have no battle hit points";

    // The turret packed above has already raised the counter.
    battle->turretAsks = 0;
    EXPECT_EQ(ConfigHelperPacking::GetBuildingLinkUnitId(10, 0), 0);
    EXPECT_EQ(battle->turretAsks, 0) << "no instance, no question to the map";
    EXPECT_EQ(ConfigHelperPacking::GetBuildingLinkUnitId(10, 77), 301);
    // The argument is the model, not the row id. Models 24 and 23 have fixed units and need no
    // instance, and 11 gives 0 even with one.
    EXPECT_EQ(ConfigHelperPacking::GetBuildingLinkUnitId(24, 0), 10000);
    EXPECT_EQ(ConfigHelperPacking::GetBuildingLinkUnitId(23, 0), 10001);
    EXPECT_EQ(ConfigHelperPacking::GetBuildingLinkUnitId(11, 77), 0);
}

TEST_F(ConfigHelperPackingTest, HeroFightValuesTakeTheStarAndTheSecondTalent) {
    ASSERT_TRUE(Registered<JCHero>(R"({"hero":{"6001":{"id":6001,"model":6001,"quality":3,"attackRange":[400],
        "viewRange":[600],"hp":[1000],"damage":[50],"fireRate":500,"reloadTime":100,"minAttackRange":5,
        "projectileid":4,"clipSize":2,"skill":70,"skillCD":12,"perEnergeAdd":6,"perEnergeAddByHit":3,
        "maxSpeed":[3],"turningAngle":40,"acceleration":1.5,"turningSlowdown":2}}})"));
    // Indexed by star - 1: one star adds nothing, two stars add 200 hit points, 7 attack and 50
    // range.
    ASSERT_TRUE(Registered<JCHeroStar>(
        R"({"hero_star":{"6001":{"id":6001,"hpStar":[0,200],"damageStar":[0,7],"rangestar":[0,50]}}})"));
    // The second entry, 0.1, is the share of hit points added once the second talent is unlocked.
    ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"herotalentunlockadd4":[0,0.1]}})"));
    ConfigHelperPacking::PackHeroFightArgs(6001, 5, true, 0, fixed, variable, atk, maxHp);  // star 2, second talent
    // The star's range is added before scaling: (400 + 50) / 100 = 4.5, and 4.5 squared is 20.25.
    EXPECT_FLOAT_EQ(variable.original.atkRange, 4.5f);
    EXPECT_FLOAT_EQ(variable.original.atkRangeSq, 20.25f);
    EXPECT_FLOAT_EQ(variable.original.viewRangeSq, 36.0f);
    EXPECT_EQ(variable.original.splash, 0.0f);
    EXPECT_FALSE(fixed.isCloseAtk) << "judged on 400, without the star";
    EXPECT_TRUE(fixed.isHero);
    EXPECT_FALSE(fixed.isAirForce);
    EXPECT_EQ(fixed.bulletId, 4);
    // Star first, then talent: (1000 + 200) * 1.1 = 1320. The other order would give 1000 * 1.1 +
    // 200 = 1300. Attack takes the star alone, 50 + 7 = 57.
    EXPECT_EQ(maxHp, 1320);
    EXPECT_EQ(atk.original, 57);
    // The same hero and instance on the defending side: with nothing added, the plain row values
    // must replace 1320 and 57.
    ConfigHelperPacking::PackHeroFightArgs(6001, 5, false, 0, fixed, variable, atk, maxHp);  // star 1, no talent
    EXPECT_FLOAT_EQ(variable.runtime.atkRange, 4.0f);
    EXPECT_FLOAT_EQ(variable.runtime.atkRangeSq, 16.0f);
    EXPECT_EQ(maxHp, 1000);
    EXPECT_EQ(atk.runtime, 50);

    TranslateFixedArgs moveFixed;
    TranslateVariable move;
    ConfigHelperPacking::PackHeroTranslateArgs(6001, 0, moveFixed, move);
    EXPECT_EQ(moveFixed.turningSlowdown, 2.0f);
    EXPECT_EQ(move.original.rotateSpeed, 40.0f);
    EXPECT_EQ(move.runtime.maxSpeed, 3.0f);
    // The gain per attack comes first and the gain per hit taken second; PackSkillArgs below has
    // to keep them in that order.
    EXPECT_EQ(ConfigHelperPacking::GetHeroEnergyIncr(6001), (std::pair<int32_t, int32_t>{6, 3}));
    EXPECT_THROW(ConfigHelperPacking::PackHeroTranslateArgs(6002, 0, moveFixed, move), ConfigKeyNotFound);

    // Skill rows are an array because id and level together name a row. The hero row supplies the
    // 70, the caller the level.
    ASSERT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":70,"level":2,"type":5,"triggerEftId":8,"wall":true,
        "goalCount":3,"goalSearch":2,"goalClass":5,"goalFilter":4,"goalRange":300}]})"));
    // Joins two rows: cooldown and energy gains come from the hero, while the type, trigger effect
    // and target rules come from skill 70 at level 2.
    const auto [skill, goal] = ConfigHelperPacking::PackSkillArgs(true, 6001, 2);
    EXPECT_EQ(skill.skillType, SkillType::BouncesLaser);
    EXPECT_EQ(skill.id, 70);
    EXPECT_EQ(skill.level, 2);
    EXPECT_EQ(skill.coolingTime, 12.0f);
    EXPECT_EQ(skill.energeAddAttack, 6);
    EXPECT_EQ(skill.energeAddByInjured, 3);
    EXPECT_EQ(skill.energeInitial, 0);
    EXPECT_EQ(skill.energeTrigger, 100);
    EXPECT_EQ(skill.triggerEftId, 8);
    EXPECT_TRUE(skill.canTargetWall);
    EXPECT_EQ(goal.count, 3);
    EXPECT_EQ(goal.searchType, SkillGoalSearch::CurrrentTarget);
    EXPECT_EQ(goal.classType, SkillGoalClass::EnemyHero);
    EXPECT_EQ(goal.filterType, SkillGoalFilter::CurrentAtk);
    // 300 / 100 = 3, stored squared.
    EXPECT_FLOAT_EQ(goal.rangeSq, 9.0f);
    EXPECT_TRUE(goal.isAttacker);
    // The single wall flag of the row goes to both records.
    EXPECT_TRUE(goal.canTargetWall);
    EXPECT_THROW((void)ConfigHelperPacking::PackSkillArgs(true, 6001, 3), ConfigKeyNotFound) << "no row at that level";
}

// Levels and star counts come from records as they stand: the index of their entry is worked out
// for every value a record can hold, a level below 1 reading none and one past the list the last.
TEST_F(ConfigHelperPackingTest, LevelsAndStarsAtTheEndsOfTheRecordsRangeReadTheEndsOfTheirRows) {
    constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
    constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
    // The level has 64 bits and the index 32. Subtracting 1 from the smallest level would
    // overflow, and cutting the largest down to 32 bits would give -1, the mark for no level. So
    // the limits are applied first, and the result stays between -1 and kIntMax - 1.
    const struct {
        int64_t level;
        int32_t index;
    } indexes[] = {{kLongMin, -1},
                   {kIntMin, -1},
                   {-1, -1},
                   {0, -1},
                   {1, 0},
                   {2, 1},
                   {kIntMax, kIntMax - 1},
                   {std::numeric_limits<int64_t>::max(), kIntMax - 1}};
    for (const auto& c : indexes) {
        EXPECT_EQ(ConfigHelperPacking::LevelIndex(c.level), c.index) << c.level;
    }

    ASSERT_TRUE(Registered<JCHero>(R"({"hero":{"6001":{"id":6001,"model":6001,"hp":[1000],"damage":[50]}}})"));
    ASSERT_TRUE(Registered<JCHeroStar>(
        R"({"hero_star":{"6001":{"id":6001,"hpStar":[0,200],"damageStar":[0,7],"rangestar":[0,50]}}})"));
    // Star 9 takes the last entry like star 2, giving 1200 and 57, while 0 and kIntMin add
    // nothing. Instance 6 has no second talent, so 1200 is not raised further.
    const struct {
        int32_t star;
        int32_t maxHp;
        int32_t atk;
    } stars[] = {{1, 1000, 50}, {2, 1200, 57}, {9, 1200, 57}, {0, 1000, 50}, {kIntMin, 1000, 50}, {kIntMax, 1200, 57}};
    for (const auto& c : stars) {
        SCOPED_TRACE(c.star);
        // The fake hands out star6 at the time of the call, so it has to be set before packing.
        battle->star6 = c.star;
        ConfigHelperPacking::PackHeroFightArgs(6001, 6, false, 0, fixed, variable, atk, maxHp);
        EXPECT_EQ(maxHp, c.maxHp);
        EXPECT_EQ(atk.original, c.atk);
    }

    ASSERT_TRUE(Registered<JCEffect>(R"({"effect":{"1":{"id":1,"type":2},"2":{"id":2,"type":6}}})"));
    ASSERT_TRUE(Registered<JCMedal>(R"({"medal":{"1":{"id":1,"type":1,"levelability":[1],"levelvalue":[[1,2,3]],
        "starability":[2],"starvalue":[[5,6]]}}})"));
    // Medals differ from heroes past the end of a list: level 4 of three and star 3 of two give 0,
    // not the last value. Level 3 reads the third entry, 3, and star 2 the second, 6.
    const struct {
        int32_t level, star;
        float levelValue, starValue;
    } medals[] = {
        {1, 1, 1, 5}, {3, 2, 3, 6}, {4, 3, 0, 0}, {0, 0, 0, 0}, {kIntMin, kIntMin, 0, 0}, {kIntMax, kIntMax, 0, 0}};
    std::vector<Addition> list;
    for (const auto& c : medals) {
        SCOPED_TRACE(c.level);
        ConfigHelperPacking::PackMedalAddition(1, c.level, c.star, list);
        // An entry is made for each ability even when its value is 0.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].value, c.levelValue);
        EXPECT_EQ(list[1].value, c.starValue);
    }
}

TEST_F(ConfigHelperPackingTest, BonusesTakeTheirTargetsAndSources) {
    // One group list holds two kinds of target: small numbers are groups, and those above 10000
    // are an item id plus 10000, so 10025 means item 25. Effect 2 has no list and applies to all.
    ASSERT_TRUE(Registered<JCEffect>(R"({"effect":{"1":{"id":1,"type":2,"group":[3,10025]},"2":{"id":2,"type":6},
        "3":{"id":3,"type":11,"group":[1]},
        "4":{"id":4,"type":4,"group":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]}}})"));
    const Addition a = ConfigHelperPacking::PackAddition(1);
    EXPECT_EQ(a.type, AdditionType::incAtk);
    EXPECT_EQ(Ints(a.targetGroup), std::vector<int32_t>{3});
    EXPECT_EQ(Ints(a.targetId), std::vector<int32_t>{25});
    EXPECT_FALSE(a.targetAll);
    const Addition all = ConfigHelperPacking::PackAddition(2);
    EXPECT_TRUE(all.targetAll);
    EXPECT_TRUE(all.targetGroup.IsEmpty() && all.targetId.IsEmpty());
    eng::test::LogCapture log;
    const Addition many = ConfigHelperPacking::PackAddition(4);
    EXPECT_EQ(many.targetGroup.Length(), 15u) << "the first 15 are kept";
    EXPECT_EQ(many.targetGroup[14], 15);
    // Entries 16 and 17 do not fit and are logged one by one, unlike ToFixedList64Int, which
    // writes a single line for the whole list.
    EXPECT_EQ(log.Count(eng::LogType::Error), 2u) << "one line per dropped value";

    ASSERT_TRUE(Registered<JCWeapon>(R"({"weapon":{"1":{"id":1,"ability":1,"add":{"2":[0.1,0.2]},"exp":{"2":[0,10]}},
        "2":{"id":2,"ability":3,"add":{"2":[0.5]}}}})"));
    Addition weapon;
    // Under key 2 the thresholds are 0 and 10. With 15 both are passed, so the second value, 0.2,
    // applies.
    EXPECT_TRUE(ConfigHelperPacking::PackWeaponAddition(1, 15, 2, weapon));
    EXPECT_FLOAT_EQ(weapon.value, 0.2f);
    EXPECT_EQ(Ints(weapon.targetId), std::vector<int32_t>{25});
    // Reuses the record filled just above, so the checks below prove that a refused weapon also
    // clears it.
    EXPECT_FALSE(ConfigHelperPacking::PackWeaponAddition(2, 0, 2, weapon)) << "production speed";
    EXPECT_EQ(weapon.type, AdditionType::min);
    EXPECT_EQ(weapon.value, 0.0f);
    EXPECT_TRUE(weapon.targetGroup.IsEmpty());

    // Targets of a medal bonus come from the effect row, sources from the medal's own target list,
    // where 10302 again means item 302.
    ASSERT_TRUE(Registered<JCMedal>(R"({"medal":{
        "1":{"id":1,"type":1,"target":[4,10302],"levelability":[1],"levelvalue":[[1,2,3]],
             "starability":[2],"starvalue":[[5,6]]},
        "2":{"id":2,"type":2,"levelability":[1],"levelvalue":[[1]]},
        "3":{"id":3,"type":1,"levelability":[2],"levelvalue":[[4]]}}})"));
    // Starts with three entries so that a size of 2 proves the list was cleared, not extended.
    std::vector<Addition> list(3);
    ConfigHelperPacking::PackMedalAddition(1, 2, 2, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].value, 2.0f);
    EXPECT_EQ(list[1].value, 6.0f);
    EXPECT_EQ(Ints(list[0].sourceGroup), std::vector<int32_t>{4});
    EXPECT_EQ(Ints(list[0].sourceId), std::vector<int32_t>{302});
    EXPECT_FALSE(list[0].sourceAll);
    ConfigHelperPacking::PackMedalAddition(3, 1, 1, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].sourceAll) << "no targets";
    ConfigHelperPacking::PackMedalAddition(2, 1, 1, list);
    EXPECT_TRUE(list.empty()) << "a medal of type 2";
    // An unknown medal gives an empty list without an exception; an unknown military rank, at the
    // end of this test, throws.
    ConfigHelperPacking::PackMedalAddition(9, 1, 1, list);
    EXPECT_TRUE(list.empty()) << "an absent medal";

    ASSERT_TRUE(Registered<JCHeroCard>(R"({"herocard":{"5":{"id":5,"abilityid":[50,51]}}})"));
    ASSERT_TRUE(Registered<JCHeroCardAbility>(R"({"herocardability":{
        "50":{"id":50,"ability":1,"target":[10401],"heroAdd":[[1,2],[3,4]]},"51":{"id":51,"ability":2}}})"));
    // The two numbers are indexes from 0, not levels from 1 as with medals: entry 1 of entry 1 in
    // [[1,2],[3,4]] is 4. Ability 51 has no target list, so its bonus has every source.
    ConfigHelperPacking::PackHeroCardAddition(5, 1, 1, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].value, 4.0f);
    EXPECT_EQ(Ints(list[0].sourceId), std::vector<int32_t>{401});
    EXPECT_TRUE(list[1].sourceAll);

    // Rows 2 and 3 differ in one point: a missing target member means all sources, an empty array
    // means none.
    ASSERT_TRUE(Registered<JCMilitaryRankBuff>(R"({"militaryrankbuff":{
        "1":{"id":1,"ability":1,"addValue":0.3,"target":[2,10301]},"2":{"id":2,"ability":2,"addValue":1},
        "3":{"id":3,"ability":2,"target":[]}}})"));
    ConfigHelperPacking::PackMilitaryRankAddition(1, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0].value, 0.3f);
    EXPECT_EQ(Ints(list[0].sourceGroup), std::vector<int32_t>{2});
    EXPECT_EQ(Ints(list[0].sourceId), std::vector<int32_t>{301});
    ConfigHelperPacking::PackMilitaryRankAddition(2, list);
    EXPECT_TRUE(list[0].sourceAll) << "no target member";
    ConfigHelperPacking::PackMilitaryRankAddition(3, list);
    EXPECT_FALSE(list[0].sourceAll) << "an empty target array";
    EXPECT_TRUE(list[0].sourceGroup.IsEmpty() && list[0].sourceId.IsEmpty());
    EXPECT_THROW(ConfigHelperPacking::PackMilitaryRankAddition(4, list), ConfigKeyNotFound);
    EXPECT_TRUE(list.empty()) << "cleared before the row is read";
}

}  // namespace
}  // namespace wendle::test
