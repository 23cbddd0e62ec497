// The unit manager against the in-process local server: the login's units, counts and
// populations, the pushes, the production replies, the bunker and recycling batches, the stance
// sync and leaving a bunker.
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/ports/HomeMapPort.h"
#include "base/ports/IMapUnitSync.h"
#include "base/units/UnitData.h"
#include "base/units/UnitItemData.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/assets/Asset.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/TestPaths.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

// The fixture's building kinds: bunker (3 places), infantry factory, power station, platform.
constexpr const char* kBuildingRows = R"({"building": {
    "22": {"id": 22, "model": 22, "capacity": [3], "viewRange": [10], "costs": [{"time": 10}]},
    "29": {"id": 29, "model": 29, "costs": [{"time": 10}]},
    "6": {"id": 6, "model": 6, "produce": [333], "costs": [{"time": 10}]},
    "10": {"id": 10, "model": 10, "costPower": [5], "costs": [{"time": 10}]}
}})";

// Foot (1 place), vehicle (3 places) and air (2 places) kinds; 399 has no row.
constexpr const char* kUnitRows = R"({"unit": {
    "301": {"id": 301, "group": 1, "storage": 1, "attackRange": [4, 5]},
    "302": {"id": 302, "group": 2, "storage": 3},
    "303": {"id": 303, "group": 3, "storage": 2}
}})";

// Records each call as a pair of unit ids and building id, so a test can check which units came
// out and of which bunker.
class FakeHomeMap final : public HomeMapPort {
public:
    void DisplayLeaveInfantryBunker(const std::vector<int64_t>& ids, int64_t buildingId) override {
        left.emplace_back(ids, buildingId);
    }
    std::vector<std::pair<std::vector<int64_t>, int64_t>> left;
};

// A map unit with fixed position, angle and status; only its id and readiness differ between
// tests. The manager is given raw pointers to these, so the test owns them.
class MapUnit final : public IMapUnitSync {
public:
    MapUnit(int64_t id, bool ready) : id_(id), ready_(ready) {}
    int64_t Id() const override { return id_; }
    bool Ready2Sync() const override { return ready_; }
    eng::Vector2Int CacheSPosition() const override { return {7, 9}; }
    int32_t CacheAngle() const override { return 90; }
    int32_t CacheStatus() const override { return 1; }
    // Clearing the flag keeps the unit out of a later sync, and the counter lets a test tell one
    // report from two.
    void SyncOver() override {
        ready_ = false;
        ++synced;
    }
    int synced = 0;

private:
    int64_t id_;
    bool ready_;
};

class UnitServerTest : public ::testing::Test {
protected:
    // The tables go in before the login, because arriving units are matched to their rows and a
    // kind without one, 399, is left out. The managers are plugged in before the login too, so
    // that its data reaches them. A failed assertion here keeps the test body from running.
    void SetUp() override {
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(kBuildingRows)));
        JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "unit.json", JCManager::EncodeAsset(kUnitRows)));
        DialogsPort::Install(dialogs);
        HomeMapPort::Install(map);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide

        ASSERT_TRUE(net.Start("units.json"));
        units = UnitMgr::Instance();
        buildings = BuildingMgr::Instance();
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }
    size_t Sent(const char* command) const { return net.Sent(command); }
    // `i` counts from 0 among the sends of that command, so `Body(command, 1)` is the second one.
    std::string Body(const char* command, size_t i = 0) const { return net.Body(command, i); }

    /// Puts `ids` into the bunker's record, as a building push would.
    void Garrison(std::vector<int64_t> ids) {
        // This edits the building's own record in place, with no push and no event; free places
        // and view range asked for afterwards follow it. The old list is cleared first, so the
        // given ids are the whole garrison.
        auto record = buildings->GetBuilding(20)->ServerData();
        record->units.clear();
        for (int64_t id : ids) {
            record->units.InsertOrAssign(id, true);
        }
    }

    // Must stay above `net`, whose initialiser takes it by reference: members are built in
    // declaration order and destroyed in reverse.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeHomeMap> map = std::make_shared<FakeHomeMap>();
    // Installed by its initialiser, before `SetUp` runs, while the dialogs and map fakes are
    // created here and installed there.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    UnitMgr* units = nullptr;
    BuildingMgr* buildings = nullptr;
};

using UnitTap = EventTap<CEvent::UnitAdd, CEvent::UnitChange, CEvent::UnitDelete>;

// The scenario owns units 101, 102 and 103 of kind 301, 104 of kind 302 and 105 of kind 303. Units
// 101 and 102 sit in bunker 20, so 3 - 2 = 1 place is free. The other tests build on the same
// numbers.
TEST_F(UnitServerTest, TheLoginCountsKindsPopulationsBunkerPlacesAndLentUnits) {
    EXPECT_EQ(units->OwnUnits().size(), 5u) << "kind 399 has no row";
    EXPECT_EQ(units->GetUnitData(106), nullptr);
    EXPECT_EQ(units->GetOwnedUnitCnt(301), 3);
    EXPECT_EQ(units->GetOwnedUnitCnt(399), 0);
    // The second argument selects air units: false gives 3 + 3 = 6 places, true gives the 2 places
    // of the single aircraft.
    EXPECT_EQ(units->GetOwnedPeopleCnt(true, false), 3 * 1 + 1 * 3) << "foot and vehicle kinds";
    EXPECT_EQ(units->GetOwnedPeopleCnt(true, true), 2);
    EXPECT_EQ(units->GetProducingPeopleCnt(false), 3 * 1 + 2 * 3) << "the infantry factory's queue";
    EXPECT_EQ(units->GetProducingPeopleCnt(true), 0) << "no airport";
    EXPECT_EQ(units->GetInFortressCnt(20), 2);
    EXPECT_EQ(units->GetFortressFreeCnt(20), 1);
    EXPECT_EQ(units->GetFortressFreeCnt(21), 0) << "not a bunker";
    // Four units in three places would make -1; the free count stops at 0.
    Garrison({1, 2, 3, 4});
    EXPECT_EQ(units->GetFortressFreeCnt(20), 0) << "an overfull bunker has no place";

    // Units 101 and 102 are in the bunker and 105 is an air unit, which leaves 103 and 104.
    const auto lendable = units->GetReinforceUnit();
    ASSERT_EQ(lendable.size(), 2u) << "only the units outside buildings, foot and vehicle";
    EXPECT_EQ(lendable[0]->unitData->UnitID(), 103);
    EXPECT_EQ(lendable[1]->unitData->UnitID(), 104);
    // The two lent units form one item, with 901 as the unit that represents it.
    const auto lent = units->GetSupportUnit();
    ASSERT_EQ(lent.size(), 1u);
    EXPECT_EQ(lent[0]->allUnitDatas.size(), 2u);
    EXPECT_EQ(lent[0]->unitData->UnitID(), 901);

    // The first call takes the aircraft count from 1 to 0 and the second starts from 0. The air
    // population goes from 2 to 0 and not below.
    units->_DecUnitCnt(303, 1, false);
    units->_DecUnitCnt(303, 1, false);
    EXPECT_EQ(units->GetOwnedUnitCnt(303), 0) << "decremented from 0 the entry disappears";
    EXPECT_EQ(units->GetOwnedPeopleCnt(true, true), 0);
}

TEST_F(UnitServerTest, PushesAddChangeAndDeleteUnits) {
    UnitTap tap;
    units->ReqCompletedProduceUnit(21);
    // The delete is the last of the three events, so once it is in, the add and the change are in
    // as well.
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::UnitDelete>() == 1u; }));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"UnitAdd", "UnitChange", "UnitDelete"}))
        << "kind 399 is skipped, the unowned id 555 fires nothing";
    EXPECT_EQ(tap.Of<CEvent::UnitAdd>()[0].data->UnitID(), 107);
    EXPECT_EQ(tap.Of<CEvent::UnitChange>()[0].data->Level(), 2);
    EXPECT_EQ(tap.Of<CEvent::UnitDelete>()[0].data->UnitID(), 105);
    EXPECT_EQ(units->GetOwnedUnitCnt(301), 4);
    EXPECT_EQ(units->GetOwnedUnitCnt(303), 0);
    EXPECT_EQ(Body("game.completedProduceUnit"), R"({"buildingId":21})");
    ASSERT_EQ(locks->added.size(), 1u);
    EXPECT_EQ(locks->added[0].first, "game.completedProduceUnit");
    // The lock is waited for separately, since the unit events do not show that it has been
    // released.
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 1u; }));
    EXPECT_EQ(units->GetFortressFreeCnt(20), 0) << "the building push filled the bunker";
}

// A push changing several owned units: one change per unit in the push's order, each naming its
// own unit, which holds its pushed record, as the player cache does, while the handlers run.
TEST_F(UnitServerTest, APushOfSeveralChangesNamesEachUnitWithItsOwnRecord) {
    auto pushed = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>>();
    // The ids are out of numeric order, so the recorded sequence matches only if the events follow
    // the push's own order.
    for (const int64_t id : {104, 101, 103}) {
        auto record = std::make_shared<CJsonUnit>();
        record->id = id;
        // Keeping each unit's own kind leaves the count of kind 301 at 3 below.
        record->type = units->GetUnitData(id)->TypeID();
        record->lev = 7;
        (*pushed)[id] = record;
    }
    struct Listener : CEventOwner {
    } listener;
    std::vector<int64_t> changed;
    CEventManager::RegEventHandler<CEvent::UnitChange>(&listener, [&](const EventSender&, const CEvent::UnitChange& e) {
        const int64_t id = e.data->UnitID();
        changed.push_back(id);
        // Shared pointers compare by address, so the unit and the player cache must both hold the
        // pushed record itself, not an equal copy, and hold it already while the handler runs.
        EXPECT_EQ(e.data->ServerData(), *pushed->Find(id)) << id;
        EXPECT_EQ(*SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->units.Find(id), *pushed->Find(id)) << id;
    });
    CEventManager::FireEvent(EventSender(), CEvent::UnitUpdate(pushed, nullptr));
    // The handler captures locals by reference and belongs to a listener on the stack, so it must
    // be removed before they go out of scope.
    CEventManager::UnregEventHandler(&listener);
    EXPECT_EQ(changed, (std::vector<int64_t>{104, 101, 103}));
    EXPECT_EQ(units->GetUnitData(102)->Level(), 1) << "a unit the push leaves out keeps its record";
    EXPECT_EQ(units->GetOwnedUnitCnt(301), 3);
}

TEST_F(UnitServerTest, QueueEditsWhileASendWaitsGoAfterItsReplyTheNewestOnly) {
    EventTap<CEvent::CancelErrorProduceQueue> tap;
    // The number tells the queues apart in the sent bodies.
    const auto entry = [](int32_t number) {
        auto e = std::make_shared<CJsonBuildingUnitData>();
        e->type = 301;
        e->lev = 1;
        e->number = number;
        return e;
    };
    units->ReqProduceUnit(21, {entry(2)});
    // The next two calls must meet a request in flight; otherwise they would not reach the waiting
    // path at all.
    ASSERT_TRUE(GameConnector::Instance()->Network().IsWaittingMsg("game.produceUnit"));
    units->ReqProduceUnit(21, {entry(3)});  // edits made before the server answered
    // This replaces the waiting queue of 3, which is never sent, so three calls make two requests.
    units->ReqProduceUnit(21, {entry(4)});
    // The first reply succeeds; the newest waiting queue then goes and is refused.
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1u; }));
    ASSERT_EQ(Sent("game.produceUnit"), 2u);
    EXPECT_EQ(Body("game.produceUnit"), R"({"buildingId":21,"unitQueue":[{"type":301,"lev":1,"number":2}]})");
    EXPECT_EQ(Body("game.produceUnit", 1), R"({"buildingId":21,"unitQueue":[{"type":301,"lev":1,"number":4}]})");
    const auto shown = dialogs->Of("message");
    ASSERT_EQ(shown.size(), 1u) << "the first reply succeeded silently";
    EXPECT_EQ(shown[0].texts[0], "Server Error.");
    EXPECT_EQ(shown[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

TEST_F(UnitServerTest, EnterOrdersGoOneBatchAtATimeAndADroppedListEndsTheWork) {
    units->ReqEnterBuilding(20, 103);
    // Orders wait in a list until an update sends them. With two of three places taken the batch
    // is cut to 103, and 104 stays in the list.
    units->ReqEnterBuilding(20, 104);
    ASSERT_TRUE(Pump([&] { return Sent("game.enterBuilding") == 1u; }));
    EXPECT_EQ(Body("game.enterBuilding"), R"({"buildingId":20,"units":[103]})") << "one free place";
    units->_DoUpdate();
    EXPECT_EQ(Sent("game.enterBuilding"), 1u) << "nothing while the reply is outstanding";
    EXPECT_TRUE(units->CheckEnter());
    // The bunker fills up while 104 still waits, so the manager finds no room and gives up its
    // list instead of trying again later.
    Garrison({101, 102, 103});
    ASSERT_TRUE(Pump([&] { return !units->CheckEnter(); }));
    EXPECT_EQ(Sent("game.enterBuilding"), 1u) << "the full bunker's list was dropped";
}

TEST_F(UnitServerTest, RecyclingWaitsForItsOutstandingReplyAndRefusesEmptyOrders) {
    // The empty id list and building 0 are both refused, so the first body sent belongs to the
    // third call.
    units->ReqRecoveryUnits({}, 22);
    units->ReqRecoveryUnits({103}, 0);
    units->ReqRecoveryUnit(103, 22);
    ASSERT_TRUE(Pump([&] { return Sent("game.recoveryUnits") == 1u; }));
    EXPECT_EQ(Body("game.recoveryUnits"), R"({"buildingId":22,"ids":[103]})");
    units->ReqRecoveryUnit(104, 22);
    // Forcing an update shows that the order is held back by the outstanding reply, not by the
    // lack of an update.
    units->_DoUpdate();
    EXPECT_EQ(Sent("game.recoveryUnits"), 1u) << "waits for the outstanding reply";
    ASSERT_TRUE(Pump([&] { return Sent("game.recoveryUnits") == 2u; }));
    EXPECT_EQ(Body("game.recoveryUnits", 1), R"({"buildingId":22,"ids":[104]})");
    ASSERT_TRUE(Pump([&] { return !units->Recycle(); }));
}

TEST_F(UnitServerTest, StanceSyncSendsOnlyReadyUnits) {
    MapUnit idle(103, false);
    units->ReqSetUnitsData({&idle});
    MapUnit moved(104, true);
    units->ReqSetUnitsData({&idle, &moved});
    // Waiting for at least one send and then checking for exactly one makes a stray report of the
    // idle unit fail the test.
    ASSERT_TRUE(Pump([&] { return Sent("game.setUnitsData") >= 1u; }));
    EXPECT_EQ(Sent("game.setUnitsData"), 1u) << "nothing ready, nothing sent";
    // The cached position (7, 9) goes out as x 7 and y -9: the y axis changes sign on the way to
    // the server.
    EXPECT_EQ(Body("game.setUnitsData"), R"({"units":{"104":{"x":7,"y":-9,"angle":90,"state":1}}})");
    EXPECT_EQ(moved.synced, 1);
    EXPECT_EQ(idle.synced, 0);
}

TEST_F(UnitServerTest, AStanceSyncWhileOneIsUnansweredKeepsItsUnitsForTheNext) {
    MapUnit first(103, true);
    units->ReqSetUnitsData({&first});
    MapUnit second(104, true);
    // The first report is still unanswered, so this one is not sent and the unit stays ready. The
    // caller has to pass it again once the reply is in, as the test does below.
    units->ReqSetUnitsData({&second});
    EXPECT_EQ(second.synced, 0) << "not marked synced for a report the connection drops";
    ASSERT_TRUE(Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.setUnitsData"); }));
    units->ReqSetUnitsData({&second});
    ASSERT_TRUE(Pump([&] { return Sent("game.setUnitsData") == 2u; }));
    EXPECT_EQ(Body("game.setUnitsData", 1), R"({"units":{"104":{"x":7,"y":-9,"angle":90,"state":1}}})");
    EXPECT_EQ(first.synced, 1);
    EXPECT_EQ(second.synced, 1);
}

TEST_F(UnitServerTest, LeavingABunkerPutsTheUnitsBackOnTheMap) {
    EventTap<CEvent::GunFortressUpdate> tap;
    // Id 0 empties the whole bunker: both 101 and 102 come out and reach the map together with the
    // bunker's id.
    units->ReqLeaveBuilding(20, 0);
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1u; }));
    EXPECT_EQ(Body("game.leaveBuilding"), R"({"buildingId":20,"id":0})");
    ASSERT_EQ(map->left.size(), 1u);
    EXPECT_EQ(map->left[0].first, (std::vector<int64_t>{101, 102}));
    EXPECT_EQ(map->left[0].second, 20);
    EXPECT_EQ(tap.Of<CEvent::GunFortressUpdate>()[0].buildingId, 20);
}

TEST_F(UnitServerTest, LogoutForgetsUnitsCountsPopulationsAndWaitingOrders) {
    // Nothing is pumped before the logout, so both orders are still waiting when it comes.
    units->ReqEnterBuilding(20, 103);
    units->ReqRecoveryUnit(104, 22);
    // Reading 6 first makes the later 0 meaningful: there was a population to clear.
    ASSERT_EQ(units->GetOwnedPeopleCnt(true, false), 6);
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_TRUE(units->OwnUnits().empty());
    EXPECT_EQ(units->GetOwnedUnitCnt(301), 0);
    EXPECT_EQ(units->GetOwnedPeopleCnt(false, false), 0) << "the stored population is cleared too";
    EXPECT_FALSE(units->CheckEnter());
    EXPECT_FALSE(units->Recycle());
    // An explicit update would send leftover orders, so the zero counts below show that the lists
    // are really empty.
    units->_DoUpdate();
    EXPECT_EQ(Sent("game.enterBuilding"), 0u) << "the old account's ids are never sent";
    EXPECT_EQ(Sent("game.recoveryUnits"), 0u);
}

// The bunker's own 10 is added to the longest attack range inside, here the first entry of kind
// 301, 4. Empty gives 0 and not 10, while a garrison that adds nothing still gives 10: the own
// range depends on someone being inside.
TEST_F(UnitServerTest, TheBunkerRangeAddsItsLongestGarrisonedRange) {
    auto bunker = buildings->GetBuilding(20);
    ASSERT_EQ(bunker->LocCfg()->viewRange, std::vector<int64_t>{10}) << "the bunker row's own range";
    EXPECT_EQ(bunker->ViewRange(), 10 + 4) << "units 101 and 102 at level 1 reach 4";
    Garrison({});
    EXPECT_EQ(bunker->ViewRange(), 0) << "an empty bunker draws no range";
    Garrison({104, 555});
    EXPECT_EQ(bunker->ViewRange(), 10) << "a unit kind without range and an unknown unit add nothing";
}

}  // namespace
}  // namespace wendle::test
