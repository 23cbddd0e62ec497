// The values derived from the buff sums: march and scouting times, gathering speeds, load, the
// soldiers and strength of a march with its heroes, and the production costs, durations and batch
// sizes, with the results of ratios that leave no positive divisor.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/json/RecordMapper.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroSlgData.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/buffs/SlgBuffFixture.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace wendle::test {
namespace {

// 6050 leads tanks (202: 100 soldiers, 8: 500), 6060 infantry (202: 200, 9: 300, and 202 again from
// its star: 50); 6070 has no world-map row.
inline constexpr const char* kHeroes = R"({"hero": {"6050": {"id": 6050}, "6060": {"id": 6060},
    "6070": {"id": 6070}}})";
// Each effect lists a single value, which a hero of level 1, as Hero() makes it, gets in full.
inline constexpr const char* kSlgHeroes = R"({"slg_hero": {
    "6050": {"id": 6050, "type": 1, "effect_lv": {"202": [100], "8": [500]}},
    "6060": {"id": 6060, "type": 2, "effect_lv": {"202": [200], "9": [300]}, "effect_star": {"202": [50]}}}})";
// An airport (model 13), a tank factory (30), a barracks (29) and one with a negative batch.
inline constexpr const char* kBuildings = R"({"building": {
    "13": {"id": 13, "model": 13, "args": [[4, 1, 1], [6, 60, 66]]},
    "30": {"id": 30, "model": 30, "args": [[4, 1, 1], [5, 50, 55]]},
    "29": {"id": 29, "model": 29, "args": [[6, 1, 1], [4, 40, 44]]},
    "28": {"id": 28, "model": 28, "args": [[4, -5]]}}})";

// Adds hero and building rows to the shared buff fixture. A test calls Own() to set the effect
// sums and then reads a derived value. Own() works through a login, which replaces the owned
// buffs, so the cases of a table can follow each other on one manager without carrying sums over.
class SlgBuffValuesTest : public SlgBuffFixture {
protected:
    void SetUp() override {
        // Google Test calls just this override, so without this line the base fixture's own
        // preparation would not run.
        SlgBuffFixture::SetUp();
        AddTable<JCHero>(kHeroes);
        AddTable<JCSlgHero>(kSlgHeroes);
        AddTable<JCBuilding>(kBuildings);
        HeroItemLookups::Install();  // the world-map hero models are made by the hero layer
    }

    /// Owns one permanent buff per (type, value) pair, and nothing else.
    void Own(const std::vector<std::pair<int32_t, int32_t>>& buffs) {
        // Keys and record ids count from 1, and a comma goes before each entry but the first.
        // Pairs of the same type stay separate buffs, which the manager has to add up. An empty
        // list gives {}, a login that owns nothing. With start kNow - 1 and end -1 each buff is
        // already running and permanent.
        std::string map = "{";
        int32_t key = 0;
        for (const auto& [type, value] : buffs) {
            map += std::string(key == 0 ? "\"" : ",\"") + std::to_string(key + 1) +
                   "\":" + Buff(key + 1, type, value, kNow - 1, -1);
            ++key;
        }
        Login(map + "}");
    }

    static std::shared_ptr<HeroData> Hero(int32_t type) {
        auto record = std::make_shared<CJsonHero>();
        record->id = type;
        record->hero_type = type;
        record->level = 1;
        HeroMgr::Instance()->InitConfig();  // the hero rows came after the manager
        auto row = HeroMgr::Instance()->GetHeroConfig(type);
        // ASSERT_* cannot be used in a function that returns a value, so a missing row is reported
        // here and the function goes on. The check has to come before the move, which takes `row`
        // away.
        EXPECT_NE(row, nullptr) << type;
        return std::make_shared<HeroData>(type, std::move(row), record);
    }
};

TEST_F(SlgBuffValuesTest, MarchAndScoutingTimes) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> buffs;
        std::function<int32_t(SlgBuffMgr&)> value;
        int32_t expected;
    };
    // The speed bonus divides the base time and the result is cut to whole seconds: 370 / 1.5 =
    // 246.7 gives 246. The king area adds 0.3 to the divisor: 370 / 1.3 = 284.6 gives 284, and at
    // -100 % there is still 370 / 0.3 = 1233. At -130 % that divisor is 0 too, and a divisor of 0
    // or less gives INT32_MAX. Scouting starts from 93 and reads effect 2 instead of 1.
    const std::vector<Case> cases = {
        {"march 0", {}, [](SlgBuffMgr& m) { return m.ActualMarchTime(0, false); }, 0},
        {"march 10", {}, [](SlgBuffMgr& m) { return m.ActualMarchTime(10, false); }, 37},
        {"march 100", {}, [](SlgBuffMgr& m) { return m.ActualMarchTime(100, false); }, 370},
        {"march 500", {}, [](SlgBuffMgr& m) { return m.ActualMarchTime(500, false); }, 1764},
        {"march 100, speed 50 %", {{1, 5000}}, [](SlgBuffMgr& m) { return m.ActualMarchTime(100, false); }, 246},
        {"march 100 in the king area", {}, [](SlgBuffMgr& m) { return m.ActualMarchTime(100, true); }, 284},
        {"scouting 100", {}, [](SlgBuffMgr& m) { return m.ActualMarchDetecTime(100); }, 93},
        {"scouting 100, speed 100 %", {{2, 10000}}, [](SlgBuffMgr& m) { return m.ActualMarchDetecTime(100); }, 46},
        {"scouting ignores the march speed",
         {{1, 10000}},
         [](SlgBuffMgr& m) { return m.ActualMarchDetecTime(100); },
         93},
        {"march speed -100 %: no divisor",
         {{1, -10000}},
         [](SlgBuffMgr& m) { return m.ActualMarchTime(100, false); },
         INT32_MAX},
        {"march speed -100 % in the king area",
         {{1, -10000}},
         [](SlgBuffMgr& m) { return m.ActualMarchTime(100, true); },
         1233},
        {"march speed -130 % in the king area",
         {{1, -13000}},
         [](SlgBuffMgr& m) { return m.ActualMarchTime(100, true); },
         INT32_MAX},
        {"scouting speed -150 %", {{2, -15000}}, [](SlgBuffMgr& m) { return m.ActualMarchDetecTime(100); }, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(c.buffs);
        EXPECT_EQ(c.value(*mgr), c.expected);
    }
    EXPECT_EQ(SlgBuffMgr::DistanceToTime(1e9f), 29999) << "never beyond 30000 s";
}

TEST_F(SlgBuffValuesTest, GatheringLoadQueuesAndProduction) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> buffs;
        std::function<int32_t(SlgBuffMgr&)> value;
        int32_t expected;
    };
    // Effect 3 counts for both kinds of gathering, effect 4 for type 1 and effect 5 for type 2.
    // The ratios are 1000 + 500 = 1500 and 1000 + 2000 = 3000 ten-thousandths, which turn 1000
    // into 1150 and 1300.
    const std::vector<std::pair<int32_t, int32_t>> gather = {{3, 1000}, {4, 500}, {5, 2000}};
    // Costs are multiplied by one minus the ratio and cut: 999 × 0.9 = 899.1 gives 899. Times are
    // divided by one plus the ratio: 999 / 2 = 499.5 gives 499; at -100 % or below they become
    // INT32_MAX, even for a time of 0. Batches and wounded capacity add the flat number before the
    // ratio: (90 + 10) × 1.5 = 150. A gathering speed of 100 would be 115 in exact arithmetic; the
    // floating-point way through the reciprocal ends just below it and is cut to 114.
    const std::vector<Case> cases = {
        {"type 1 speed of 100: the reciprocal first", gather, [](SlgBuffMgr& m) { return m.COLLECT_YOU_SPEED(100); },
         114},
        {"type 1 speed of 1000", gather, [](SlgBuffMgr& m) { return m.COLLECT_YOU_SPEED(1000); }, 1150},
        {"type 2 speed of 1000", gather, [](SlgBuffMgr& m) { return m.COLLECT_LI_SPEED(1000); }, 1300},
        {"combined ratios", gather,
         [](SlgBuffMgr& m) { return m.COLLECT_YOU_SPEED_Value() * 10000 + m.COLLECT_LI_SPEED_Value(); },
         1500 * 10000 + 3000},
        {"gathering stopped", {{3, -6000}, {4, -4000}}, [](SlgBuffMgr& m) { return m.COLLECT_YOU_SPEED(1000); }, 0},
        {"load", {{6, 1500}}, [](SlgBuffMgr& m) { return m.ActualCapacity(1000); }, 1150},
        {"queues", {{200, 1}, {200, 2}}, [](SlgBuffMgr& m) { return m.MILI_ACTION_ADD(2); }, 5},
        {"queues saturate", {{200, INT32_MAX}}, [](SlgBuffMgr& m) { return m.MILI_ACTION_ADD(2); }, INT32_MAX},
        {"march cost", {{201, 2500}}, [](SlgBuffMgr& m) { return m.MILI_ACTION_COST(1000); }, 750},
        {"research cost", {{207, 1000}}, [](SlgBuffMgr& m) { return m.TECH_DEV_COST_PCT(999); }, 899},
        {"training cost", {{208, 5000}}, [](SlgBuffMgr& m) { return m.SLDR_PROD_COST_PCT(801); }, 400},
        {"promotion cost", {{209, 10000}}, [](SlgBuffMgr& m) { return m.SLDR_REMAKE_COST_PCT(801); }, 0},
        {"healing cost", {{210, 2000}}, [](SlgBuffMgr& m) { return m.SLDR_INJR_COST_PCT(100); }, 80},
        {"research time", {{212, 2500}}, [](SlgBuffMgr& m) { return m.TECH_DEV(1000); }, 800},
        {"training time", {{213, 10000}}, [](SlgBuffMgr& m) { return m.SOLDIER_PROD(999); }, 499},
        {"promotion time", {{214, 5000}}, [](SlgBuffMgr& m) { return m.SLDR_REMAKE(300); }, 200},
        {"healing time", {{215, 1000}}, [](SlgBuffMgr& m) { return m.SLDR_INJR_SPD(110); }, 100},
        {"research time at -100 %", {{212, -10000}}, [](SlgBuffMgr& m) { return m.TECH_DEV(1000); }, INT32_MAX},
        {"healing time below -100 %", {{215, -20000}}, [](SlgBuffMgr& m) { return m.SLDR_INJR_SPD(0); }, INT32_MAX},
        {"batch", {{216, 10}, {217, 5000}}, [](SlgBuffMgr& m) { return m.SLDR_PROD_PCT(90); }, 150},
        {"batch limit never negative",
         {{216, -100}},
         [](SlgBuffMgr& m) { return m.ActualSlgTrainLimit(int32_t{50}); },
         0},
        {"wounded capacity", {{218, 100}, {219, 1000}}, [](SlgBuffMgr& m) { return m.SLDR_WOUND_PCT(900); }, 1100},
        {"plain sums",
         {{204, 7}, {205, 8}, {216, 9}, {218, 10}, {3, 11}},
         [](SlgBuffMgr& m) {
             // Both the weights and the values differ, so two getters with swapped effects would
             // change the total. The subtraction cancels the 11 that COLLECT_SPEED() reads from
             // effect 3.
             return m.POP_NUM() * 10000 + m.POP_PCT() * 1000 + m.SLDR_PROD_NUM() * 100 + m.SLDR_WOUND_NUM() * 10 +
                    m.COLLECT_SPEED() - 11;
         },
         7 * 10000 + 8 * 1000 + 9 * 100 + 10 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(c.buffs);
        EXPECT_EQ(c.value(*mgr), c.expected);
    }
}

TEST_F(SlgBuffValuesTest, FightKeysCountTheAllTypeKeysAndTheUnitTypesOwn) {
    // Each fight key k owns the value k, so a sum tells which keys it took.
    std::vector<std::pair<int32_t, int32_t>> all;
    // The keys form four blocks of eight, starting at 7 (ATK), 19 (DEF), 31 (PEN) and 43 (HP).
    // Within a block the order is ALL, TANK, INFA, AIR, then the same four for the SPEC getters.
    for (int32_t k : {7,  8,  9,  10, 11, 12, 13, 14, 19, 20, 21, 22, 23, 24, 25, 26,
                      31, 32, 33, 34, 35, 36, 37, 38, 43, 44, 45, 46, 47, 48, 49, 50}) {
        all.emplace_back(k, k);
    }
    Own(all);
    // These are the first and fifth keys of each block, 216 in total. Unit type 1 adds the second
    // and sixth keys (224, so 440), type 2 the third and seventh, type 3 the fourth and eighth.
    // Types 0 and 4 stay at 216.
    const int32_t allType = 7 + 19 + 43 + 31 + 11 + 23 + 35 + 47;
    struct Case {
        int32_t unitType, sum;
    };
    const std::vector<Case> cases = {
        {1, allType + 8 + 44 + 20 + 32 + 12 + 24 + 48 + 36},
        {2, allType + 9 + 45 + 21 + 33 + 13 + 25 + 49 + 37},
        {3, allType + 10 + 46 + 22 + 34 + 14 + 26 + 50 + 38},
        {4, allType},
        {0, allType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitType);
        EXPECT_EQ(mgr->OtherFightAddCnt(c.unitType), c.sum);
    }
    // This check and the four after it call each of the 32 single-key getters once. The four
    // getters here, one from each block, are the ones the later sums leave out.
    EXPECT_EQ(mgr->ALL_ATK_ADD() + mgr->SPEC_AIR_HP_ADD() + mgr->INFA_PEN_ADD() + mgr->SPEC_TANK_DEF_ADD(),
              7 + 50 + 33 + 24);
    EXPECT_EQ(mgr->TANK_ATK_ADD() + mgr->INFA_ATK_ADD() + mgr->AIR_ATK_ADD() + mgr->SPEC_ALL_ATK_ADD() +
                  mgr->SPEC_TANK_ATK_ADD() + mgr->SPEC_INFA_ATK_ADD() + mgr->SPEC_AIR_ATK_ADD(),
              8 + 9 + 10 + 11 + 12 + 13 + 14);
    EXPECT_EQ(mgr->ALL_DEF_ADD() + mgr->TANK_DEF_ADD() + mgr->INFA_DEF_ADD() + mgr->AIR_DEF_ADD() +
                  mgr->SPEC_ALL_DEF_ADD() + mgr->SPEC_INFA_DEF_ADD() + mgr->SPEC_AIR_DEF_ADD(),
              19 + 20 + 21 + 22 + 23 + 25 + 26);
    EXPECT_EQ(mgr->ALL_PEN_ADD() + mgr->TANK_PEN_ADD() + mgr->AIR_PEN_ADD() + mgr->SPEC_ALL_PEN_ADD() +
                  mgr->SPEC_TANK_PEN_ADD() + mgr->SPEC_INFA_PEN_ADD() + mgr->SPEC_AIR_PEN_ADD(),
              31 + 32 + 34 + 35 + 36 + 37 + 38);
    EXPECT_EQ(mgr->ALL_HP_ADD() + mgr->TANK_HP_ADD() + mgr->INFA_HP_ADD() + mgr->AIR_HP_ADD() + mgr->SPEC_ALL_HP_ADD() +
                  mgr->SPEC_TANK_HP_ADD() + mgr->SPEC_INFA_HP_ADD(),
              43 + 44 + 45 + 46 + 47 + 48 + 49);
}

TEST_F(SlgBuffValuesTest, MarchSoldiersAndStrengthWithHeroes) {
    Own({{204, 50}, {205, 1000}, {7, 1000}, {8, 1000}, {9, 2700}});
    // The soldier limit also reads entry 3 of building_attr, here 40. The record has to be created
    // first because the next line writes into it.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2 = std::make_shared<CJsonBase>();
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->building_attr.InsertOrAssign(3, 40);
    // The sums have to pass over the null entry and hero 6070, which has no world-map row; neither
    // adds to a total below.
    const std::vector<std::shared_ptr<HeroData>> heroes = {Hero(6050), nullptr, Hero(6060), Hero(6070)};
    ASSERT_NE(heroes[0]->GetHeroSlgData(), nullptr);
    ASSERT_EQ(heroes[0]->GetHeroSlgData()->AllBuffData().size(), 2u);
    EXPECT_EQ(SlgBuffMgr::HERO_POP_NUM(heroes), 100 + 200 + 50);
    EXPECT_EQ(mgr->ActualSoldierCntLimit(heroes), 484) << "(1 + 0.1) × (350 + 50 + 40)";
    EXPECT_EQ(SlgBuffMgr::HeroFightAdd(1, heroes), 500) << "202 is no fight bonus";
    EXPECT_EQ(SlgBuffMgr::HeroFightAdd(2, heroes), 300);
    EXPECT_EQ(SlgBuffMgr::HeroFightAdd(3, heroes), 0);
    // Key 7 for all types (0.1), key 8 for this unit type (0.1) and the hero's 500 (0.05) make
    // 0.25, applied to 10 × 100. For type 2 it is 0.1 + 0.27 + 0.03 = 0.4, and type 3 has just the
    // 0.1 of key 7.
    EXPECT_EQ(mgr->ActualSoldierTypeFightCnt(1, 10, 100, heroes), 1250) << "(1 + 0.25) × 1000";
    EXPECT_EQ(mgr->ActualSoldierTypeFightCnt(2, 10, 100, heroes), 1400) << "(1 + 0.4) × 1000";
    EXPECT_EQ(mgr->ActualSoldierTypeFightCnt(3, 10, 100, heroes), 1100);
    EXPECT_EQ(mgr->ActualSoldierTypeFightCnt(3, 100000, 100000, {}), INT32_MAX) << "the product saturates";
    const auto totals = SlgBuffMgr::HERO_ALL_BUFF_KEY_VALUE(heroes);
    // Effect 202 is added up over both heroes and over level and star values: 100 + 200 + 50 =
    // 350.
    EXPECT_EQ(totals, (SlgBuffMgr::EffectTotals{{202, 350}, {8, 500}, {9, 300}}));
    EXPECT_TRUE(SlgBuffMgr::HERO_ALL_BUFF_KEY_VALUE({}).empty());
    EXPECT_EQ(mgr->ActualSoldierCntLimit({}), 99) << "no heroes: (1 + 0.1) × (50 + 40)";
}

TEST_F(SlgBuffValuesTest, TrainingBatchesReadTheBuildingsArgumentByModel) {
    auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":77,"building":{
        "1": {"id": 1, "type": 13, "level": 2}, "2": {"id": 2, "type": 30, "level": 1},
        "3": {"id": 3, "type": 29, "level": 2}, "4": {"id": 4, "type": 28, "level": 1},
        "5": {"id": 5, "type": 99, "level": 1}}}}})");
    ASSERT_TRUE(login) << login.error();
    BuildingMgr::Instance()->InitByLogin(*login);
    Own({{217, 1000}});
    struct Case {
        int64_t buildingId;
        int32_t batch;
    };
    // A configured argument starts with its number, followed by one value per level, so [6, 60,
    // 66] gives 66 at level 2. Effect 217 then makes 66 × 1.1 = 72.6, cut to 72, and 44 × 1.1 =
    // 48.4, cut to 48. The first three buildings' rows also hold another argument with the value
    // 1, so reading the wrong one would give a batch of 1.
    const std::vector<Case> cases = {
        {1, 72},  // airport: argument 6 at level 2, 66 × 1.1
        {2, 55},  // tank factory: argument 5 at level 1
        {3, 48},  // any other model: argument 4 at level 2
        {4, 0},   // a negative configured batch
        {5, 0},   // no config row
        {9, 0},   // not owned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buildingId);
        // The int64_t argument selects the overload that takes a building id; int32_t{50} in the
        // production cases selects the one that takes a batch size.
        EXPECT_EQ(mgr->ActualSlgTrainLimit(c.buildingId), c.batch);
    }
}

}  // namespace
}  // namespace wendle::test
