// The building panel's content: attribute rows with their roundings, slots and bars, the
// description block with the power line, and the map-buff lines.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingAttrData.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/buildings/HeldTexts.h"
#include "base/HomeBaseRevision.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/json/OrderedMap.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/datatype/RevisionCounter.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;
using A = EBuildingAttrType;
// SetUp puts the server clock here, and buff windows are written as offsets from it, so a test
// moves a buff in or out of its window by moving the clock alone.
constexpr int64_t kNow = 1767600000;

// `rows` is the whole JSON document, with the outer object named after the table, as in
// {"building": {...}}. The text is encoded the way JCManager expects an asset, so the usual
// loading path parses it.
template <class Table>
void AddRows(const char* file, const std::string& rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

// The id and the model both carry the type's number. The per-level tables stay empty, so each test
// fills just the tables its rows should come from, and a slot without a table yields nothing.
std::shared_ptr<JCBuildingData> Row(BT model) {
    auto row = std::make_shared<JCBuildingData>();
    row->id = static_cast<int32_t>(model);
    row->model = static_cast<int32_t>(model);
    row->costs = {JCBuildingCost{}, JCBuildingCost{}, JCBuildingCost{}};
    return row;
}

// Only the id and level are set. A record that goes in through a login or a push also needs its
// `type`, since the manager has to find the config row itself; a BuildingData built directly is
// handed its row.
std::shared_ptr<CJsonBuilding> Record(int64_t id, int32_t level) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = id;
    r->level = level;
    return r;
}

// A comparable copy of one row. Expected lists read as {type, value at this level, value at the
// next level, value at the top level}.
struct Values {
    A type;
    int64_t cur, next, max;
    bool operator==(const Values&) const = default;
};

// Each call asks the building afresh and copies the values out. The copy matters because
// GetAttrDatas returns one list that is refilled, so a reference from an earlier ask would show
// later values.
std::vector<Values> Rows(BuildingData& building) {
    std::vector<Values> out;
    for (const BuildingAttrData& row : building.GetAttrDatas()) {
        out.push_back({row.AttrType, row.CurValue, row.NextValue, row.MaxValue});
    }
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Values.
// A failed comparison then prints rows as type number:current/next/max instead of raw bytes.
void PrintTo(const Values& v, std::ostream* os) {
    *os << static_cast<int32_t>(v.type) << ":" << v.cur << "/" << v.next << "/" << v.max;
}

class BuildingInfoTest : public ::testing::Test {
protected:
    // GoogleTest runs this after the members below are constructed, so the engine harness is
    // already up. SelfPlayerInfo receives the same shared record as `player`, so what a test adds
    // to `player` later is visible there too.
    void SetUp() override {
        Utility::SetServerTime(kNow);
        player->user = std::make_shared<CJsonUser>();
        player->base2 = std::make_shared<CJsonBase>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
    }
    /// Logs the buff manager in owning the buffs of `rows` ("id": {row}), running for an hour.
    void Buffs(const std::string& rows, std::vector<int32_t> ids) {
        // The table object is wrapped around the rows here, so callers pass only the inner "id":
        // {row} pairs. The table goes in before the login that refers to its ids.
        AddRows<JCNonCombatBuff>("non_combat_buff.json", "{\"non_combat_buff\":{" + rows + "}}");
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        // The start lies 10 seconds before kNow, so each buff is already running at login, and the
        // map key repeats the record's id.
        for (int32_t id : ids) {
            auto r = std::make_shared<CJsonMapBuff>();
            r->id = id;
            r->start = kNow - 10;
            r->expire = kNow + 3600;
            login->data->player->buffs[id] = r;
        }
        MapBuffMgr::Instance()->InitByLogin(login);
    }

    // Members are built in this order and destroyed in reverse, so the harness is there before the
    // player record and the texts and outlives both.
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>();
    // The texts hold the placeholders the panel fills in. Some arguments bring their own
    // punctuation: {2} of "resource_info" starts with a line break, which turns "{0} of {1}{2}/h"
    // into two lines. "base_power_max" has no placeholder, and its numbers are appended.
    HeldTexts texts{{{"capacity", "Capacity"},
                     {"health_label", "HP"},
                     {"defenders_amount_label", "Defenders {0}/{1}"},
                     {"power_low_production", "Low power: {0}%"},
                     {"power_low_defense", "Weak power: {0}%"},
                     {"power_tool_tip", "Power {0}"},
                     {"resource_info", "{0} of {1}{2}/h"},
                     {"base_power_max", "Base power "},
                     {"speed_up_notice_txt_1", "Build x{0} for {1}"}}};
};

// Fractions are multiplied by 100 and rounded up, and the precision of the product decides the
// result. In double, 0.07 * 100 is 7.000000000000001 and would round up to 8; in single precision
// it is exactly 7.
TEST_F(BuildingInfoTest, RowValuesRoundFractionsUpAsWholePercents) {
    struct Case {
        const char* what;
        std::vector<double> doubles;
        std::vector<float> floats;
        int64_t cur;
    };
    const Case cases[] = {
        {"0.07 is 7 in single precision", {0.07}, {}, 7},
        {"a single 0.155 is 15.5", {}, {0.155F}, 16},
        {"a double 0.155", {0.155}, {}, 16},
        {"exact percents stay", {0.25}, {0.25F}, 25},
        {"beyond 64 bits saturates", {1e30}, {}, std::numeric_limits<int64_t>::max()},
    };
    // Level 1 reads the first entry, because levels count from 1 and the lists from 0.
    for (const Case& c : cases) {
        BuildingAttrData row;
        if (!c.doubles.empty()) {
            row.FillAttrData(c.doubles, 1);
        } else {
            row.FillAttrData(c.floats, 1);
        }
        EXPECT_EQ(row.CurValue, c.cur) << c.what;
    }
    BuildingAttrData row;
    // Level 3 of a three-entry list reads index 2, which is 30. There is no index 3, so the next
    // value stays at the last entry instead of reading past the end. The untouched AttrType of a
    // fresh row is expected to be HP.
    row.FillAttrData(std::vector<int64_t>{10, 20, 30}, 3);
    EXPECT_EQ((Values{row.AttrType, row.CurValue, row.NextValue, row.MaxValue}), (Values{A::HP, 30, 30, 30}))
        << "at the top level all three are the last entry";
    // Refilling the same row replaces what the earlier fill left: at level 1 the next value is
    // index 1, which is 20.
    row.FillAttrData(std::vector<int64_t>{10, 20, 30}, 1);
    EXPECT_EQ(row.NextValue, 20);
}

TEST_F(BuildingInfoTest, BarsAndTitles) {
    BuildingAttrData row;
    row.CurValue = 5;
    row.NextValue = 8;
    // MaxValue is still 0 here, so this pins the guard against dividing by it.
    EXPECT_EQ(row.CurPercent(), 0.0F) << "no top value: empty bars";
    row.MaxValue = 10;
    // The bars are shares of the top value: 5 of 10 and 8 of 10.
    EXPECT_FLOAT_EQ(row.CurPercent(), 0.5F);
    EXPECT_FLOAT_EQ(row.NextPercent(), 0.8F);
    row.AttrType = A::Capacity;
    EXPECT_EQ(row.Title(), "Capacity");
    BuildingAttrData odd;
    // A value cast from outside the enum must not index past the labels. Both ends are covered, 24
    // here and -1 below, and both fall back to the hit-point label.
    odd.AttrType = static_cast<A>(24);
    EXPECT_EQ(odd.Title(), "HP") << "out of range reads the hit-point label";
    EXPECT_STREQ(BuildingAttrData::TitleKey(A::SlgJJMNumber), "build_text_11");
    EXPECT_STREQ(BuildingAttrData::TitleKey(static_cast<A>(-1)), "health_label");
}

// Each type has an ordered run of slots, and the list stops at the first slot without a value.
// Later slots are not shown even when their tables are filled, so the slot order is part of the
// behaviour under test.
TEST_F(BuildingInfoTest, SlotsEndAtTheFirstThatYieldsNoRow) {
    auto station = Row(BT::BUILDING_POWER_STATION);
    station->produce = {100, 200};
    BuildingData noHp(1, station, Record(1, 1));
    EXPECT_TRUE(noHp.GetAttrDatas().empty()) << "no hit points: not even the power row";
    // A copy is taken because `noHp` shares the first row; adding hit points to that one would
    // change the building already checked.
    auto withHp = std::make_shared<JCBuildingData>(*station);  // the same row with hit points
    withHp->hp = {500, 600};
    BuildingData power(1, withHp, Record(1, 1));
    // The power output was there all along and appears only now that the hit-point slot before it
    // yields a row.
    EXPECT_EQ(Rows(power), (std::vector<Values>{{A::HP, 500, 600, 600}, {A::ProducePower, 100, 200, 200}}));

    // With the soldiers closed the radio tower stops after its second slot.
    auto radio = Row(BT::BUILDING_RADIO_TOWER);
    radio->hp = {50};
    radio->storage = {4, 6};
    // The first number of each args entry is a key and the rest are values by level: key 9 gives 1
    // at level 1 and 2 at level 2.
    radio->args = {{9, 1, 2}, {10, 3, 4}};
    BuildingData tower(2, radio, Record(2, 1));
    EXPECT_EQ(Rows(tower), (std::vector<Values>{{A::YJ, 4, 6, 6}, {A::HP, 50, 50, 50}}));

    auto other = Row(BT::BUILDING_WALL);
    other->hp = {9, 10};
    // A wall has no capacity slot, so this filled table must leave no trace in the rows.
    other->capacity = {1};
    BuildingData wall(3, other, Record(3, 2));
    // The record is at level 2, the last entry of {9, 10}, so current, next and top are all 10.
    EXPECT_EQ(Rows(wall), (std::vector<Values>{{A::HP, 10, 10, 10}}));
    EXPECT_EQ(&wall.GetAttrDatas(), &wall.GetAttrDatas()) << "one list, refilled";
}

TEST_F(BuildingInfoTest, RowSourcesByType) {
    auto uranium = Row(BT::BUILDING_URANIUM_STORE);
    uranium->capacity = {100, 200};
    // Entries are found by key, not by position, so they are listed out of order. Key 2 has no
    // values, so its slot ends the list, and the hit points set below never show.
    uranium->args = {{8, 10, 20}, {1, 5, 6, 7}, {2}};  // the lithium-protect table has no value
    uranium->hp = {30};
    BuildingData store(1, uranium, Record(1, 1));
    // The protect row comes from {1, 5, 6, 7}: with the key dropped, level 1 gives 5, the next
    // level 6 and the top 7, three different numbers that tell the columns apart.
    EXPECT_EQ(Rows(store),
              (std::vector<Values>{{A::UCapacity, 100, 200, 200}, {A::LCapacity, 10, 20, 20}, {A::UProtect, 5, 6, 7}}));

    auto prism = Row(BT::BUILDING_PRISM_TOWER);
    // Damage and range come from one stats entry per level but land in separate slots, with the
    // hit points between them.
    prism->stats = {{.damage = 10, .range = 3}, {.damage = 20, .range = 4}};
    prism->hp = {70};
    BuildingData tower(2, prism, Record(2, 1));
    EXPECT_EQ(Rows(tower),
              (std::vector<Values>{{A::Damage, 10, 20, 20}, {A::HP, 70, 70, 70}, {A::AttackRange, 3, 4, 4}}));

    auto base = Row(BT::BUILDING_HERO_BASE);
    base->viewRange = {12};
    base->hp = {80};
    // These are single-precision fractions, shown as percents rounded up: 0.155 becomes 15.5 and
    // then 16, and 0.2 becomes 20.
    base->addValue = {0.155F, 0.2F};
    BuildingData heroBase(3, base, Record(3, 1));
    EXPECT_EQ(Rows(heroBase),
              (std::vector<Values>{{A::WarmRange, 12, 12, 12}, {A::HP, 80, 80, 80}, {A::HeroDefense, 16, 20, 20}}));

    auto altar = Row(BT::BUILDING_HERO_ALTAR);
    altar->hp = {60};
    // This table holds doubles, yet 0.07 must still show as 7 and not 8, so the row goes through
    // the same single-precision rounding.
    altar->heroResume = {0.07, 0.1};
    BuildingData heroAltar(4, altar, Record(4, 1));
    EXPECT_EQ(Rows(heroAltar), (std::vector<Values>{{A::HP, 60, 60, 60}, {A::DecHeroRevive, 7, 10, 10}}));
}

// The soldier slots open when the base centre reaches the level given by `slgSlodierProduce`, here
// 5. The test starts one level below, then raises the centre and asks the same two buildings
// again.
TEST_F(BuildingInfoTest, SoldierRowsShowOnceTheSoldiersOpenAndReadTheirKeyedTables) {
    // The config row has to be loaded before the login below, because the manager builds the
    // centre from the record's type, 14, through this table.
    AddRows<JCBuilding>("building.json", R"({"building": {"14": {"id": 14, "model": 14, "costs": [{}]}}})");
    AddRows<JCNormal>("normal.json", R"({"normal": {"slgSlodierProduce": 5}})");
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    auto centre = Record(1, 4);
    centre->type = 14;
    player->building[1] = centre;
    BuildingMgr::Instance()->InitByLogin(login);
    // This is an assertion that stops the test, since the centre is dereferenced further down.
    ASSERT_NE(BuildingMgr::Instance()->BaseCenter(), nullptr);

    auto radio = Row(BT::BUILDING_RADIO_TOWER);
    radio->hp = {50};
    radio->storage = {4, 6};
    radio->args = {{9, 1, 2}, {10, 3, 4}};
    BuildingData tower(2, radio, Record(2, 1));
    auto tank = Row(BT::BUILDING_TANK_FACTORY);
    tank->hp = {40};
    tank->speedRate = {0.1, 0.2};
    // All three unit kinds have values, so a wrong key would show: key 5 gives 2 and 3, while key
    // 4 would give 7 and 8, and key 6 would give 9 and 9.
    tank->args = {{4, 7, 8}, {5, 2, 3}, {6, 9, 9}};  // soldiers, tanks, planes
    BuildingData factory(3, tank, Record(3, 1));
    EXPECT_EQ(Rows(tower).size(), 2U) << "closed below base-centre level 5";
    EXPECT_EQ(Rows(factory), (std::vector<Values>{{A::HP, 40, 40, 40}, {A::SaveProduceTime, 10, 20, 20}}));

    // Only the base centre changes. Neither building is touched, so its rows must notice a change
    // that reaches them through the manager.
    BuildingMgr::Instance()->BaseCenter()->SetLevel(5);
    EXPECT_EQ(Rows(tower),
              (std::vector<Values>{
                  {A::YJ, 4, 6, 6}, {A::HP, 50, 50, 50}, {A::SlgJJNumber, 1, 2, 2}, {A::SlgJJMNumber, 3, 4, 4}}));
    EXPECT_EQ(Rows(factory),
              (std::vector<Values>{{A::HP, 40, 40, 40}, {A::SaveProduceTime, 10, 20, 20}, {A::SlgUnitWing, 2, 3, 3}}))
        << "a tank factory reads key 5";
}

TEST_F(BuildingInfoTest, TheBunkerCountsItsDefendersWhateverItsPower) {
    AddRows<JCUnit>("unit.json", R"({"unit": {"300": {"id": 300, "model": 300}}})");
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    for (int64_t id : {41, 42, 43}) {
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = id;
        unit->type = 300;
        // The container is the id of the building that holds the unit. It matches the bunker's
        // record id, 7, and that match is what makes the count 3.
        unit->container = 7;
        player->units[id] = unit;
    }
    UnitMgr::Instance()->InitByLogin(login);
    auto row = Row(BT::BUILDING_INFANTRY_BUNKER);
    row->capacity = {10};
    // The bunker draws power, yet no power line is expected: the defenders line takes its place.
    row->costPower = {5};
    BuildingData bunker(7, row, Record(7, 1));
    EXPECT_EQ(bunker.GetDesContent(), "Defenders 3/10");
}

TEST_F(BuildingInfoTest, ThePowerLineAndTheResourceBlock) {
    auto metalRow = Row(BT::BUILDING_METAL_FACTORY);
    metalRow->capacity = {1000};
    metalRow->produce = {100};
    // With 100 produced per cycle of 3600 seconds, the hourly rate equals the amount per cycle,
    // which gives "100/h" below.
    metalRow->cycleTime = {3600};
    metalRow->costPower = {4};
    auto record = Record(1, 1);
    record->store = 250;
    BuildingData metal(1, metalRow, record);
    // The base draws 6 and has no power station: the supply covers nothing.
    AddRows<JCBuilding>("building.json",
                        R"({"building": {"20": {"id": 20, "model": 20, "costPower": [6], "costs": [{}]}}})");
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    auto drawing = Record(9, 1);
    drawing->type = 20;
    player->building[9] = drawing;
    BuildingMgr::Instance()->InitByLogin(login);
    // The total is 6 and not 10: the metal factory above draws 4, but it was built directly and is
    // not among the manager's buildings.
    ASSERT_EQ(BuildingMgr::Instance()->GetCostTotalPower(), 6);
    // The texts below need the low-power state, so the test stops here if the supply counts as
    // sufficient.
    ASSERT_LE(BuildingMgr::Instance()->GetPowerPercentage(), 99);
    // The power line comes first, then the store against the capacity, then the rate. With nothing
    // supplied the line reads 50%, not 0%.
    EXPECT_EQ(metal.GetDesContent(), "Low power: 50%\n250 of 1000\n100/h");

    auto platformRow = Row(BT::BUILDING_DEFENCE_PLATFORM);
    platformRow->costPower = {3};
    BuildingData platform(2, platformRow, Record(2, 1));
    // The shortage is the same, but a defence building takes the "power_low_defense" text instead
    // of the production one.
    EXPECT_EQ(platform.GetDesContent(), "Weak power: 50%");

    auto bunkerRow = Row(BT::BUILDING_MISSILE);
    bunkerRow->costPower = {6};
    BuildingData missile(3, bunkerRow, Record(3, 1));
    // The missile building shows a pair of numbers rather than a percentage, even though power is
    // just as short.
    EXPECT_EQ(missile.GetDesContent(), "Power 6/6");
    EXPECT_EQ(BuildingData(4, Row(BT::BUILDING_WALL), Record(4, 1)).GetDesContent(), "") << "no power drawn";

    BuildingData station(5, Row(BT::BUILDING_POWER_STATION), Record(5, 1));
    EXPECT_EQ(station.GetDesContent(), "Base power 6/0") << "drawn / given";
}

TEST_F(BuildingInfoTest, BuffLinesOnlyForWorkingBuffs) {
    /// A building whose upgrade runs.
    class Upgrading final : public BuildingData {
    public:
        // The base is built directly, with no running upgrade in its record; the override below is
        // what makes it count as upgrading.
        Upgrading() : BuildingData(1, Row(BT::BUILDING_WALL), Record(1, 1)) {}
        int32_t GetUpgradeRemainTime() override { return 100; }
    };
    Upgrading building;
    // The building is already upgrading here, so the empty text comes from the missing buff alone.
    // The `idle` building below checks the opposite: a working buff but no upgrade.
    EXPECT_EQ(building.GetMapBuffDescribe(), "") << "no buff";
    // Two kinds run at once, type 5 and type 1, and the description must give a line for type 1
    // only.
    Buffs(R"("1":{"id":1,"buff_type":5,"buff_args":[1,1]},"2":{"id":2,"buff_type":1,"buff_args":[2,3]})", {1, 2});
    EXPECT_EQ(building.MultipleBuffDesc(MapBuffType::Type4), "") << "no buff of the kind";
    // GetValidBuff is dereferenced below, so the test must stop here if the buff is not working.
    ASSERT_TRUE(MapBuffMgr::Instance()->IsBuffWorking(MapBuffType::Type1, MapBuffArgsType::TimeGoesMultiple));
    // The multiple and the remaining time are read from the manager, so the expected line checks
    // the wording and the layout, not the buff arithmetic.
    const int32_t multiple = MapBuffMgr::Instance()->BuildTimeGoes();
    const std::string line =
        "\n<color=#F6BF5E>Build x" + std::to_string(multiple) + " for " +
        Utility::ToDHM(
            MapBuffMgr::Instance()->GetValidBuff(MapBuffType::Type1, MapBuffArgsType::TimeGoesMultiple)->RemainTime()) +
        "</color> ";
    EXPECT_EQ(building.GetMapBuffDescribe(), line);
    BuildingData idle(2, Row(BT::BUILDING_WALL), Record(2, 1));
    EXPECT_EQ(idle.GetMapBuffDescribe(), "") << "not upgrading";
    EXPECT_EQ(BuildingData::GetColor("x"), "<color=#F6BF5E>x</color> ");
    // It starts at 0 so that the 1 checked below proves the call wrote it: without a buff the
    // multiple is the neutral factor 1, not 0.
    int32_t other = 0;
    EXPECT_EQ(BuildingData::MultipleBuffDescByType(MapBuffType::Type9, other), "");
    EXPECT_EQ(other, 1);
}

// The rows are kept between asks: whatever they are made from changes between two asks, through
// the managers or the clock, and must show in the second.
TEST_F(BuildingInfoTest, EveryChangeBetweenTwoAsksShows) {
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<CJsonPlayer>();
    AddRows<JCBuilding>("building.json", R"({"building": {"14": {"id": 14, "model": 14, "costs": [{}]}}})");
    AddRows<JCNormal>("normal.json", R"({"normal": {"slgSlodierProduce": 5}})");
    // Buff 1 acts on metal production and buff 2 on power output. In the expected rows below, each
    // doubles its value.
    AddRows<JCNonCombatBuff>("non_combat_buff.json", R"({"non_combat_buff": {
        "1": {"id": 1, "buff_type": 14, "buff_args": [1, 10000]},
        "2": {"id": 2, "buff_type": 16, "buff_args": [1, 10000]}}})");
    // The start is fixed and the end is the caller's choice, so one helper makes both running and
    // already ended records.
    const auto buff = [](int32_t id, int64_t expire) {
        auto r = std::make_shared<CJsonMapBuff>();
        r->id = id;
        r->start = kNow - 10;
        r->expire = expire;
        return r;
    };
    // Each buff case logs in with its own set, so its starting point does not depend on what the
    // case before pushed or deleted.
    const auto loginBuffs = [&](std::vector<int32_t> ids) {
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        for (int32_t id : ids) {
            login->data->player->buffs[id] = buff(id, kNow + 3600);
        }
        MapBuffMgr::Instance()->InitByLogin(login);
    };
    // Delivers a change as an event, the way it arrives during play, instead of through a login.
    // Whichever of the two lists is not used stays null.
    const auto pushBuff = [](std::shared_ptr<CJsonMapBuff> update, std::optional<int32_t> deleted) {
        CEvent::UpdateMapBuff e;
        if (update) {
            e.updateBuffs = std::make_shared<eng::OrderedMap<int32_t, std::shared_ptr<CJsonMapBuff>>>();
            (*e.updateBuffs)[update->id] = update;
        }
        if (deleted) {
            e.deleteBuff = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{*deleted});
        }
        CEventManager::FireEvent(EventSender(nullptr), e);
    };
    const auto centre = [](int32_t level) {
        auto r = Record(1, level);
        r->type = 14;
        return r;
    };
    // The manager is cleared first so that no centre from the case before remains; passing no
    // level then gives a base without a centre.
    const auto loginCentre = [&](std::optional<int32_t> level) {
        BuildingMgr::Instance()->Clear();
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        if (level) {
            login->data->player->building[1] = centre(*level);
        }
        BuildingMgr::Instance()->InitByLogin(login);
    };
    // The deletion goes by record id. The centre always has id 1, while the building under test
    // has id 7, so these events change the centre and not the building being asked.
    const auto pushBuilding = [](std::shared_ptr<CJsonBuilding> update, std::optional<int64_t> deleted) {
        CEvent::UpdateBuildings e;
        if (update) {
            e.updateBuildings = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>();
            (*e.updateBuildings)[update->id] = update;
        }
        if (deleted) {
            e.deletBuildings = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{*deleted});
        }
        CEventManager::FireEvent(EventSender(nullptr), e);
    };

    auto metal = Row(BT::BUILDING_METAL_FACTORY);
    metal->capacity = {1000, 2000};
    metal->hp = {10, 20};
    metal->produce = {100, 200};
    // Cycles of 3600 seconds at both levels keep the hourly speed equal to `produce`, so a doubled
    // speed can only come from the buff.
    metal->cycleTime = {3600, 3600};
    auto power = Row(BT::BUILDING_POWER_STATION);
    power->hp = {10};
    power->produce = {50, 60};
    auto radio = Row(BT::BUILDING_RADIO_TOWER);
    radio->hp = {50};
    radio->storage = {4, 6};
    radio->args = {{9, 1, 2}, {10, 3, 4}};
    auto wall = Row(BT::BUILDING_WALL);
    wall->hp = {9, 10};

    using V = std::vector<Values>;
    const V metalPlain = {{A::Capacity, 1000, 2000, 2000}, {A::HP, 10, 20, 20}, {A::ProduceSpeed, 100, 200, 200}};
    // Only the speed is raised; capacity and hit points must stay as in `metalPlain`.
    const V metalRaised = {{A::Capacity, 1000, 2000, 2000}, {A::HP, 10, 20, 20}, {A::ProduceSpeed, 200, 400, 400}};
    const V powerPlain = {{A::HP, 10, 10, 10}, {A::ProducePower, 50, 60, 60}};
    const V powerRaised = {{A::HP, 10, 10, 10}, {A::ProducePower, 100, 120, 120}};
    const V radioClosed = {{A::YJ, 4, 6, 6}, {A::HP, 50, 50, 50}};
    const V radioOpen = {{A::YJ, 4, 6, 6}, {A::HP, 50, 50, 50}, {A::SlgJJNumber, 1, 2, 2}, {A::SlgJJMNumber, 3, 4, 4}};
    // `state` runs before the building exists, and `change` runs between two asks. The config rows
    // are shared by several cases, so a change goes through the building, the managers or the
    // clock and never into `row`.
    struct Case {
        const char* what;
        std::shared_ptr<JCBuildingData> row;
        std::function<void()> state;  // the managers and the clock before the first ask
        std::function<void(BuildingData&)> change;
        V before, after;
    };
    // The buff cases also fix the edges of the window. A buff counts as running at exactly its
    // start, kNow - 10, and as ended at exactly its expiry, kNow + 3600.
    const Case cases[] = {
        {"the level set",
         wall,
         [] {},
         [](BuildingData& b) { b.SetLevel(2); },
         {{A::HP, 9, 10, 10}},
         {{A::HP, 10, 10, 10}}},
        {"a new record at another level",
         wall,
         [] {},
         [](BuildingData& b) { b.SetServerData(Record(7, 2), false); },
         {{A::HP, 9, 10, 10}},
         {{A::HP, 10, 10, 10}}},
        {"the level set, with the buttons asked at it",
         wall,
         [] {},
         [](BuildingData& b) {
             // The buttons are asked at level 2 before the rows are. That ask must not make the
             // rows kept from level 1 pass for current ones.
             b.SetLevel(2);
             (void)b.GetBuildingFunTypes(false);
         },
         {{A::HP, 9, 10, 10}},
         {{A::HP, 10, 10, 10}}},
        {"a new record at the same level",
         wall,
         [] {},
         [](BuildingData& b) { b.SetServerData(Record(7, 1), false); },
         {{A::HP, 9, 10, 10}},
         {{A::HP, 9, 10, 10}}},
        {"the level written in place into a new record asked once",
         wall,
         [] {},
         [](BuildingData& b) {
             // The ask in between makes rows for the new record at level 1. The level is then
             // written straight into the record without SetLevel, so nothing announces the change,
             // and the rows must still follow it.
             b.SetServerData(Record(7, 1), false);
             EXPECT_EQ(Rows(b), (V{{A::HP, 9, 10, 10}}));
             b.ServerData()->level = 2;
         },
         {{A::HP, 9, 10, 10}},
         {{A::HP, 10, 10, 10}}},
        {"a metal buff pushed", metal, [&] { loginBuffs({}); },
         [&](BuildingData&) { pushBuff(buff(1, kNow + 3600), std::nullopt); }, metalPlain, metalRaised},
        {"the metal buff deleted", metal, [&] { loginBuffs({1}); }, [&](BuildingData&) { pushBuff(nullptr, 1); },
         metalRaised, metalPlain},
        {"the metal buff's record replaced by an ended one", metal, [&] { loginBuffs({1}); },
         [&](BuildingData&) { pushBuff(buff(1, kNow - 1), std::nullopt); }, metalRaised, metalPlain},
        {"the metal buff ends with the clock", metal, [&] { loginBuffs({1}); },
         [](BuildingData&) { Utility::SetServerTime(kNow + 3600); }, metalRaised, metalPlain},
        {"the clock set back before the metal buff", metal, [&] { loginBuffs({1}); },
         [](BuildingData&) { Utility::SetServerTime(kNow - 11); }, metalRaised, metalPlain},
        {"the clock reaches a buff's start", metal,
         [&] {
             // The login happens at kNow, and the clock then steps back to one second before the
             // buff's start, so the first ask finds it logged in but not yet running.
             loginBuffs({1});
             Utility::SetServerTime(kNow - 11);
         },
         [](BuildingData&) { Utility::SetServerTime(kNow - 10); }, metalPlain, metalRaised},
        {"a power buff pushed", power, [&] { loginBuffs({}); },
         [&](BuildingData&) { pushBuff(buff(2, kNow + 3600), std::nullopt); }, powerPlain, powerRaised},
        {"the base centre reaches the soldier level", radio, [&] { loginCentre(4); },
         [](BuildingData&) { BuildingMgr::Instance()->BaseCenter()->SetLevel(5); }, radioClosed, radioOpen},
        {"a base-centre record at the soldier level pushed", radio, [&] { loginCentre(4); },
         [&](BuildingData&) { pushBuilding(centre(5), std::nullopt); }, radioClosed, radioOpen},
        {"a base centre pushed", radio, [&] { loginCentre(std::nullopt); },
         [&](BuildingData&) { pushBuilding(centre(5), std::nullopt); }, radioClosed, radioOpen},
        {"the base centre deleted", radio, [&] { loginCentre(5); }, [&](BuildingData&) { pushBuilding(nullptr, 1); },
         radioOpen, radioClosed},
        {"a logout", radio, [&] { loginCentre(5); },
         [](BuildingData&) { CEventManager::FireEvent(EventSender(nullptr), CEvent::LogoutEvent()); }, radioOpen,
         radioClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases move the clock, so it is put back before each one; `state` may then move it
        // again.
        Utility::SetServerTime(kNow);
        c.state();
        BuildingData building(7, c.row, Record(7, 1));
        EXPECT_EQ(Rows(building), c.before);
        // The second ask has nothing new to pick up, so it checks that kept rows come back
        // unaltered.
        EXPECT_EQ(Rows(building), c.before) << "asked again unchanged";
        c.change(building);
        EXPECT_EQ(Rows(building), c.after);
    }
}

// The soldier switch is a config table: rows made before it is there are made again once it is.
TEST_F(BuildingInfoTest, RowsMadeBeforeTheSoldierSwitchLoadsShowItOnceItIs) {
    // The centre is at level 5 from the start, so the missing `normal` table is the only thing
    // that keeps the soldier slots closed.
    AddRows<JCBuilding>("building.json", R"({"building": {"14": {"id": 14, "model": 14, "costs": [{}]}}})");
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    auto centre = Record(1, 5);
    centre->type = 14;
    player->building[1] = centre;
    BuildingMgr::Instance()->InitByLogin(login);
    auto radio = Row(BT::BUILDING_RADIO_TOWER);
    radio->hp = {50};
    radio->args = {{9, 1, 2}, {10, 3, 4}};
    radio->storage = {4};
    BuildingData tower(2, radio, Record(2, 1));
    EXPECT_EQ(Rows(tower).size(), 2U) << "no switch: closed";
    // Nothing but this load happens between the two asks: no building, buff or clock changes, so
    // the rows must be tied to the config tables as well.
    AddRows<JCNormal>("normal.json", R"({"normal": {"slgSlodierProduce": 5}})");
    EXPECT_EQ(Rows(tower).size(), 4U);
}

// The inline test of kept rows holds the revisions count in fewer bits than the count has: rows
// made at one count are not taken for rows made at a count alike in those bits, and once the count
// has outgrown them the rows are still made again for each change and kept between changes. The
// count is the process's and only grows: a later run in the same process (--gtest_repeat) starts
// past those bits, where the same rows must come out.
TEST_F(BuildingInfoTest, KeptRowsFollowTheirSourcesWhateverTheRevisionsCount) {
    AddRows<JCBuilding>("building.json", R"({"building": {"14": {"id": 14, "model": 14, "costs": [{}]}}})");
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    auto centre = Record(1, 5);
    centre->type = 14;
    player->building[1] = centre;
    BuildingMgr::Instance()->InitByLogin(login);
    auto radio = Row(BT::BUILDING_RADIO_TOWER);
    radio->hp = {50};
    radio->args = {{9, 1, 2}, {10, 3, 4}};
    radio->storage = {4};
    BuildingData tower(2, radio, Record(2, 1));
    EXPECT_EQ(Rows(tower).size(), 2U) << "no soldier switch: closed";
    // Read right after the ask, so this is the count that the rows just made belong to.
    const uint64_t made = AnyRevision::Current();
    AddRows<JCNormal>("normal.json", R"({"normal": {"slgSlodierProduce": 5}})");
    // The count's low 24 bits read as when the rows were made, though the switch came in between.
    while (AnyRevision::Current() < made + (uint64_t{1} << 24)) {
        HomeBaseRevision::Bump();
    }
    // An overshoot would leave the low 24 bits different, and the ask below would then no longer
    // test the collision.
    ASSERT_EQ(AnyRevision::Current(), made + (uint64_t{1} << 24));
    // A comparison of the low bits alone would find the old two rows current; four rows show that
    // the table load was noticed.
    EXPECT_EQ(Rows(tower).size(), 4U);
    EXPECT_EQ(Rows(tower).size(), 4U) << "asked again unchanged";
    BuildingMgr::Instance()->Clear();  // the base centre gone: the soldiers close again
    EXPECT_EQ(Rows(tower).size(), 2U);
}

// A kept row holds no label: the copy that asks reads it, so a new language shows.
TEST_F(BuildingInfoTest, KeptRowsReadTheirLabelsAgain) {
    auto row = Row(BT::BUILDING_PRISM_TOWER);
    row->stats = {{.damage = 5, .range = 2}};
    BuildingData tower(1, row, Record(1, 1));
    // The key is taken from the code under test, so the text added later is the one the damage row
    // looks up.
    const std::string key = BuildingAttrData::TitleKey(A::Damage);
    // The row is copied by value, so asking this copy for its title cannot leave a label in the
    // row the building keeps.
    BuildingAttrData first = tower.GetAttrDatas()[0];
    EXPECT_NE(first.Title(), "Damage") << "no text yet";
    HeldTexts later{{{key, "Damage"}}};
    // Nothing the row's values come from has changed since the first ask; only the text is new,
    // and the label must follow it.
    BuildingAttrData again = tower.GetAttrDatas()[0];
    EXPECT_EQ(again.Title(), "Damage");
}

}  // namespace
}  // namespace wendle::test
