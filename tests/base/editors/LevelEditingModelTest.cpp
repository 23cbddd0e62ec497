// The level reset and the level repairs: what a fresh level keeps and loses, which entries each repair drops,
// its report texts and that a clean record comes through untouched.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/editors/LevelEditingModel.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle::test {
namespace {

// Types used as containers in the unit repair tests: a soldier may stay inside type 22 but not
// inside type 17.
constexpr int32_t kBunker = 22;
constexpr int32_t kWall = 17;

// Sets just the id and the type, the field by which the building repair judges an entry; the rest
// keeps its defaults.
std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type) {
    auto b = std::make_shared<CJsonBuilding>();
    b->id = id;
    b->type = type;
    return b;
}

// The unit repair looks at both values set here: a negative type is bad by itself, and a positive
// container has to be the id of a bunker in the building dictionary.
std::shared_ptr<CJsonUnit> Unit(int64_t id, int32_t type, int64_t container) {
    auto u = std::make_shared<CJsonUnit>();
    u->id = id;
    u->type = type;
    u->container = container;
    return u;
}

// The turret repair judges previous_type, so this is the field a test makes negative to get a bad
// turret.
std::shared_ptr<CJsonTurrets> Turret(int64_t id, int32_t previousType) {
    auto t = std::make_shared<CJsonTurrets>();
    t->id = id;
    t->previous_type = previousType;
    return t;
}

std::shared_ptr<CJsonHero> Hero(int64_t id, int32_t heroType) {
    auto h = std::make_shared<CJsonHero>();
    h->id = id;
    h->hero_type = heroType;
    return h;
}

/// A full own-base record: every part the reset empties and every part it must keep.
CJsonPlayer FullPlayer() {
    // The values are chosen to differ from what the reset writes, for example bgPic 4 against 1
    // and ex_pansion 2 against 5, so a field the reset misses cannot pass by chance. A field newly
    // added to the reset should get such a value here too.
    CJsonPlayer p;
    p.player_id = 77;
    p.user = std::make_shared<CJsonUser>();
    p.user->id = 501;
    p.user->country = "DE";
    p.base2 = std::make_shared<CJsonBase>();
    CJsonBase& b = *p.base2;
    b.name = "Home";
    b.level = 12;
    b.honor = 300;
    b.union_loyal = 40;
    b.defend_victory = 9;
    b.reinforce_to = 2;
    b.reinforce_from = 3;
    b.attack_victory = 11;
    b.bgPic = 4;
    b.ex_pansion = 2;
    b.r1 = 12345;
    b.r2 = 678;
    b.union_id = 9001;
    b.protected2 = 1700000000;
    // The collections get one entry apiece, enough to tell an emptied one from a kept one. The ids
    // need not match between them, since they are separate dictionaries.
    p.building.InsertOrAssign(1, Building(1, 1));
    p.academy.InsertOrAssign(1, std::make_shared<CJsonAcademy>());
    p.units.InsertOrAssign(2, Unit(2, 10, 0));
    p.turrets.InsertOrAssign(3, Turret(3, 5));
    p.props.InsertOrAssign(4, std::make_shared<CJsonProps>());
    p.hero.InsertOrAssign(5, Hero(5, 1));
    p.medals.InsertOrAssign(6, std::make_shared<CJsonMedal>());
    p.heroes_card.InsertOrAssign(7, std::make_shared<CJsonHeroesCard>());
    p.weapon.InsertOrAssign(8, std::make_shared<CJsonWeapon>());
    p.time_vars.InsertOrAssign("hero_area_deploy", std::make_shared<CJsonVar>());
    p.quests.InsertOrAssign(9, std::make_shared<CJsonQuest>());
    p.buffs.InsertOrAssign(10, std::make_shared<CJsonMapBuff>());
    p.reinforcements.InsertOrAssign(11, Unit(11, 10, 0));
    p.super_weapon.InsertOrAssign(12, std::make_shared<CJsonSuperWeapon>());
    p.vars.InsertOrAssign("guide", 3);
    p.LastUpdateTime = 12.5F;
    return p;
}

TEST(LevelEditingModelTest, ResetEmptiesTheBaseAndKeepsThePlayer) {
    const CJsonPlayer original = FullPlayer();
    const std::shared_ptr<CJsonPlayer> level = LevelEditingModel::ResetLevelPlayerInfo(original);
    ASSERT_NE(level, nullptr);

    // The emptied collections are checked one by one; super_weapon and vars are missing here on
    // purpose, because they are checked further down as kept.
    EXPECT_TRUE(level->building.empty());
    EXPECT_TRUE(level->academy.empty());
    EXPECT_TRUE(level->units.empty());
    EXPECT_TRUE(level->turrets.empty());
    EXPECT_TRUE(level->props.empty());
    EXPECT_TRUE(level->hero.empty());
    EXPECT_TRUE(level->medals.empty());
    EXPECT_TRUE(level->heroes_card.empty());
    EXPECT_TRUE(level->weapon.empty());
    EXPECT_TRUE(level->time_vars.empty());
    EXPECT_TRUE(level->quests.empty());
    EXPECT_TRUE(level->buffs.empty());
    EXPECT_TRUE(level->reinforcements.empty());
    EXPECT_EQ(level->LastUpdateTime, 0.0F);

    ASSERT_NE(level->base2, nullptr);
    // The base is not swapped for a blank one. The fields below are reset singly, which is why r1,
    // r2, union_id and protected2 can still be checked for their old values afterwards.
    const CJsonBase& b = *level->base2;
    EXPECT_EQ(b.level, 0);
    EXPECT_EQ(b.name, "");
    EXPECT_EQ(b.honor, 0);
    EXPECT_EQ(b.union_loyal, 0);
    EXPECT_EQ(b.defend_victory, 0);
    EXPECT_EQ(b.reinforce_to, 0);
    EXPECT_EQ(b.reinforce_from, 0);
    EXPECT_EQ(b.attack_victory, 0);
    // These two are not zeroed: a fresh level starts with background 1 and with 5 expansions, the
    // same count that PansionFix enforces.
    EXPECT_EQ(b.bgPic, 1);
    EXPECT_EQ(b.ex_pansion, 5);

    // What makes the record the player's stays: user, resources, the rest of the base, super weapons, variables.
    EXPECT_EQ(level->player_id, 77);
    ASSERT_NE(level->user, nullptr);
    EXPECT_EQ(level->user->id, 501);
    EXPECT_EQ(level->user->country, "DE");
    EXPECT_EQ(b.r1, 12345);
    EXPECT_EQ(b.r2, 678);
    EXPECT_EQ(b.union_id, 9001);
    EXPECT_EQ(b.protected2, 1700000000);
    EXPECT_EQ(level->super_weapon.size(), 1U);
    ASSERT_NE(level->vars.Find("guide"), nullptr);
    EXPECT_EQ(*level->vars.Find("guide"), 3);
}

TEST(LevelEditingModelTest, ResetLeavesTheGivenRecordAlone) {
    const CJsonPlayer original = FullPlayer();
    const std::shared_ptr<CJsonPlayer> level = LevelEditingModel::ResetLevelPlayerInfo(original);
    ASSERT_NE(level, nullptr);

    // The nested records must be new objects as well. With a shared base2, clearing the level's
    // name would also clear the name of the player's real base.
    EXPECT_NE(level->base2, original.base2);
    EXPECT_NE(level->user, original.user);
    EXPECT_EQ(original.building.size(), 1U);
    EXPECT_EQ(original.units.size(), 1U);
    EXPECT_EQ(original.hero.size(), 1U);
    EXPECT_EQ(original.time_vars.size(), 1U);
    EXPECT_EQ(original.base2->name, "Home");
    EXPECT_EQ(original.base2->level, 12);
    EXPECT_EQ(original.base2->bgPic, 4);
    EXPECT_EQ(original.base2->ex_pansion, 2);
    EXPECT_EQ(original.LastUpdateTime, 12.5F);
}

TEST(LevelEditingModelTest, ResetOfARecordWithoutBaseStillGivesALevelBase) {
    // A default record has no base2, so the reset has to create one before it can write the
    // background and the expansion count.
    const std::shared_ptr<CJsonPlayer> level = LevelEditingModel::ResetLevelPlayerInfo(CJsonPlayer{});
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->base2, nullptr);
    EXPECT_EQ(level->base2->bgPic, 1);
    EXPECT_EQ(level->base2->ex_pansion, 5);
}

TEST(LevelEditingModelTest, UnitFixKeepsOnlyFreeAndBunkeredSoldiers) {
    // The repair finds a unit's container by id in this dictionary and then judges its type, so it
    // holds one bunker, one wall and one building of another type. Id 999 is left out for the
    // missing container case.
    LevelEditingModel::BuildingDic building;
    building.InsertOrAssign(100, Building(100, kBunker));
    building.InsertOrAssign(200, Building(200, kWall));
    building.InsertOrAssign(300, Building(300, 1));

    struct Case {
        const char* what;
        int32_t type;
        int64_t container;
        bool stays;
    };
    // The position in this list gives the unit id, index 0 being unit 1. Units 3 to 7 must go and
    // 1, 2 and 8 stay. Unit 7 is bad in two ways and still may appear once in the report, and unit
    // 8 shows that a container below zero is not looked up at all.
    const std::vector<Case> cases = {
        {"free unit", 10, 0, true},
        {"soldier in a bunker", 10, 100, true},
        {"soldier in a wall", 10, 200, false},
        {"soldier in another building", 10, 300, false},
        {"soldier in a building that is not there", 10, 999, false},
        {"negative type, free", -1, 0, false},
        {"negative type in a wall, listed once", -1, 200, false},
        {"negative container counts as free", 10, -5, true},
    };
    LevelEditingModel::UnitDic units;
    std::string expected;
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto id = static_cast<int64_t>(i + 1);
        units.InsertOrAssign(id, Unit(id, cases[i].type, cases[i].container));
        if (!cases[i].stays) {
            // The expected report is built in the order of insertion, with the separator after
            // every entry, the last one included.
            expected += "删除非法作战单位ID:" + std::to_string(id) + "--";
        }
    }

    EXPECT_EQ(LevelEditingModel::UnitFix(units, building), expected);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(units.Contains(static_cast<int64_t>(i + 1)), cases[i].stays) << cases[i].what;
    }
    // The buildings are there for lookup and must come out of the unit repair unchanged.
    EXPECT_EQ(building.size(), 3U);
}

TEST(LevelEditingModelTest, EachRepairDropsItsBadEntriesInOrderAndReportsThem) {
    CJsonPlayer p;
    // Types -3 and -1 are dropped while 1 and 0 stay, so the limit lies below zero and type 0
    // counts as legal. The turrets and heroes below follow the same rule with their own type
    // fields.
    p.building.InsertOrAssign(5, Building(5, -3));
    p.building.InsertOrAssign(2, Building(2, 1));
    p.building.InsertOrAssign(9, Building(9, -1));
    p.building.InsertOrAssign(4, Building(4, 0));
    p.turrets.InsertOrAssign(31, Turret(31, -2));
    p.turrets.InsertOrAssign(32, Turret(32, 0));
    p.hero.InsertOrAssign(41, Hero(41, 7));
    p.hero.InsertOrAssign(42, Hero(42, -7));

    EXPECT_EQ(LevelEditingModel::BuildingFix(p.building), "删除非法建筑ID:5--删除非法建筑ID:9--");
    EXPECT_EQ(p.building.size(), 2U);
    EXPECT_TRUE(p.building.Contains(2));
    EXPECT_TRUE(p.building.Contains(4));

    EXPECT_EQ(LevelEditingModel::TurretFix(p.turrets), "删除非法炮头ID:31--");
    EXPECT_EQ(p.turrets.size(), 1U);
    EXPECT_TRUE(p.turrets.Contains(32));

    EXPECT_EQ(LevelEditingModel::HeroFix(p.hero), "删除非法英雄ID:42--");
    EXPECT_EQ(p.hero.size(), 1U);
    EXPECT_TRUE(p.hero.Contains(41));

    // A second pass finds nothing left to repair.
    EXPECT_EQ(LevelEditingModel::PlayerInfoFix(p), "");
}

TEST(LevelEditingModelTest, PlayerInfoFixJoinsTheReportsInItsOrder) {
    CJsonPlayer p;
    p.building.InsertOrAssign(1, Building(1, -1));
    p.building.InsertOrAssign(2, Building(2, kBunker));
    // Unit 10 sits in bunker 2 and stays. Unit 11 sits in building 1, whose type is negative, so
    // it goes whether or not that building has already been removed.
    p.units.InsertOrAssign(10, Unit(10, 3, 2));
    p.units.InsertOrAssign(11, Unit(11, 3, 1));
    p.turrets.InsertOrAssign(20, Turret(20, -1));
    p.hero.InsertOrAssign(30, Hero(30, -1));

    // The joined text shows the order of the repairs: buildings, units, turrets, heroes. A repair
    // without findings adds nothing, not even a separator.
    EXPECT_EQ(LevelEditingModel::PlayerInfoFix(p),
              "删除非法建筑ID:1--删除非法作战单位ID:11--删除非法炮头ID:20--删除非法英雄ID:30--");
    EXPECT_TRUE(p.units.Contains(10));
    EXPECT_EQ(p.units.size(), 1U);
    EXPECT_TRUE(p.turrets.empty());
    EXPECT_TRUE(p.hero.empty());
}

TEST(LevelEditingModelTest, PlayerInfoFixOfACleanRecordChangesNothing) {
    CJsonPlayer p = FullPlayer();
    // Adds a bunker and a soldier inside it to the free unit already in the record, so both legal
    // kinds of unit pass through the repair. The id 2 occurs among buildings and among units
    // without a clash.
    p.building.InsertOrAssign(2, Building(2, kBunker));
    p.units.InsertOrAssign(3, Unit(3, 10, 2));
    // A count other than 5 is one that PansionFix would change, so this would reveal the joint
    // repair calling it.
    p.base2->ex_pansion = 3;

    EXPECT_EQ(LevelEditingModel::PlayerInfoFix(p), "");
    EXPECT_EQ(p.building.size(), 2U);
    EXPECT_EQ(p.units.size(), 2U);
    EXPECT_EQ(p.turrets.size(), 1U);
    EXPECT_EQ(p.hero.size(), 1U);
    // The expansion and the name are repairs of their own, not part of this one.
    EXPECT_EQ(p.base2->ex_pansion, 3);
    EXPECT_EQ(p.base2->name, "Home");
}

TEST(LevelEditingModelTest, RepairsSkipEntriesWithoutARecord) {
    CJsonPlayer p;
    // A key may be present with a null record behind it. The repairs must step over it without
    // reading a type, and they do not report it.
    p.building.InsertOrAssign(1, nullptr);
    p.units.InsertOrAssign(2, nullptr);
    p.turrets.InsertOrAssign(3, nullptr);
    p.hero.InsertOrAssign(4, nullptr);
    EXPECT_EQ(LevelEditingModel::PlayerInfoFix(p), "");
}

TEST(LevelEditingModelTest, PansionFixForcesFiveAndReportsTheOldCount) {
    CJsonBase base;
    base.ex_pansion = 3;
    // The text carries the count from before the repair, so it has to be put together before 5 is
    // written. The second call finds 5 and returns an empty text, which callers can read as
    // nothing repaired.
    EXPECT_EQ(LevelEditingModel::PansionFix(base), "修复异常扩容次数：3");
    EXPECT_EQ(base.ex_pansion, 5);
    EXPECT_EQ(LevelEditingModel::PansionFix(base), "");
    EXPECT_EQ(base.ex_pansion, 5);

    // Zero, the count of a base that never expanded, is no exception and is raised to 5 as well.
    base.ex_pansion = 0;
    EXPECT_EQ(LevelEditingModel::PansionFix(base), "修复异常扩容次数：0");
    EXPECT_EQ(base.ex_pansion, 5);
}

TEST(LevelEditingModelTest, LevelNameFixTakesTheNameOut) {
    CJsonPlayer p;
    p.base2 = std::make_shared<CJsonBase>();
    p.base2->name = "Level_7";
    // The old name is handed back and the field emptied in one call, so a caller that needs the
    // name must keep the return value; the second call has nothing left to give.
    EXPECT_EQ(LevelEditingModel::LevelNameFix(p), "Level_7");
    EXPECT_EQ(p.base2->name, "");
    EXPECT_EQ(LevelEditingModel::LevelNameFix(p), "");

    // Without a base record there is no name to take, and the result is the same empty text as for
    // an unnamed level.
    CJsonPlayer noBase;
    EXPECT_EQ(LevelEditingModel::LevelNameFix(noBase), "");
}

}  // namespace
}  // namespace wendle::test
