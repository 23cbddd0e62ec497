// The battle map's power balance: the verdict and covered share, the low-power tips, and the
// event ignored outside fight mode.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/MapDataMgr.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingTip.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EngineHarness.h"
#include "TestMap.h"

namespace wendle::test {
namespace {

constexpr int32_t kMetalFactory = 1;
constexpr int32_t kPowerStation = 6;
constexpr int32_t kWall = 14;

// The fixture is its own event owner: handlers are registered under this, so the single call in
// TearDown drops those from SetUp and the one a test adds later.
class MapDataMgrTest : public ::testing::Test, public CEventOwner {
protected:
    void SetUp() override {
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        map = std::make_shared<TestMap>();
        ASSERT_NE(MapDataMgr::Instance(), nullptr) << "made on first use, as the battle map's build does";
        CEventManager::RegEventHandler<CEvent::PowerChangeInBattle>(
            this, [this](const EventSender&, const CEvent::PowerChangeInBattle& e) { notices.push_back(e); });
        CEventManager::RegEventHandler<CEvent::OpenBuildingTip>(
            this, [this](const EventSender&, const CEvent::OpenBuildingTip&) { ++tipsOpened; });
    }
    void TearDown() override { CEventManager::UnregEventHandler(this); }

    // A level-1 building of `model` producing or consuming the given power.
    std::shared_ptr<BaseMapBuildData> Add(int64_t id, int32_t model, int64_t produce, int32_t cost) {
        auto row = std::make_shared<JCBuildingData>();
        row->id = model;
        row->model = model;
        // A zero amount leaves the list empty, so that building has no entry for its level and
        // must count as nothing. The one entry that is written serves level 1.
        if (produce > 0) {
            row->produce = {produce};
        }
        if (cost > 0) {
            row->costPower = {cost};
        }
        auto record = std::make_shared<CJsonBuilding>();
        record->id = id;
        record->type = model;
        record->level = 1;
        auto build = std::make_shared<BaseMapBuildData>();
        build->Id = id;
        build->LocalConfigID = model;
        build->buildingData = std::make_shared<BuildingData>(id, row, record);
        // Assigning by id replaces an earlier record, which is how the tests change the power
        // station's output while the other buildings stay.
        map->MapBuildDic()[id] = build;
        return build;
    }
    // The event is handled through the root's current map and its fight mode, so Enter has to come
    // before Fire.
    void Enter(bool fight) { MapDefine::Instance()->EnterMap(map, map, fight, nullptr); }
    void Fire() { CEventManager::FireEvent(nullptr, CEvent::UpdatePowerInBattle{}); }

    eng::test::EngineHarness harness;
    std::shared_ptr<TestMap> map;
    std::vector<CEvent::PowerChangeInBattle> notices;
    int tipsOpened = 0;
};

TEST_F(MapDataMgrTest, TheCoveredShareIsRoundedUpAndFullOnlyWhenProductionCoversTheNeed) {
    struct Case {
        int64_t produce;
        int32_t cost;
        bool enough;
        float percent;
    };
    // The share is production times 100 over cost: 30 of 40 gives 75, 1 of 3 gives 33.3 and is
    // raised to 34, and 50 of 10 would be 500 but stops at 100. At 40 of 40 the power already
    // counts as enough.
    const Case cases[] = {
        {30, 40, false, 75}, {1, 3, false, 34}, {0, 10, false, 0}, {40, 40, true, 100}, {50, 10, true, 100}};
    for (const Case& c : cases) {
        // Map and manager carry over from case to case, so the old buildings and notices go first;
        // otherwise the notice count of 1 would fail from the second case on.
        map->MapBuildDic().clear();
        notices.clear();
        Add(1, kPowerStation, c.produce, 0);
        Add(2, kMetalFactory, 0, c.cost);
        Enter(true);
        Fire();
        ASSERT_EQ(notices.size(), 1u) << c.produce << "/" << c.cost;
        EXPECT_EQ(notices[0].enough, c.enough) << c.produce << "/" << c.cost;
        EXPECT_FLOAT_EQ(notices[0].percent, c.percent) << c.produce << "/" << c.cost;
        EXPECT_EQ(MapDataMgr::Instance()->IsPowerEnough(false), c.enough);
        EXPECT_EQ(MapDataMgr::Instance()->ProducePower(), c.produce);
        EXPECT_EQ(MapDataMgr::Instance()->CostPower(), c.cost);
    }
}

TEST_F(MapDataMgrTest, ShortPowerTipsTheFactoriesAndEnoughClosesOnlyLowPowerTips) {
    // 10 against 40 is short. The wall neither produces nor consumes and must stay without a tip.
    Add(1, kPowerStation, 10, 0);
    auto factory = Add(2, kMetalFactory, 0, 40);
    auto wall = Add(3, kWall, 0, 0);
    Enter(true);
    Fire();
    EXPECT_EQ(tipsOpened, 1) << "the factory only";
    EXPECT_EQ(factory->CurTipType(), UITipType::icon_low_power_000);
    EXPECT_EQ(wall->CurTipType(), UITipType::none);

    // Each factory carries a tip; only the low-power one closes once the power is enough.
    auto other = Add(4, kMetalFactory, 0, 0);
    int closes = 0;
    CEventManager::RegEventHandler<CEvent::CloseMapSceneChildUI>(
        this, [&](const EventSender&, const CEvent::CloseMapSceneChildUI&) { ++closes; });
    auto* lowTip = eng::SceneObject::Create("tip")->AddComponent<BuildingTip>();
    lowTip->TipType = UITipType::icon_low_power_000;
    lowTip->Initialize(factory.get());
    auto* fullTip = eng::SceneObject::Create("tip2")->AddComponent<BuildingTip>();
    fullTip->TipType = UITipType::storeHouse_full_000;
    fullTip->Initialize(other.get());
    // Replacing station 1 raises production to 100 against a need of 40, so this event takes the
    // branch that closes tips.
    Add(1, kPowerStation, 100, 0);
    Fire();
    EXPECT_EQ(closes, 1) << "the store-full tip stays";
    ASSERT_FALSE(notices.empty());
    EXPECT_TRUE(notices.back().enough);
    // The widgets go before their records, as the map closes them when it ends.
    lowTip->UnInitialize();
    fullTip->UnInitialize();
}

TEST_F(MapDataMgrTest, OutsideFightModeTheEventChangesNothingAndAnEmptyMapKeepsTheVerdict) {
    Add(1, kPowerStation, 50, 0);
    Add(2, kMetalFactory, 0, 10);
    Enter(true);
    Fire();
    ASSERT_TRUE(MapDataMgr::Instance()->IsPowerEnough(false));
    notices.clear();

    // With the station at 0 against a need of 10 a fresh count would turn the verdict to false, so
    // the unchanged verdict and the old 50 show that the event was ignored.
    Add(1, kPowerStation, 0, 0);
    Enter(false);  // the own base
    Fire();
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(MapDataMgr::Instance()->IsPowerEnough(false));
    EXPECT_EQ(MapDataMgr::Instance()->ProducePower(), 50);

    map->MapBuildDic().clear();
    // Starting at -1 shows that CountPower writes both outputs even when it returns false for an
    // empty map.
    int32_t produce = -1;
    int32_t cost = -1;
    EXPECT_FALSE(MapDataMgr::Instance()->CountPower(produce, cost));
    EXPECT_EQ(produce, 0);
    EXPECT_EQ(cost, 0);
    EXPECT_TRUE(MapDataMgr::Instance()->IsPowerEnough(false)) << "kept from the last count";
}

}  // namespace
}  // namespace wendle::test
