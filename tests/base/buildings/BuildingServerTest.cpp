// The building manager against the in-process local server: the login's buildings, the requests
// with their replies and the pushes that follow them, the failure turns, and the tutorial's
// hiding of buildings.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/buildings/HeldTexts.h"
#include "base/ports/HomeMapPort.h"
#include "base/ports/IMapBuildView.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/app/LocalSettings.h"
#include "engine/assets/Asset.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/Fsm.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/messages/BuildingMessages.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/TestPaths.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr int64_t kServerTime = 1767600000;  // the fixture's "serverTime"

// Rows of the fixture's kinds: the base centre, the oil factory (upgrades of 600 s), both stores,
// the defence platform and the hero altar.
constexpr const char* kRows = R"({"building": {
    "14": {"id": 14, "model": 14, "order": 1, "quantity": [1], "costs": [{"time": 10}, {"time": 20}]},
    "2": {"id": 2, "model": 2, "order": 5, "quantity": [2, 2, 4], "group": 1, "category": "building",
          "Name": "oil_name", "costs": [{"time": 60}, {"time": 600}, {"time": 900}]},
    "3": {"id": 3, "model": 3, "order": 6, "quantity": [1], "costs": [{"time": 10}]},
    "4": {"id": 4, "model": 4, "order": 7, "quantity": [1], "costs": [{"time": 10}]},
    "10": {"id": 10, "model": 10, "order": 8, "quantity": [1], "costs": [{"time": 10}]},
    "44": {"id": 44, "model": 44, "order": 9, "quantity": [1], "costs": [{"time": 10}, {"time": 20}]}
}})";

// A map building as the requests read it.
class MapBuild final : public IMapBuildView {
public:
    // The parent defaults to 0, and only the mine field case passes one. A site that is not built
    // yet is given id 0.
    MapBuild(int64_t id, int32_t row, eng::Vector2Int at, int64_t parent = 0)
        : id_(id), row_(row), at_(at), parent_(parent) {}
    int64_t Id() const override { return id_; }
    int32_t LocalConfigID() const override { return row_; }
    // The position is in map coordinates with a positive y. The requests send it with the sign
    // turned, so {11, 13} goes out as X 11, Y -13.
    eng::Vector2Int SPosition() const override { return at_; }
    int64_t ParentBuildingId() const override { return parent_; }

private:
    int64_t id_;
    int32_t row_;
    eng::Vector2Int at_;
    int64_t parent_;
};

// The home map holding buildings 2 and 3. The map's own objects live with the map; the handles
// here stand in for them and are only compared, never read.
class FakeHomeMap final : public HomeMapPort {
public:
    // Any id but 2 and 3 answers null, which is how the collect test gets a building that is not
    // on the map.
    std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t buildingId) override {
        if (buildingId != 2 && buildingId != 3) {
            return nullptr;
        }
        // The aliasing constructor shares the token's ownership but points at a cell, so id 2
        // gives the address of cells[0] and id 3 that of cells[1]. Repeated calls for one id
        // compare equal, which the collect test relies on. The cell is really an int, so reading
        // through the handle would be undefined. The token keeps only itself alive, not the cells,
        // so a handle must not outlive this map.
        return std::shared_ptr<BaseMapBuildData>(token, reinterpret_cast<BaseMapBuildData*>(&cells[buildingId - 2]));
    }
    std::shared_ptr<int> token = std::make_shared<int>(0);
    // Only the addresses of these cells matter; their values are not read.
    int cells[2] = {2, 3};
};

// Each test gets a fresh harness, server link and set of fakes, but the manager, the config and
// the guide are reached through shared instances. SetUp therefore sets again the state that a test
// depends on.
class BuildingServerTest : public ::testing::Test {
protected:
    // The order matters: the building rows and the ports are in place before the server starts,
    // and no test logs in before this has finished. A record whose type has no row is skipped at
    // login, so rows added later would leave buildings out.
    void SetUp() override {
        auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "building.json",
                                                        JCManager::EncodeAsset(kRows));
        JCManager::Instance()->AddConfig<JCBuilding>(asset);
        DialogsPort::Install(dialogs);
        HomeMapPort::Install(map);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        // Zeroed first, so the 5 that the login test reads back can only have been written by that
        // login.
        eng::LocalSettings::Get().SetInt("_uBMaxLv_", 0);

        // A fatal failure here makes gtest skip the test body, so no test runs against a server
        // that did not start.
        ASSERT_TRUE(net.Start("buildings.json"));
        mgr = BuildingMgr::Instance();
        net.Plug<BuildingMgr>();
    }

    // The assertion returns from this helper only. A failed login is recorded, but the calling
    // test goes on to its next line.
    void LogIn() { ASSERT_TRUE(net.LogIn()); }

    // Waits for traffic between frames, so timed pushes and time-outs arrive within the bound.
    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }

    // The index counts the sent requests of one command from 0, so Body("game.upgradeBuilding", 1)
    // is the second upgrade request.
    std::string Body(const char* command, size_t i = 0) const { return net.Body(command, i); }

    // Declared before net, which is built from it. Members are destroyed in reverse order, so the
    // harness also outlives the server link.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeHomeMap> map = std::make_shared<FakeHomeMap>();
    // Records each lock added, as command and seconds, and each lock removed, as command. The
    // tests wait on the removed list to learn that a request has ended, whether by a reply or by
    // its time-out.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    // Points at the shared instance and is not owned by the fixture.
    BuildingMgr* mgr = nullptr;
};

using BuildingTap = EventTap<CEvent::BuildingUpdate, CEvent::BuildingChange, CEvent::BuildingAdd,
                             CEvent::BuildingDelete, CEvent::BuildingUpdateEnd>;

// The tap is made before the login, so an event fired while the records are read in would be
// counted.
TEST_F(BuildingServerTest, TheLoginSkipsTheRowlessRecordFiresNothingAndReportsTheBaseLevel) {
    BuildingTap tap;
    LogIn();
    EXPECT_EQ(mgr->OwnBuildings().size(), 7u);
    EXPECT_EQ(mgr->GetBuilding(8), nullptr) << "type 999 has no row";
    ASSERT_NE(mgr->BaseCenter(), nullptr);
    EXPECT_EQ(mgr->BaseCenter()->Level(), 5);
    // Buildings 2 and 3 are both of type 2, the oil factory.
    EXPECT_EQ(mgr->GetBuildingCount(2, 1), 2);
    EXPECT_EQ(tap.Size(), 0u) << "the login fires no event";
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("_uBMaxLv_", 0), 5) << "SetMaxBaseLv(5)";
}

TEST_F(BuildingServerTest, AnUpgradeRunsByItsPushAndItsTimeFallsWithTheClock) {
    EchoTexts texts;  // every key answers itself, so the compared tip is never empty
    LogIn();
    BuildingTap tap;
    // The second argument travels as the value beside each id, here {"2":0}; the later call with 1
    // sends {"3":1}.
    mgr->ReqUpgradeBuilding({2}, 0);
    // BuildingUpdateEnd is the last of the three events, so once it has come the whole sequence
    // can be compared in order.
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::BuildingUpdateEnd>() == 1u; }));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"BuildingUpdate", "BuildingChange", "BuildingUpdateEnd"}));
    EXPECT_EQ(Body("game.upgradeBuilding"), R"({"data":{"2":0}})");
    ASSERT_EQ(locks->added.size(), 1u);
    EXPECT_EQ(locks->added[0], (std::pair<std::string, float>{"game.upgradeBuilding", 5.0f}));
    // The push and the reply are separate messages. The events above do not show that the reply
    // was handled, so the lock gets a wait of its own.
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 1u; }));

    auto oil = mgr->GetBuilding(2);
    // The clock is set by hand so the remaining time is an exact number: 600 at the start, then
    // 600 - 250 = 350 after 250 seconds.
    Utility::SetServerTime(kServerTime);
    EXPECT_EQ(oil->GetUpgradeRemainTime(), 600) << "level 2 takes the second row's 600 s";
    Utility::SetServerTime(kServerTime + 250);
    EXPECT_EQ(oil->GetUpgradeRemainTime(), 350);
    EXPECT_EQ(mgr->ConstructingBuildings().size(), 1u);

    // The second turn: the builders are busy.
    mgr->ReqUpgradeBuilding({3}, 1);
    // The removed list keeps growing through the test, so 2 means the first request's lock and
    // this one's.
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 2u; }));
    // Exactly one tip in all also shows that the accepted upgrade before it raised none.
    ASSERT_EQ(dialogs->Of("tips").size(), 1u);
    EXPECT_EQ(dialogs->Of("tips")[0].texts.at(0), Localization::GetText("error_tips_4015"));
    EXPECT_EQ(Body("game.upgradeBuilding", 1), R"({"data":{"3":1}})");
}

TEST_F(BuildingServerTest, MovesSendOneRequestWithRowsNegatedAndReportEveryOutcome) {
    LogIn();
    EventTap<CEvent::MoveBuild> tap;
    const MapBuild a(2, 2, {11, 13});
    const MapBuild b(3, 2, {15, 13});
    // Two buildings go out in one request and come back as one event, whose id list names both.
    mgr->ReqMoveBuilding({&a, &b});
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1u; }));
    EXPECT_EQ(Body("game.moveBuilding"), R"({"data":{"2":{"X":11,"Y":-13},"3":{"X":15,"Y":-13}}})");
    {
        const auto moved = tap.Of<CEvent::MoveBuild>()[0];
        EXPECT_TRUE(moved.receiveMsg);
        EXPECT_TRUE(moved.success);
        // Checked with ASSERT because the next line reads through the pointer, and a failed move
        // carries a null list.
        ASSERT_NE(moved.idList, nullptr);
        EXPECT_EQ(*moved.idList, (std::vector<int64_t>{2, 3}));
    }

    // Dropped: the time-out reports that no reply came, and the lock is gone.
    mgr->ReqMoveBuilding({&a});
    ASSERT_TRUE(Pump([&] { return tap.Size() == 2u; }));
    {
        const auto lost = tap.Of<CEvent::MoveBuild>()[1];
        EXPECT_FALSE(lost.receiveMsg);
        EXPECT_FALSE(lost.success);
        EXPECT_EQ(lost.idList, nullptr);
    }
    // One removal comes from the answered move and one from the time-out, so the lock is freed on
    // both paths.
    EXPECT_EQ(std::count(locks->removed.begin(), locks->removed.end(), "game.moveBuilding"), 2);

    // A reply under another command on the move's sequence number is not the move's: that
    // command's handler takes it, and the move still ends at its time-out.
    mgr->ReqMoveBuilding({&b});
    ASSERT_TRUE(Pump([&] { return tap.Size() == 3u; }));
    EXPECT_FALSE(tap.Of<CEvent::MoveBuild>()[2].receiveMsg);
    // No create request was sent in this test. This removal can only come from the create handler
    // taking the stray reply.
    EXPECT_EQ(std::count(locks->removed.begin(), locks->removed.end(), "game.createBuilding"), 1);
    EXPECT_EQ(std::count(locks->removed.begin(), locks->removed.end(), "game.moveBuilding"), 3);
    // Emptied so that the checks below count from 0 again.
    tap.Clear();

    // A reply of another record class frees the lock and tells nothing.
    auto other = std::make_shared<CSTcpMsg>();
    // From here the messages are handed straight to the event manager without the server, which
    // gives the handler replies that the fixture's turns do not hold. The handler runs inside
    // FireEvent, so the checks follow without a wait.
    other->Rsp = std::make_shared<MsgRspCreateBuilding>();
    CEventManager::FireEvent(EventSender(nullptr), CMessageEvent::MsgEventMoveBuilding(other));
    EXPECT_EQ(tap.Size(), 0u);
    // The fourth removal: the lock goes even though the record was of the wrong class and no move
    // event was fired.
    EXPECT_EQ(std::count(locks->removed.begin(), locks->removed.end(), "game.moveBuilding"), 4);

    // A failure code: received, not done.
    auto refused = std::make_shared<CSTcpMsg>();
    auto rsp = std::make_shared<MsgRspMoveBuilding>();
    // A code other than 0 stands for a refusal. receiveMsg is then true with success false, while
    // a time-out leaves both false, so a listener can tell the two apart.
    rsp->code = 3;
    refused->Rsp = rsp;
    CEventManager::FireEvent(EventSender(nullptr), CMessageEvent::MsgEventMoveBuilding(refused));
    ASSERT_EQ(tap.Size(), 1u);
    EXPECT_TRUE(tap.Of<CEvent::MoveBuild>()[0].receiveMsg);
    EXPECT_FALSE(tap.Of<CEvent::MoveBuild>()[0].success);
}

TEST_F(BuildingServerTest, CreatingReportsTheRowAndTheNewBuildingArrivesByPush) {
    LogIn();
    // A null site must be turned away before anything is locked, or the screen would stay locked
    // with no reply on the way.
    mgr->ReqCreateBuilding(nullptr);
    EXPECT_TRUE(locks->added.empty()) << "nothing sent, nothing locked";
    EventTap<CEvent::BuildingAdd> tap;
    // Id 0 because the building does not exist yet. The row becomes buildingType 2, and {5, 6} is
    // sent as x 5, y -6.
    const MapBuild site(0, 2, {5, 6});
    mgr->ReqCreateBuilding(&site);
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1u; }));
    EXPECT_EQ(Body("game.createBuilding"), R"({"buildingType":2,"x":5,"y":-6})");
    // Id 9 is not in the request; it first appears with the push. The event must carry the same
    // object that the manager now holds, so the pointers are compared.
    auto added = mgr->GetBuilding(9);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(tap.Of<CEvent::BuildingAdd>()[0].data, added);
    std::vector<std::vector<eng::HostValue>> reports;
    for (const auto& call : net.host->Calls()) {
        // The method name is tested first, so std::get reads the first argument of addCustomEvent
        // calls only; on an argument that is not a string it would throw.
        if (call.method == "addCustomEvent" && std::get<std::string>(call.args.at(0)) == "createBuilding2") {
            reports.push_back(call.args);
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    // The list is flat, with a key followed by its value. Later pairs may follow, so only the
    // first one is compared.
    const auto& pairs = std::get<std::vector<std::string>>(reports[0].at(1));
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], "bId");
    EXPECT_EQ(pairs[1], "2");
}

TEST_F(BuildingServerTest, TheCollectReplyAnimatesOnlyOnMapEntriesWithAnAmount) {
    LogIn();
    EventTap<CEvent::PlayCollectResAnimation> tap;
    mgr->ReqCollectResBuilding(2);
    // Waiting for the lock rather than the event means the test goes on to its count even if no
    // animation was fired.
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 1u; }));
    ASSERT_EQ(tap.Size(), 1u) << "building 3 collected nothing, 77 is not on the map";
    // This compares addresses: the fake map gives the same handle for building 2 on each call.
    EXPECT_EQ(tap.Of<CEvent::PlayCollectResAnimation>()[0].data, map->GetMapBuildData(2));
    EXPECT_EQ(tap.Of<CEvent::PlayCollectResAnimation>()[0].collectNum, 50);
}

TEST_F(BuildingServerTest, TheOtherRequestsSendTheirFieldsAndTheirRepliesFreeTheLocks) {
    LogIn();
    EventTap<CEvent::BuildingUpgradeFinish, CEvent::BuildingRepairingFinish> tap;
    eng::OrderedMap<int64_t, int32_t> cards;
    cards[4107] = 1;
    // The field's own id is 0 and its parent is 6. The request must name the parent, hence
    // buildingId 6 in the body, and y 9 goes out as -9.
    const MapBuild field(0, 60, {7, 9}, 6);
    // One request, the command it is sent under and the exact body expected.
    struct Case {
        const char* command;
        std::function<void()> send;
        const char* body;
    };
    // Bodies are compared as text, so the order of keys counts as well, with X and Y ahead of
    // buildingId. ReqSetUnitPosition takes plain numbers and sends -4 as given, unlike the
    // requests that read a map building and turn the sign.
    const Case cases[] = {
        {"game.cancelUpgradeBuilding", [&] { mgr->ReqCancelUpgradeBuilding(2); }, R"({"buildingId":2})"},
        {"game.completedUpgradeBuilding", [&] { mgr->ReqCompletedUpgradeBuilding(2, &cards, false); },
         R"({"buildingId":2,"costItems":{"4107":1},"immediatelyCompleted":false})"},
        {"game.repairBuilding", [&] { mgr->ReqRepairing(4, true, false); },
         R"({"buildingId":4,"isAll":true,"isCost":false})"},
        {"game.setUnitPostion", [&] { mgr->ReqSetUnitPosition(6, 3, -4); }, R"({"X":3,"Y":-4,"buildingId":6})"},
        {"game.setMineFields", [&] { mgr->ReqSetMineFields(&field); }, R"({"X":7,"Y":-9,"buildingId":6})"},
        {"game.produceMine", [&] { mgr->ReqProduceMine(6); }, R"({"buildingId":6})"},
        {"game.cancelProduceMine", [&] { mgr->ReqCancelProduceMine(6); }, R"({"buildingId":6})"},
        {"game.completedProduceMine", [&] { mgr->ReqCompletedProduceMine(); }, R"({})"},
        {"game.overloadBuilding", [&] { mgr->ReqOverloadBuilding(5); }, R"({"buildingId":5})"},
        {"game.cancelOverloadBuilding", [&] { mgr->ReqCancelOverloadBuilding(5); }, R"({"buildingId":5})"},
    };
    for (const Case& c : cases) {
        // Locks pile up over the loop, so each turn waits for one more than it found. Sending the
        // next request only after that keeps back() the lock of the current command.
        const size_t before = locks->removed.size();
        c.send();
        ASSERT_TRUE(Pump([&] { return locks->removed.size() == before + 1; })) << c.command;
        EXPECT_EQ(locks->removed.back(), c.command);
        EXPECT_EQ(Body(c.command), c.body) << c.command;
    }
    // Cancelling and completing both name building 2, yet only one finish event is expected. The
    // other requests in the table add nothing to this tap.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"BuildingUpgradeFinish", "BuildingRepairingFinish"}));
    EXPECT_EQ(tap.Of<CEvent::BuildingUpgradeFinish>()[0].BuildingId, 2);
    EXPECT_EQ(tap.Of<CEvent::BuildingRepairingFinish>()[0].BuildingId, 4);
}

TEST_F(BuildingServerTest, TheRoadUpgradesInTheHallAndTheTimedPushCompletesALevel) {
    // The first key names the altar and the second is the pattern: {0} takes the name and {1} the
    // new level, giving "Altar reached 2".
    HeldTexts texts({{"building44_name", "Altar"}, {"upgrade_complete", "{0} reached {1}"}});
    Fsm fsm;
    // The hall state is entered by hand so that it is active when the timed push arrives.
    fsm.RegisterState(HallMainState::CreateSharedInstance());
    fsm.EnterState(HallMainState::Name());
    ASSERT_TRUE(HallMainState::IsInstanceActive());
    LogIn();
    BuildingTap tap;
    mgr->ReqUpgradeBuilding({2}, 0);
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::BuildingUpdateEnd>() == 1u; }));
    auto oil = mgr->GetBuilding(2);
    Utility::SetServerTime(kServerTime + 10);
    // Only the difference is tested, so the exact start does not matter: an upgrade begun at
    // kServerTime would have 590 s left here and 530 s a minute later.
    const int32_t early = oil->GetUpgradeRemainTime();
    Utility::SetServerTime(kServerTime + 70);
    EXPECT_EQ(oil->GetUpgradeRemainTime(), early - 60) << "the time left falls with the clock";
    EXPECT_TRUE(dialogs->Of("message").empty()) << "an upgrade that starts shows nothing";

    // The timed push: the altar one level up, its upgrade done.
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::BuildingUpdateEnd>() == 2u; }));
    EXPECT_EQ(mgr->GetBuilding(7)->Level(), 2);
    EXPECT_FALSE(mgr->GetBuilding(7)->IsUpgrading());
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].texts.at(0), "Altar reached 2");
    EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::NORMAL));
}

TEST_F(BuildingServerTest, TheTutorialHidesItsBuildingsAndGivesThemBack) {
    LogIn();
    GuideMgr& guide = *GuideMgr::Instance();
    guide.NewPlayerGuideFlag = static_cast<ETeachPhase>(8);
    mgr->GuideUpdateBuildingData();
    // The count is still that of the login, so a phase that hides nothing leaves the list whole.
    EXPECT_EQ(mgr->OwnBuildings().size(), 7u) << "phase 8 hides nothing";

    guide.NewPlayerGuideFlag = static_cast<ETeachPhase>(0);
    guide.GuideType = 0;  // not the new-battle guide: the defence platform goes too
    mgr->GuideUpdateBuildingData();
    // A reference to the manager's own cache, not a copy. The later checks see it change without
    // asking for it again.
    const auto& hidden = mgr->GuideRemoveCache();
    EXPECT_EQ(hidden.size(), 4u);
    for (int64_t id : {6, 2, 4, 5}) {
        EXPECT_NE(hidden.Find(id), nullptr) << id;
        EXPECT_EQ(mgr->GetBuilding(id), nullptr) << id;
    }
    // Buildings 2 and 3 share a type, but hiding goes by id: 2 is taken away and 3 stays.
    EXPECT_NE(mgr->GetBuilding(3), nullptr) << "one oil factory per id";

    // Giving back one building puts it among the owned again without taking it out of the cache.
    mgr->GuideGiveBackBuildingData(2);
    ASSERT_NE(mgr->GetBuilding(2), nullptr);
    EXPECT_NE(hidden.Find(2), nullptr) << "it stays among the hidden";

    // Hiding again first gives back what is still hidden, so nothing is lost. The game flow's
    // tutorial state reaches both operations through the building gate.
    BuildingMgr::InstallPort();
    BuildingGatePort::Current()->GuideUpdateBuildingData();
    // Building 2 was both owned and cached before this call. Four hidden and three owned again
    // shows it was neither lost nor counted twice.
    EXPECT_EQ(hidden.size(), 4u);
    EXPECT_EQ(mgr->OwnBuildings().size(), 3u);
    // Unlike the single give-back, this one also empties the cache: 3 + 4 brings back all 7.
    BuildingGatePort::Current()->GuideGiveBackAll();
    EXPECT_TRUE(hidden.empty());
    EXPECT_EQ(mgr->OwnBuildings().size(), 7u);
    // The port is shared by the whole process, so the gate is taken out again before other tests
    // run.
    BuildingGatePort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
