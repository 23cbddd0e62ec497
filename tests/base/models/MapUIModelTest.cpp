// The map's overlay rules on a real map: which widgets each building and unit asks for, what it
// closes through its record, the range circle's size and the scrap dialog's refunds.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../buildings/HeldTexts.h"
#include "../map/TestMap.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/MapUIModel.h"
#include "base/ui/BuildingProduceBar.h"
#include "base/ui/BuildingSmoke.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/BuildingTip.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ports/FakeDialogs.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;
using Tap = EventTap<CEvent::OpenBuildingTip, CEvent::OpenTimeBar, CEvent::OpenSmoke, CEvent::OpenTwinkle,
                     CEvent::CloseMapSceneChildUI, CEvent::OpenProduceBar>;

// The map keeps its handler in a protected member, and this subclass only opens a way to set it,
// so the tests can use a plain BaseMapHandler on a plain map.
class HandledMap final : public BaseMap {
public:
    void Own(std::shared_ptr<BaseMapHandler> handler) { _handler = std::move(handler); }
};

// The count is read anew at each call, so a test can change it between two refreshes without
// installing the port again.
class FreeDraws final : public LotteryMgrPort {
public:
    int32_t count = 0;
    int32_t GetFreeCount() override { return count; }
};

class MapUIModelTest : public ::testing::Test {
protected:
    // A fixed server time makes the offsets exact: a timer begun at kNow - 10 has run for ten
    // seconds, however long the test takes to get there.
    static constexpr int64_t kNow = 1'700'000'000;

    // The order matters: the size is set before the grids are made from it, and the map has its
    // world before MapDefine enters it. The placement runs while there are no buildings, so Add
    // has to place each later one itself. The handler comes last, as it takes a bare pointer to
    // the finished map.
    MapUIModelTest() {
        Utility::SetServerTime(kNow);
        eng::SceneObject::Create("SceneObject");
        map = std::make_shared<HandledMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        handler = std::make_shared<BaseMapHandler>(map.get());
        map->Own(handler);
        player->user = std::make_shared<CJsonUser>();
        player->base2 = std::make_shared<CJsonBase>();
        // The test and SelfPlayerInfo share this record, which has a user and a base but no
        // buildings; those exist just on the map.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        BagMgr::Install();
        LotteryMgrPort::Install(draws);
        DialogsPort::Install(dialogs);
    }
    // Widgets are detached first and the handler after them, while the map and the records they
    // point to are still alive, since members are destroyed only after this body. A test may
    // already have detached a widget itself, so UnInitialize is called twice on some.
    ~MapUIModelTest() override {
        for (auto* w : widgets) {
            w->UnInitialize();
        }
        handler->UnInitialize();
    }

    // The position is given in grid cells and turned into a scene position below. Buildings are
    // two cells wide, so callers have to leave at least that distance, and ids must differ within
    // a test, because the building is later looked up by its id.
    std::shared_ptr<BaseMapBuildData> Add(int64_t id, BT kind, int32_t x, int32_t y,
                                          const std::function<void(CJsonBuilding&)>& setUp = nullptr) {
        auto cfg = std::make_shared<JCBuildingData>();
        cfg->model = static_cast<int32_t>(kind);
        cfg->costs = {JCBuildingCost{}, JCBuildingCost{}, JCBuildingCost{}};
        // Every level takes 600 seconds, so an upgrade begun ten seconds ago has 590 left and
        // counts as running.
        for (auto& c : cfg->costs) {
            c.time = 600;
        }
        auto svr = std::make_shared<CJsonBuilding>();
        svr->id = id;
        svr->level = 1;
        // The callback runs before BuildingData is made around the record, so the building starts
        // with the test's values. A test can still change the record afterwards through
        // ServerData, as several do.
        if (setUp) {
            setUp(*svr);
        }
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = static_cast<int32_t>(kind);
        r->LocalConfigID = r->ModelID;
        r->GridNumber = 2;
        r->PixelEdge = 40;
        // The cached level equals the level in the record, so a new building does not look as if
        // it had just risen. A callback that sets another level would break this.
        r->CacheLevel = 1;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        r->buildingData = std::make_shared<BuildingData>(id, cfg, svr);
        // The building gets a recording view and is then placed. Both steps have to succeed,
        // because the overlay rules are asked about buildings that stand on the map.
        EXPECT_TRUE(map->AddBuilding(r, std::make_shared<RecordingView>()));
        EXPECT_TRUE(map->TryPlaceBuilding(r, false, true));
        return r;
    }
    // A widget of kind T attached to `holder`, as the overlay would open it.
    template <class T>
    T* Attach(IMapUICtrl* holder) {
        // Initialize ties the widget to its holder, and through that tie the overlay rules find
        // what is open and can close it. The scene object owns the component; the list keeps a
        // bare pointer for the fixture's destructor.
        T* w = eng::SceneObject::Create("widget")->AddComponent<T>();
        w->Initialize(holder);
        widgets.push_back(w);
        return w;
    }
    // The rule takes an id and looks the building up on the current map, so the record must have
    // been added there.
    static void Refresh(const std::shared_ptr<BaseMapBuildData>& r) { MapUIModel::HandleBuildingUIChange(r->Id); }

    eng::test::EngineHarness h;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<HandledMap> map;
    std::shared_ptr<BaseMapHandler> handler;
    std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>();
    std::shared_ptr<FreeDraws> draws = std::make_shared<FreeDraws>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<BaseMapUnitData> unitRecord;
    std::vector<MapSceneChildUI*> widgets;
};

// Records the tip type of every tip opened for one record, at the moment it is opened.
class TipLog : public CEventOwner {
public:
    // The type is read inside the handler because the event carries only the record, whose tip
    // type may already be another one when the test looks. Tips of other records are skipped, as a
    // global check runs over the whole map.
    explicit TipLog(std::shared_ptr<IMapUICtrl> of) : of_(std::move(of)) {
        CEventManager::RegEventHandler<CEvent::OpenBuildingTip>(
            this, [this](const EventSender&, const CEvent::OpenBuildingTip& e) {
                if (e.data == of_) {
                    tips.push_back(e.data->CurTipType());
                }
            });
    }
    // The handler's lambda points to this object, so it has to be unregistered before the object
    // goes.
    ~TipLog() { CEventManager::UnregEventHandler(this); }
    std::vector<UITipType> tips;

private:
    std::shared_ptr<IMapUICtrl> of_;
};

TEST_F(MapUIModelTest, AResourceFactoryShowsItsCollectTipFromElevenOn) {
    struct Case {
        BT kind;
        int64_t store;
        bool tip;
    };
    int64_t id = 1;
    for (const Case& c : {Case{BT::BUILDING_METAL_FACTORY, 10, false}, Case{BT::BUILDING_METAL_FACTORY, 11, true},
                          Case{BT::BUILDING_OIL_FACTORY, 11, true}}) {
        // Earlier buildings stay on the map, so each round takes a new id and moves on by four
        // cells, to columns 4, 8 and 12.
        auto r = Add(id, c.kind, static_cast<int32_t>(4 * id), 4, [&c](CJsonBuilding& b) { b.store = c.store; });
        ++id;
        TipLog log(r);
        MapUIModel::GlobalTipCheck(nullptr);
        // The collect tip depends on the kind of factory, so the expected type is asked from the
        // building. Only this type is counted, since the same check may open other tips for the
        // record.
        const UITipType own = r->buildingData->ResBuildingTipType();
        EXPECT_EQ(std::count(log.tips.begin(), log.tips.end(), own) > 0, c.tip) << c.store;
        // A store that falls back closes a collect tip that shows.
        if (c.tip) {
            auto* tip = Attach<BuildingTip>(r.get());
            tip->TipType = own;
            // A store of 0 is below the limit of 11, so the tip that shows no longer has a reason.
            r->buildingData->ServerData()->store = 0;
            Tap tap;
            MapUIModel::GlobalTipCheck(nullptr);
            // The collect rule runs in the tip pass and again in the power pass.
            const auto closes = tap.Of<CEvent::CloseMapSceneChildUI>();
            ASSERT_FALSE(closes.empty());
            for (const auto& e : closes) {
                EXPECT_EQ(e.ui.get(), tip);
            }
            tip->UnInitialize();  // as the overlay closes it
        }
    }
}

// In this test factory is the building and hides the fixture's view factory of the same name.
TEST_F(MapUIModelTest, AFinishedSquadShowsOnItsFactoryAndClosingTheProductionTipLeavesIt) {
    auto factory = Add(1, BT::BUILDING_INFANTRY_FACTORY, 6, 6, [](CJsonBuilding& b) {
        b.soldierQueue = std::make_shared<CJsonSoldierQueue>();
        // The batch began 100 seconds ago and takes 50, so it has been finished for 50 seconds
        // while the queue is still in the record. That state is what makes the squad tip show.
        b.soldierQueue->begin_upgrade = kNow - 100;
        b.soldierQueue->cd = 50;
    });
    TipLog log(factory);
    MapUIModel::GlobalTipCheck(nullptr);
    ASSERT_FALSE(log.tips.empty());
    EXPECT_EQ(factory->CurTipType(), UITipType::Icon_liandui_01);

    auto* tip = Attach<BuildingTip>(factory.get());
    tip->TipType = UITipType::Icon_liandui_01;
    Tap tap;
    MapUIModel::GlobalTipCheck(nullptr);  // the production rule closes only its own tip
    EXPECT_EQ(tap.Count<CEvent::CloseMapSceneChildUI>(), 0u);

    // With the begin moved to now, the full 50 seconds are left. The tap has been counting since
    // before the previous check, so a total of 1 means that the close comes from this second check
    // alone.
    factory->buildingData->ServerData()->soldierQueue->begin_upgrade = kNow;  // running again
    MapUIModel::GlobalTipCheck(nullptr);
    EXPECT_EQ(tap.Count<CEvent::CloseMapSceneChildUI>(), 1u) << "the squad tip closes once the batch runs";
    ASSERT_EQ(tap.Count<CEvent::OpenProduceBar>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::OpenProduceBar>()[0].produceType, BuildingProduceBar::ProduceType::SlgUnit);
}

TEST_F(MapUIModelTest, TheHeroAltarTipFollowsTheFreeDrawsAndDisappearsDuringAnUpgrade) {
    auto altar = Add(1, BT::BUILDING_HERO_ALTAR, 6, 6);
    {
        TipLog log(altar);
        // One free draw gives hero_base_000 and none gives hero_altar_000. Comparing the whole
        // list also shows that one refresh opens exactly one tip.
        draws->count = 1;
        Refresh(altar);
        EXPECT_EQ(log.tips, (std::vector<UITipType>{UITipType::hero_base_000}));
    }
    {
        TipLog log(altar);
        draws->count = 0;
        Refresh(altar);
        EXPECT_EQ(log.tips, (std::vector<UITipType>{UITipType::hero_altar_000}));
    }
    // The upgrade has run for 10 of its 600 seconds. The second altar stands apart from the first,
    // which stays on the map.
    auto upgrading = Add(2, BT::BUILDING_HERO_ALTAR, 12, 12, [](CJsonBuilding& b) {
        b.begin_upgrade = kNow - 10;
        b.realBeginUpgrade = kNow - 10;
    });
    ASSERT_TRUE(upgrading->buildingData->IsUpgrading());
    TipLog log(upgrading);
    auto* tip = Attach<BuildingTip>(upgrading.get());
    tip->TipType = UITipType::hero_altar_000;
    // The widget was attached by hand and not opened by the overlay, so the record has to be told
    // which tip it shows. The draw count is still 0, so this is the very tip the altar would have
    // without the upgrade.
    upgrading->SetCurTipType(UITipType::hero_altar_000);
    Tap tap;
    Refresh(upgrading);
    EXPECT_TRUE(log.tips.empty());
    EXPECT_EQ(tap.Count<CEvent::CloseMapSceneChildUI>(), 1u) << "the tip shown is closed";
}

TEST_F(MapUIModelTest, APowerStationAlwaysSmokesRedWhileOverloaded) {
    auto station = Add(1, BT::BUILDING_POWER_STATION, 6, 6);
    for (bool overload : {false, true}) {
        // A start_produce_time other than 0 marks the overload here. Smoke is opened on each
        // refresh and only its kind changes, while the halt tip appears just with the overload.
        station->buildingData->ServerData()->start_produce_time = overload ? kNow - 10 : 0;
        TipLog log(station);
        Tap tap;
        Refresh(station);
        ASSERT_EQ(tap.Count<CEvent::OpenSmoke>(), 1u);
        EXPECT_EQ(tap.Of<CEvent::OpenSmoke>()[0].smokeType,
                  overload ? BuildingSmoke::SmokeType::red : BuildingSmoke::SmokeType::normal);
        EXPECT_EQ(log.tips.size(), overload ? 1u : 0u);
        if (overload) {
            EXPECT_EQ(log.tips[0], UITipType::icon_halt_000);
        }
    }
}

TEST_F(MapUIModelTest, ATimeBarOnlyWhileATimerRunsAndItHidesTheProductionBar) {
    auto idle = Add(1, BT::BUILDING_POWER_STATION, 6, 6);
    auto* oldBar = Attach<BuildingTimeBar>(idle.get());
    auto busy = Add(2, BT::BUILDING_INFANTRY_FACTORY, 12, 12, [](CJsonBuilding& b) {
        b.begin_upgrade = kNow - 10;
        b.realBeginUpgrade = kNow - 10;
    });
    auto* produce = Attach<BuildingProduceBar>(busy.get());
    Tap tap;
    // One check goes over both buildings: the idle one loses its old time bar, and the upgrading
    // one gets a time bar and loses its production bar.
    MapUIModel::BuildingBarCheck();
    ASSERT_EQ(tap.Count<CEvent::OpenTimeBar>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::OpenTimeBar>()[0].data, busy);
    std::vector<MapSceneChildUI*> closed;
    for (const auto& e : tap.Of<CEvent::CloseMapSceneChildUI>()) {
        closed.push_back(e.ui.get());
    }
    // The comparison fixes the number and the order of the closings, so a widget closed twice or
    // one too many would also fail.
    EXPECT_EQ(closed, (std::vector<MapSceneChildUI*>{oldBar, produce}));
}

TEST_F(MapUIModelTest, ALevelRiseTwinklesOnceAndUpdatesTheCachedLevel) {
    auto r = Add(1, BT::BUILDING_POWER_STATION, 6, 6);
    Tap tap;
    Refresh(r);
    EXPECT_EQ(tap.Count<CEvent::OpenTwinkle>(), 0u) << "level equal to the cached one";
    // The record rises to 2 while the cached level is still 1, and this difference triggers the
    // twinkle. The first refresh after it also sets the cache to 2, so the second finds no
    // difference and stays quiet.
    r->buildingData->ServerData()->level = 2;
    Refresh(r);
    Refresh(r);
    EXPECT_EQ(tap.Count<CEvent::OpenTwinkle>(), 1u);
    EXPECT_EQ(r->CacheLevel, 2);
}

TEST_F(MapUIModelTest, UnitStancesAndASupportUnitKeepsItsWidgets) {
    auto row = std::make_shared<JCUnitData>();
    row->id = 301;
    row->group = 1;
    // UnitData and the map record are built around this same object, so setting the status once
    // per case is seen by both.
    auto svr = std::make_shared<CJsonUnit>();
    svr->id = 9;
    svr->type = 301;
    auto data = std::make_shared<UnitData>(9, row, svr);
    unitRecord = std::make_shared<BaseMapUnitData>(svr, nullptr);  // outlives its widgets
    auto& unit = unitRecord;
    unit->Id = 9;
    struct Case {
        int16_t status;
        bool closes;
        UITipType tip;
    };
    // Status 101 is the support unit: nothing is closed and nothing opened. The others close what
    // shows; 2 and 1 then open their own tip, while 0 leaves the unit bare.
    for (const Case& c : {Case{101, false, UITipType::none}, Case{0, true, UITipType::none},
                          Case{2, true, UITipType::img_gongji}, Case{1, true, UITipType::img_fangyu}}) {
        svr->status = c.status;
        // Each round attaches a new tip, so there is something to close and a missing close event
        // means that the rule held back.
        Attach<BuildingTip>(unit.get());
        TipLog log(unit);
        Tap tap;
        MapUIModel::HandleUnitUIChange(data, unit);
        EXPECT_EQ(tap.Count<CEvent::CloseMapSceneChildUI>() > 0, c.closes) << c.status;
        if (c.tip == UITipType::none) {
            EXPECT_TRUE(log.tips.empty()) << c.status;
        } else {
            EXPECT_EQ(log.tips, (std::vector<UITipType>{c.tip})) << c.status;
        }
    }
}

TEST_F(MapUIModelTest, TheRangeCircleIsTheIsoDiamondOfTheRange) {
    // A range of 256 times the root of 2, about 362, gives a circle 2 wide and 1 high. The height
    // is half the width, as in the isometric view of the map.
    const eng::Vector2 s = MapUIModel::ConvertCircle(256 * 1.4142135f);
    EXPECT_NEAR(s.x, 2, 1e-5f);
    EXPECT_NEAR(s.y, 1, 1e-5f);
    // Without a registered circle nothing happens.
    MapUIModel::RefBuildingCircle(nullptr);
    MapUIModel::SetBuildingCircleVisible(true);
    MapUIModel::SetBuildingCircle({1, 1}, {1, 1});
}

TEST_F(MapUIModelTest, TheScrapDialogRefundsHalfTheVehiclesCostsRoundedDown) {
    // Types 401 and 402 are in group 2, which counts as vehicles, and 301 is in group 1. Both
    // entries of each cost are equal, so the result does not hang on which one is read.
    JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "unit.json", JCManager::EncodeAsset(R"({"unit": {
            "401": {"id": 401, "group": 2, "productionCostR1": [3, 3], "productionCostR2": [10, 10]},
            "402": {"id": 402, "group": 2, "productionCostR1": [4, 4], "productionCostR2": [5, 5]},
            "301": {"id": 301, "group": 1, "productionCostR1": [100, 100], "productionCostR2": [100, 100]}}})")));
    // The refunds start from unit ids, which UnitMgr has to know first, and the login message is
    // how it gets them. These units are in the manager only; the map receives its own records
    // further down.
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = std::make_shared<CJsonPlayer>();
    for (auto [id, type] : {std::pair<int64_t, int32_t>{11, 401}, {12, 402}, {13, 301}}) {
        auto u = std::make_shared<CJsonUnit>();
        u->id = id;
        u->type = type;
        u->lev = 1;
        login->data->player->units.InsertOrAssign(id, u);
    }
    UnitMgr::Instance()->InitByLogin(login);

    HeldTexts texts{{{"scrap_vehicles_des", "Scrap {0} vehicles?"}}};
    // The infantry unit 13 is selected on purpose. If it were counted, the dialog would speak of 3
    // vehicles and the first refund would be (3 + 4 + 100) / 2 = 53.
    handler->SetSelectMixUnitState(std::vector<int64_t>{11, 12, 13});
    ASSERT_EQ(handler->CurState(), MapHandleState::SelectingMixUnits);
    EXPECT_EQ(MapUIModel::SelectedVehicles(), (std::vector<int64_t>{11, 12}));
    MapUIModel::ShowRecycleDialog();
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "recycle");
    EXPECT_EQ(dialogs->calls[0].texts[1], "Scrap 2 vehicles?") << "the infantry unit is no vehicle";
    EXPECT_EQ(dialogs->calls[0].texts[3], "3") << "(3 + 4) / 2";
    EXPECT_EQ(dialogs->calls[0].texts[4], "7") << "(10 + 5) / 2";

    // Leaving the selecting state ends the selection. The dialog still opens, with zeros instead
    // of the earlier numbers.
    handler->SetCurState(MapHandleState::Nono);
    MapUIModel::ShowRecycleDialog();
    ASSERT_EQ(dialogs->calls.size(), 2u);
    EXPECT_EQ(dialogs->calls[1].texts[1], "Scrap 0 vehicles?") << "no unit selection";
    EXPECT_EQ(dialogs->calls[1].texts[3], "0");
    EXPECT_EQ(dialogs->calls[1].texts[4], "0");

    // Vehicles sent to a built recycling station open the dialog; confirming walks them there.
    auto station = Add(5, BT::BUILDING_RECYCLING_STATION, 20, 20);
    factory->groups[401] = 2;
    factory->groups[402] = 2;
    std::vector<std::shared_ptr<RecordingView>> views;
    for (auto [id, type] : {std::pair<int64_t, int32_t>{11, 401}, {12, 402}}) {
        // The map needs records of its own for the same ids: the dialog counts through UnitMgr,
        // but the walk to the station moves the units on the map. The id joins the two.
        auto svr = std::make_shared<CJsonUnit>();
        svr->id = id;
        svr->type = type;
        auto unit = std::make_shared<BaseMapUnitData>(svr, nullptr);
        unit->Id = id;
        views.push_back(std::make_shared<RecordingView>(static_cast<int32_t>(id)));
        ASSERT_TRUE(map->AddUnit(unit, views.back()));
    }
    handler->SetSelectMixUnitState(std::vector<int64_t>{11, 12});
    // The argument is the id of the building that was chosen as the target, here the station added
    // above. The dialog opens, but the units do not move before it is answered.
    ASSERT_TRUE(handler->HandleSelectUnitState(5));
    ASSERT_EQ(dialogs->calls.size(), 3u);
    EXPECT_EQ(dialogs->calls[2].texts[3], "3");
    // The fake keeps the callback, so both answers can be tried on the same dialog. The harmless
    // button has to go first, because the second one moves the units and clears the selection.
    dialogs->calls[2].callback(DialogsPort::Button1);
    EXPECT_TRUE(views[0]->moves.empty()) << "any other button does nothing";
    dialogs->calls[2].callback(DialogsPort::Button2);
    EXPECT_EQ(views[0]->moves.size(), 1u);
    EXPECT_EQ(views[1]->moves.size(), 1u);
    EXPECT_EQ(map->GetMapUnitData(11)->CurrentMoveState(), BaseMapUnitData::MoveState::RecycleUnit);
    EXPECT_EQ(handler->CurState(), MapHandleState::Nono) << "the selection is cleared";
    (void)station;
}

}  // namespace
}  // namespace wendle::test
