// The per-building values: production, storage fill, power made and used, mine fields, warning
// ranges, the bunker's units, the rally point and the hero altar's revival bonus.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/ports/HeroQueries.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;
// The times in the records are set relative to this moment, so "ten seconds ago" is kNow - 10.
constexpr int64_t kNow = 1767600000;

// Builds the smallest row a building needs, with the type used as both id and model. The tests
// keep the pointer and change the row after the BuildingData is made; the building shares the row,
// so its next answer follows the change.
std::shared_ptr<JCBuildingData> Row(BT model) {
    auto row = std::make_shared<JCBuildingData>();
    row->id = static_cast<int32_t>(model);
    row->model = static_cast<int32_t>(model);
    row->costs.push_back(JCBuildingCost{});
    return row;
}

// Leaves type unset, which is enough where the row is handed over directly. Records that pass
// through the login must set it.
std::shared_ptr<CJsonBuilding> Record(int64_t id, int32_t level) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = id;
    r->level = level;
    return r;
}

// Knows one hero, 77, who is in building 5 and sees 10 far; the hero base in the range test has id
// 5 to match.
class FakeHeroes final : public HeroQueries {
public:
    std::optional<int64_t> GetHeroInBuilding(int64_t buildingId) override {
        // The optional is spelled out because a plain 77 and std::nullopt have no common type in a
        // conditional expression.
        return buildingId == 5 ? std::optional<int64_t>(77) : std::nullopt;
    }
    int32_t GetHeroViewRange(int64_t heroId) override { return heroId == 77 ? 10 : 0; }
};

class BuildingValuesTest : public ::testing::Test {
protected:
    // The server time is static and shared, so it is set again before each test.
    void SetUp() override { Utility::SetServerTime(kNow); }
    eng::test::EngineHarness h;
};

TEST_F(BuildingValuesTest, ProductionAndStorageFill) {
    auto metal = Row(BT::BUILDING_METAL_FACTORY);
    // These lists hold one entry per level, with level 1 at index 0.
    metal->produce = {100};
    metal->cycleTime = {7};
    metal->capacity = {100};
    auto rec = Record(1, 1);
    rec->store = 57;
    BuildingData factory(1, metal, rec);
    // In whole numbers 3600 / 7 is 514, times 100 is 51400. Multiplying first would give 51428.
    EXPECT_EQ(factory.GetProductivity(), 51400) << "(3600 / 7) x 100, the division first";
    EXPECT_FLOAT_EQ(factory.GetResourceCurCapacityPercent(), 0.57F);
    metal->capacity = {300};
    rec->store = 1;
    // 1 of 300 is a third of a percent, which is cut to 0 percent.
    EXPECT_FLOAT_EQ(factory.GetResourceCurCapacityPercent(), 0.0F) << "whole percent steps";
    metal->cycleTime.clear();
    EXPECT_EQ(factory.GetProductivity(), 0) << "no cycle, no production, no error";
    EXPECT_EQ(factory.ResBuildingTipType(), UITipType::collectMetal_000);
    // Built with a null record: the tip type comes from the row alone.
    EXPECT_EQ(BuildingData(2, Row(BT::BUILDING_WALL), nullptr).ResBuildingTipType(), UITipType::recycle_000);

    BuildingData store(3, Row(BT::BUILDING_METAL_STORE), Record(3, 1));
    EXPECT_EQ(store.GetResourceCurCapacityPercent(), 0.0F) << "not a resource building";
}

TEST_F(BuildingValuesTest, PowerMadeAndUsed) {
    auto station = Row(BT::BUILDING_POWER_STATION);
    station->produce = {333};
    station->repairTime = {100};
    auto rec = Record(1, 1);
    BuildingData power(1, station, rec);
    EXPECT_EQ(power.GetProducePower(), 333);
    // A production start in the past marks the station as overloaded. 333 x 150 / 100 is 499.5,
    // and the half is dropped.
    rec->start_produce_time = kNow - 10;
    EXPECT_EQ(power.GetProducePower(), 499) << "overloaded: 333 x 150 / 100";
    // The overload is still set here, so the 0 shows that a repair overrides it. Ten of its 100
    // seconds have passed.
    rec->start_repaire_time = kNow - 10;
    EXPECT_EQ(power.GetProducePower(), 0) << "repairing";

    auto platform = Row(BT::BUILDING_DEFENCE_PLATFORM);
    platform->costPower = {5, 8};
    platform->costs = {JCBuildingCost{}, JCBuildingCost{}};
    // Both entries get 600 s, so an upgrade begun ten seconds ago is still running whichever of
    // them is read.
    platform->costs[0].time = 600;
    platform->costs[1].time = 600;
    auto built = Record(2, 0);
    built->begin_upgrade = kNow - 10;
    built->realBeginUpgrade = kNow - 10;
    BuildingData building(2, platform, built);
    EXPECT_EQ(building.GetPowerUsage(), 0) << "under construction";
    EXPECT_EQ(building.GetPowerUsageInBattle(), 0) << "below level 1";
    // Clearing begin_upgrade alone ends the construction, even though realBeginUpgrade keeps its
    // old value.
    built->begin_upgrade = 0;
    EXPECT_EQ(building.GetPowerUsage(), 5) << "level 0 not being built reads the first entry";
    built->level = 2;
    // Level 2 reads index 1 of {5, 8}.
    EXPECT_EQ(building.GetPowerUsage(), 8);
    EXPECT_EQ(building.GetPowerUsageInBattle(), 8);
}

TEST_F(BuildingValuesTest, UnitPlacesAndHeroAltar) {
    auto center = Row(BT::BUILDING_BASE_CENTER);
    center->storage = {10, 20};
    center->storageAir = {1, 2};
    BuildingData base(1, center, Record(1, 1));
    // The argument is a level. 0 falls back to the building's own level 1, while 2 reads the
    // second entry even though the building has not reached it.
    EXPECT_EQ(base.GetGroundPeopleCnt(0), 10) << "below 1: the current level";
    EXPECT_EQ(base.GetGroundPeopleCnt(2), 20);
    EXPECT_EQ(base.GetAirPeopleCnt(5), 2) << "clamped to the last";

    struct Case {
        double table;
        double want;
    };
    // The bonus is rounded to two decimals with halves going to the even digit: 12.5 becomes 12
    // and 13.5 becomes 14. Rounding halves up would turn 0.125 into 0.13.
    for (const Case& c : {Case{0.125, 0.12}, Case{0.135, 0.14}, Case{0.3333, 0.33}}) {
        auto altarRow = Row(BT::BUILDING_HERO_ALTAR);
        altarRow->heroResume = {c.table};
        BuildingData altar(2, altarRow, Record(2, 1));
        EXPECT_DOUBLE_EQ(altar.GetHeroReliveBuff(), c.want) << c.table;
    }
    auto other = Row(BT::BUILDING_WALL);
    // The wall's row is given a bonus on purpose: the 0 must come from the building type, not from
    // an empty list.
    other->heroResume = {0.5};
    EXPECT_EQ(BuildingData(3, other, Record(3, 1)).GetHeroReliveBuff(), 0.0);
}

TEST_F(BuildingValuesTest, BunkerUnitsRallyPointAndRanges) {
    auto bunkerRow = Row(BT::BUILDING_INFANTRY_BUNKER);
    auto rec = Record(1, 1);
    // The value is 2147483653, too large for 32 bits. Cut to an int32_t it would turn negative and
    // sort to the front.
    const int64_t big = (int64_t{1} << 31) + 5;
    // Inserted out of order, so the ascending result cannot be the insertion order.
    rec->units.InsertOrAssign(big, true);
    rec->units.InsertOrAssign(9, true);
    rec->units.InsertOrAssign(-3, true);
    BuildingData bunker(1, bunkerRow, rec);
    EXPECT_EQ(bunker.Units(), (std::vector<int64_t>{-3, 9, big})) << "ascending, across 2^31";
    rec->rally_point_x = 250;
    rec->rally_point_y = 100;
    // Rally points are stored in hundredths, and y changes sign: 250 becomes 2.5 and 100 becomes
    // -1.0.
    EXPECT_FLOAT_EQ(bunker.RallyPoints().x, 2.5F);
    EXPECT_FLOAT_EQ(bunker.RallyPoints().y, -1.0F);
    const eng::Vector2 none = BuildingData(2, bunkerRow, nullptr).RallyPoints();
    // std::isinf is true for both signs, so the sign is tested separately. Without a record,
    // negative infinity means no rally point.
    EXPECT_TRUE(std::isinf(none.x) && none.x < 0);
    EXPECT_TRUE(std::isinf(none.y) && none.y < 0);

    auto heroRow = Row(BT::BUILDING_HERO_BASE);
    heroRow->viewRange = {20};
    BuildingData heroBase(5, heroRow, Record(5, 1));
    EXPECT_EQ(heroBase.ViewRange(), 0) << "no hero port: no hero";
    // Installed after the building was made, and the same object then answers 12. The port is
    // looked up on each call, not kept from construction.
    HeroQueries::Install(std::make_shared<FakeHeroes>());
    EXPECT_EQ(heroBase.ViewRange(), 12) << "(20 / 100 + 1) x 10";

    auto radio = Row(BT::BUILDING_RADIO_TOWER);
    radio->attackRange = {30, 40};
    // At level 2 the tower reads the second attack range.
    EXPECT_EQ(BuildingData(6, radio, Record(6, 2)).ViewRange(), 40);
    auto mine = Row(BT::BUILDING_MINE);
    JCBuildingStat stat;
    // A mine takes its range from its level's stats entry rather than from viewRange or
    // attackRange.
    stat.range = 3;
    mine->stats = {stat};
    EXPECT_EQ(BuildingData(7, mine, Record(7, 1)).ViewRange(), 3);
    EXPECT_EQ(BuildingData(8, Row(BT::BUILDING_WALL), Record(8, 1)).ViewRange(), 0);
}

TEST_F(BuildingValuesTest, MineFieldsOfTheFactory) {
    constexpr const char* kRows = R"({"building": {
        "5": {"id": 5, "model": 5, "capacity": [3], "costs": [{"time": 10}]},
        "24": {"id": 24, "model": 24, "costs": [{"time": 10}]}
    }})";
    // The rows must be in place before InitByLogin, which looks them up by the record's type and
    // skips a record without one.
    JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(kRows)));
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = std::make_shared<CJsonPlayer>();
    auto factoryRec = Record(1, 1);
    factoryRec->type = 5;
    login->data->player->building.InsertOrAssign(1, factoryRec);
    // Five mines, ids 10 to 14, of which 10 and 11 are filled and the other three are empty.
    for (int64_t id = 10; id < 15; ++id) {
        auto r = Record(id, 1);
        r->type = 24;
        r->is_filled = id < 12 ? 1 : 0;
        login->data->player->building.InsertOrAssign(id, r);
    }
    // The login reply is handed over directly, so no server is needed. The factory has to be in
    // the manager because it finds its mines among the buildings there.
    BuildingMgr::Instance()->InitByLogin(login);
    auto factory = BuildingMgr::Instance()->GetBuilding(1);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->GetOwnedMines().size(), 5u);
    EXPECT_EQ(factory->GetUnsetMineFieldCnt(), 0) << "3 fields and 5 mines: 0, not negative";
    // Only filled mines count here, 2 of the 5, while GetOwnedMines takes in the empty ones too.
    EXPECT_EQ(factory->GetTotalMineCnt(), 2);
    EXPECT_FALSE(factory->IsMineFieldFillCompleted());

    EventTap<CEvent::Prebuild> tap;
    // The event is fired inside this call. It asks for a building of type 24 with the factory as
    // parent, even though no field is left to set.
    factory->PresetMineField();
    ASSERT_EQ(tap.Size(), 1u);
    const CEvent::Prebuild e = tap.Of<CEvent::Prebuild>()[0];
    EXPECT_EQ(e.typeId, 24);
    EXPECT_EQ(e.parentId, 1);
    EXPECT_FALSE(e.continuous);
    EXPECT_EQ(e.preXY, eng::Vector2Int(0, 0));

    // Id 12 is the first of the mines that are not filled.
    auto mine = BuildingMgr::Instance()->GetBuilding(12);
    EXPECT_TRUE(mine->IsEmptyMineField());
    // ServerData gives the live record, so the change shows at once. The limit is inclusive: a
    // start 5 s ahead counts as begun and 6 s does not.
    mine->ServerData()->start_produce_time = kNow + 5;
    EXPECT_TRUE(mine->IsStartProduceMine()) << "up to 5 s early";
    mine->ServerData()->start_produce_time = kNow + 6;
    EXPECT_FALSE(mine->IsStartProduceMine());
}

}  // namespace
}  // namespace wendle::test
