// The legacy buildings: state names by health, level and mode, the properties of the level, collision rectangles,
// the factory boost, the training camp's tick, the tower's counters, the kinds' own record settings and power usage.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/legacy/Common.gen.h"
#include "config/legacy/GameEnums.gen.h"
#include "legacy/Airport.h"
#include "legacy/BaseCenter.h"
#include "legacy/BattleLab.h"
#include "legacy/Building.h"
#include "legacy/BuildingTower.h"
#include "legacy/DefenceLab.h"
#include "legacy/DefensePlatform.h"
#include "legacy/Factory.h"
#include "legacy/LegacyRows.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/TrainingCamp.h"
#include "legacy/WeaponCenter.h"

namespace wendle::legacy::test {
namespace {

// Rows of buildings: 20 with level, damaged and destroyed states, 21 with only the level-1
// state, 22 with only "static", 23 with "static" and the level-1 state, 10 (a defence
// platform) with "static"; all 40 high.
class BuildingTest : public LegacyTest {
protected:
    // The rows are first loaded from JSON, which gives them their states and sizes; the per-level
    // lists are then filled in directly on the loaded rows. Changing a state here shifts the
    // expected names in the state test and the rectangle in the collision test.
    void SetUp() override {
        // The first state alone carries collision numbers, so a building of row 20 has to show
        // "level_state_1" for them to count.
        const std::string full =
            R"([{"strName": "level_state_1", "nCollideX": 4, "nCollideY": 6, "nCollideWidth": 30, "nCollideHeight": 20},)"
            R"({"strName": "level_state_2"}, {"strName": "level_state_3"}, {"strName": "level_damaged_3"},)"
            R"({"strName": "level_destroyed_3"}, {"strName": "damaged"}, {"strName": "destroyed"}])";
        const char* size = R"("nSizeY": 40)";
        LoadToolRows(dir, "[" + ToolItem(20, full, size) + "," +
                              ToolItem(21, R"([{"strName": "level_state_1"}])", size) + "," +
                              ToolItem(22, R"([{"strName": "static"}])", size) + "," +
                              ToolItem(23, R"([{"strName": "static"}, {"strName": "level_state_1"}])", size) + "," +
                              ToolItem(10, R"([{"strName": "static"}])", size) + "]");
        for (int32_t id : {20, 21, 22, 23, 10}) {
            const auto row = Row(id);
            row->category = "building";
            // Three levels, read by level - 1: level 2 has 200 hit points and a capacity of 4. The
            // weapon centre test relies on the list ending at level 3.
            row->hp = {100, 200, 300};
            row->costsList.resize(3);
            row->capacity = {2, 4, 6};
        }
    }

    // A building of a row at a level with hit points of a maximum.
    static std::shared_ptr<Building> At(int32_t rowId, int32_t level, int32_t hp, int32_t hpMax) {
        // The fields are set directly, without a record or PreInitialize, so a case can combine a
        // level and hit points freely; row id 0 gives a building without a row.
        auto b = std::make_shared<Building>();
        b->ItemConfig = rowId ? Row(rowId) : nullptr;
        b->Type = rowId;
        b->Level = level;
        b->HP = hp;
        b->HPMax = hpMax;
        return b;
    }

    eng::test::TempDir dir;
};

// A name is looked for from the specific to the general. A destroyed level 2 of row 20 finds no
// "level_destroyed_2" and takes "destroyed"; row 21 has no ruins at all and falls back to its
// intact state. Row 23 at level 3 has both "static" and "level_state_1", and "static" wins.
TEST_F(BuildingTest, TheStateNameFollowsHealthLevelAndMode) {
    using enum GAME_MODE;
    struct Case {
        int32_t row;
        int32_t level;
        int32_t hp;
        GAME_MODE mode;
        const char* state;
    } cases[] = {
        {20, 3, 0, MODE_BUILD, "level_damaged_3"},       // building mode shows no ruins
        {20, 3, 0, MODE_UNION_CITY, "level_damaged_3"},  // nor does the alliance city
        {20, 3, 0, MODE_ATTACK, "level_destroyed_3"},
        {20, 2, 0, MODE_ATTACK, "destroyed"},  // no ruins of level 2
        {20, 2, 0, MODE_BUILD, "damaged"},
        {20, 3, 49, MODE_ATTACK, "level_damaged_3"},
        {20, 3, 50, MODE_ATTACK, "level_state_3"},  // exactly half is not damaged
        {20, 3, 100, MODE_ATTACK, "level_state_3"},
        {21, 3, 100, MODE_ATTACK, "level_state_1"},  // the level-1 state stands for all
        {21, 3, 0, MODE_ATTACK, "level_state_1"},    // and for ruins the row lacks
        {22, 2, 100, MODE_ATTACK, "static"},
        {23, 3, 100, MODE_ATTACK, "static"},        // "static" before lower levels
        {0, 2, 100, MODE_ATTACK, "level_state_1"},  // no row: the last name tried
    };
    for (const Case& c : cases) {
        // The maximum is 100 throughout, so the hit points read as percentages and the damage
        // threshold lies between 49 and 50.
        EXPECT_EQ(At(c.row, c.level, c.hp, 100)->GetStateInMode(c.mode), c.state)
            << "row " << c.row << " level " << c.level << " hp " << c.hp << " mode " << static_cast<int>(c.mode);
    }
    // Zero hit points are used because that is where the modes differ: a building mode would
    // answer "level_damaged_3" here.
    EXPECT_EQ(At(20, 3, 0, 100)->GetState(), "level_destroyed_3") << "the engine attacks";
}

// SetProps derives the flags from the hit points, the repair flag and the two countdowns. A
// running build countdown makes a building both unconstructed and upgrading; an upgrade countdown
// leaves it constructed.
TEST_F(BuildingTest, PropertiesFollowHitPointsRepairAndCountdowns) {
    struct Case {
        const char* record;
        bool repairing;
        int32_t build;
        int32_t upgrade;
        bool destroyed;
        bool constructed;
        bool upgrading;
        int32_t drones;
    } cases[] = {
        {R"({"t":20,"h":-1})", false, 0, 0, true, true, false, 10},
        {R"({"t":20,"h":-1})", true, 0, 0, false, true, false, 10},  // repairing is never destroyed
        {R"({"t":20})", false, 0, 0, false, true, false, 10},
        {R"({"t":20})", false, 5, 0, false, false, true, 10},
        {R"({"t":20})", false, 0, 3, false, true, true, 10},
        {R"({"t":40})", false, 0, 0, true, true, false, 2},  // loot without a row: 0 hit points
    };
    for (const Case& c : cases) {
        Building b;
        // The record is a temporary that is destroyed at the end of this statement, so the
        // building has to take what it needs during the call. The repair flag and countdowns
        // follow it, and SetProps comes last because it reads them.
        b.PreInitialize(Record(c.record).get());
        b.IsRepairing = c.repairing;
        b.SetCountDownBuild(c.build);
        b.SetCountdownUpgrade(c.upgrade);
        b.SetProps();
        EXPECT_EQ(b.IsDestroyed, c.destroyed) << c.record << " repairing " << c.repairing;
        EXPECT_EQ(b.IsConstructed, c.constructed) << c.record << " build " << c.build;
        EXPECT_EQ(b.IsUpgrading, c.upgrading) << c.record << " upgrade " << c.upgrade;
        // The drone limit goes by type here: 10 for type 20, 2 for the loot of type 40, whatever
        // the countdowns are.
        EXPECT_EQ(b.m_nDroneMaxUsage, c.drones) << c.record;
    }
}

TEST_F(BuildingTest, TheCollisionRectangleComesFromTheStateShown) {
    Building b;
    b.PreInitialize(Record(R"({"t":20,"x":100,"y":300})").get());
    b.SetProps();
    // The rectangle is taken from this state's numbers, so the checks below would mean nothing if
    // another state were shown.
    ASSERT_EQ(b.GetState(), "level_state_1");
    EXPECT_EQ(b.CollideRect.x, 104);
    // 300 less the offset 6, the collision height 20 and half of the row's height of 40 gives 254.
    EXPECT_EQ(b.CollideRect.y, 300 - 6 - 20 - 20) << "above its collision offset and half its height";
    EXPECT_EQ(b.CollideRect.width, 30);
    EXPECT_EQ(b.CollideRect.height, 20);

    Building platform;
    platform.PreInitialize(Record(R"({"t":10,"x":100,"y":300})").get());
    platform.SetProps();
    // A platform's "static" state has no collision numbers; it gets a 120 by 150 rectangle centred
    // on its position: 100 - 60 = 40 and 300 - 75 = 225.
    EXPECT_EQ(platform.CollideRect.x, 40);
    EXPECT_EQ(platform.CollideRect.y, 225);
    EXPECT_EQ(platform.CollideRect.width, 120);
    EXPECT_EQ(platform.CollideRect.height, 150);

    Building rowless;
    // Type 77 is not among the loaded rows.
    rowless.PreInitialize(Record(R"({"t":77,"x":100,"y":300})").get());
    rowless.SetProps();
    EXPECT_EQ(rowless.CollideRect.width, 0) << "no row, no rectangle";
}

// "be" is the number of ticks the boost still lasts and "ba" the catch-up value. With "be" at 3
// the boost holds after ticks 1 and 2 and ends with tick 3; with 1 it ends with the first tick,
// and with 0 it does not begin.
TEST_F(BuildingTest, AFactoryBoostCountsDownWholeSecondTicks) {
    struct Case {
        const char* record;
        bool boosted[4];  // before the first tick, then after each of three
        int32_t catchUp;
    } cases[] = {
        {R"({"t":29,"be":3,"ba":7})", {true, true, true, false}, 7},
        {R"({"t":29,"be":1})", {true, false, false, false}, 0},
        {R"({"t":29,"be":0})", {false, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        Factory f;
        f.PreInitialize(Record(c.record).get());
        EXPECT_EQ(f.m_BoostCatchUp, c.catchUp) << c.record;
        EXPECT_EQ(f.IsBoost, c.boosted[0]) << c.record;
        for (int tick = 1; tick <= 3; ++tick) {
            f.Tick(1);
            EXPECT_EQ(f.IsBoost, c.boosted[tick]) << c.record << " after tick " << tick;
        }
    }
    Factory f;
    f.SetBoostExpire(4);
    f.IsBoost = true;
    // Flag and countdown are set beforehand so that a null record which reset either of them would
    // show.
    f.PreInitialize(nullptr);
    EXPECT_TRUE(f.IsBoost) << "no record leaves the boost";
    EXPECT_EQ(f.m_BoostExpire, 4);
}

// A training camp that counts its refreshes.
class CountingCamp : public TrainingCamp {
public:
    // Tick reaches this override through the virtual call, and the base version still runs, so
    // counting does not change what the camp does.
    void Update(int32_t identity) override {
        ++updates;
        TrainingCamp::Update(identity);
    }
    int updates = 0;
};

// A building that counts its refreshes.
class CountingBuilding : public Building {
public:
    void Update(int32_t identity) override {
        ++updates;
        Building::Update(identity);
    }
    int updates = 0;
};

TEST_F(BuildingTest, ATrainingCampRefreshesTwicePerTickAndATowerResetsItsCounters) {
    // The plain building gives the count of one refresh per tick against which the camp's two are
    // measured.
    CountingBuilding b;
    b.Tick(1);
    EXPECT_EQ(b.updates, 1);
    CountingCamp camp;
    camp.Tick(1);
    EXPECT_EQ(camp.updates, 2);

    BuildingTower tower;
    // The counters start from values other than 0, so the zeros below have to come from ResetTick.
    tower.m_nFireTick = 4;
    tower.m_nFindTargetTick = 9;
    tower.ResetTick();
    EXPECT_EQ(tower.m_nFireTick, 0);
    EXPECT_EQ(tower.m_nFindTargetTick, 0);
    DefensePlatform platform;
    platform.m_nFireTick = 2;
    platform.ResetTick();
    EXPECT_EQ(platform.m_nFireTick, 0) << "a platform is a tower";
}

TEST_F(BuildingTest, EachKindsOwnRecordReadingSetsItsFields) {
    // The record says type 20 for each kind below. The laboratories, the airport and the weapon
    // centre replace Type with their own number after reading it, yet the row is still looked up
    // by the record's type, as the battle laboratory shows.
    const auto record = Record(R"({"id":3,"t":20,"l":2})");
    BaseCenter center;
    center.PreInitialize(record.get());
    EXPECT_TRUE(center.m_bFirstDamage);
    EXPECT_EQ(center.Level, 2);

    BattleLab battle;
    battle.PreInitialize(record.get());
    EXPECT_EQ(battle.Type, 31);
    EXPECT_EQ(battle.m_nUnitGroup, UNIT_GROUP::GROUP_VEHICLE);
    EXPECT_FALSE(battle.m_bTraining);
    EXPECT_EQ(battle.ItemConfig, Row(20)) << "the row is the record's";

    DefenceLab defence;
    defence.PreInitialize(record.get());
    EXPECT_EQ(defence.Type, 12);
    EXPECT_EQ(defence.m_nUnitGroup, UNIT_GROUP::GROUP_TURRET);

    Airport airport;
    airport.PreInitialize(record.get());
    EXPECT_EQ(airport.Type, 13);
    EXPECT_EQ(airport.m_nGroupId, 3);
    EXPECT_EQ(airport.m_eIcon, STATE_ICON::ICON_AIR);
    // No rally point is expressed by the null point together with a cleared flag, not by (0, 0),
    // which is a real position.
    EXPECT_EQ(airport.m_rallyPoint, Constants::NULL_POINT);
    EXPECT_FALSE(airport.m_bHaveRallyArea);
    EXPECT_TRUE(airport.m_arrMonsterQueue.empty());

    WeaponCenter weapons;
    weapons.PreInitialize(record.get());
    EXPECT_EQ(weapons.Type, 42);
    // The slot limit is read from this row's capacity list {2, 4, 6}: level 2 takes the second
    // entry.
    weapons.ItemConfig = Row(20);
    weapons.SetProps();
    EXPECT_EQ(weapons.m_pSlotLimit, 4) << "the capacity of level 2";
    weapons.Level = 7;
    // SetProps has to run again after a change of level, since the limit is stored and not worked
    // out on reading. Level 7 is held to the third and last entry.
    weapons.SetProps();
    EXPECT_EQ(weapons.m_pSlotLimit, 6) << "a level past the row's list takes its last";
}

TEST_F(BuildingTest, PowerUsageByKindAndActivity) {
    struct Case {
        const char* what;
        bool producing;
        bool upgrading;
        bool levelUp;
        int32_t countdownUpgrade;
        int32_t camp;    // a training camp (and a weapon centre) of level 2
        int32_t center;  // a base centre of level 2
    } cases[] = {
        {"idle", false, false, false, 0, 0, 50},
        {"producing", true, false, false, 0, 75, 50},
        {"producing with a level-up", true, false, true, 0, 100, 75},
        {"upgrading while producing", true, true, false, 0, 100, 38},
        {"upgrading idle", false, true, false, 0, 50, 38},
        {"idle with an upgrade countdown", false, false, false, 5, 50, 50},
    };
    for (const Case& c : cases) {
        TrainingCamp camp;
        BattleLab lab;
        WeaponCenter weapons;
        BaseCenter center;
        Building plain;
        // The casts give the braced list one element type, which the loop needs to deduce it.
        for (Building* b : {static_cast<Building*>(&camp), static_cast<Building*>(&lab),
                            static_cast<Building*>(&weapons), static_cast<Building*>(&center), &plain}) {
            b->Level = 2;
            b->SetCountdownUpgrade(c.countdownUpgrade);
        }
        EXPECT_EQ(camp.PowerUsage(c.producing, c.upgrading, c.levelUp), c.camp) << c.what;
        EXPECT_EQ(lab.PowerUsage(c.producing, c.upgrading, c.levelUp), c.camp) << c.what;
        EXPECT_EQ(weapons.PowerUsage(c.producing, c.upgrading, c.levelUp), c.camp) << c.what;
        EXPECT_EQ(center.PowerUsage(c.producing, c.upgrading, c.levelUp), c.center) << c.what;
        // A building of no special kind uses no power in any of the cases, even with a countdown
        // running.
        EXPECT_EQ(plain.PowerUsage(c.producing, c.upgrading, c.levelUp), 0) << c.what;
    }
    TrainingCamp camp;
    camp.Level = 3;
    EXPECT_EQ(camp.PowerUsage(false, true, false), 63) << "half of 125 rounds up";
}

}  // namespace
}  // namespace wendle::legacy::test
