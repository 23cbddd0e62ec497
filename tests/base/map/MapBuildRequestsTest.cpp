// The requests of a selected wall line or building against the local server: the wall-line
// upgrade in one request and the cases that send nothing, the overload with its notice, and
// the opponent search with and without protection.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallState.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/MapMarkers.h"
#include "config/tables/JCBuilding.gen.h"
#include "devserver/server/DevServer.h"
#include "engine/app/LocalSettings.h"
#include "engine/scene/SceneObject.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "TestMap.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Drives MapBuildModel's request methods through a selection held by a real BaseMapHandler and
// compares what reaches the local server and which dialogs open. Each test places walls with Wall,
// selects one of them or its whole line, calls the request and then pumps the network until the
// server has the body. Dialogs and battles are replaced by fakes that record their calls, so a
// refused request can be told from a sent one. The selection must exist before the call, as the
// requests take their buildings from it and not from an argument.
constexpr int32_t kWall = 17;
constexpr int32_t kPowerStation = 12;
using State = MapHandleState;

class Battles final : public BattleMgrPort {
public:
    // Records the group and starts no battle, so a test can count how often a search went through.
    void ReqEnterBattle(int32_t group) override { groups.push_back(group); }
    std::vector<int32_t> groups;
};

// A map whose input handler is the one the test drives, as a map variant owns its own.
class HandledMap final : public BaseMap {
public:
    // Sets the base class's handler, so the map and the fixture share one object and a selection
    // made by the test is the one the requests see.
    void Own(std::shared_ptr<BaseMapHandler> handler) { _handler = std::move(handler); }
};

// Logs in to a local server, shows a map with an empty grid and gives it a handler.
class MapBuildRequestsTest : public ::testing::Test {
public:
    void SetUp() override {
        // The fakes go in before the login and the map, so later set-up steps already meet them.
        DialogsPort::Install(dialogs);
        BattleMgrPort::Install(battles);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        eng::LocalSettings::Get().SetInt("_uBMaxLv_", 0);
        ASSERT_TRUE(net.Start("buildings.json"));
        // Plugged in between Start and LogIn, so the manager is in place when the login runs.
        net.Plug<BuildingMgr>();
        ASSERT_TRUE(net.LogIn());
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", eng::SceneObject::Create("SceneObject"));
        eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        map = std::make_shared<HandledMap>();
        // The expansion comes before CreateGrids, and both before any building is placed on the
        // cells.
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(std::make_shared<RecordingFactory>()));
        // The component is added first because the next line reaches it through
        // MapDefine::Instance().
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        HallState::CreateInstance();
        // The handler gets a plain pointer that does not keep the map alive, so the map has to be
        // created first and held by the fixture.
        handler = std::make_shared<BaseMapHandler>(map.get());
        map->Own(handler);
        BagMgr* bag = BagMgr::Instance();
        // The caps are raised first, so the 10000 set below lies under them. A wall row costs 10
        // of r1, which leaves plenty for every line in these tests.
        bag->SetR1Max(100000);
        bag->SetR2Max(100000);
        bag->SetR1(10000);
        bag->SetR2(10000);
    }
    void TearDown() override {
        // The handler is shut down while the map and the hall state still exist; the fixture's
        // members are destroyed only after TearDown.
        handler->UnInitialize();
        HallState::DestroyInstance();
    }
    // A one-cell wall at (5, y) of `level`; its row has three cost rows, the second needing
    // `requirement` when given.
    std::shared_ptr<BaseMapBuildData> Wall(int64_t id, int32_t y, int32_t level, bool upgrading = false,
                                           std::vector<std::vector<int32_t>> requirement = {}) {
        auto cfg = std::make_shared<JCBuildingData>();
        cfg->id = kWall;
        cfg->model = kWall;
        // Going up from level n uses costs[n], so levels 0 to 2 have a row and level 3 is the
        // last.
        cfg->costs.resize(3);
        for (auto& row : cfg->costs) {
            row.time = 600;
            row.r1 = 10;
        }
        // This is the row a level 1 wall needs, so a requirement here stops walls built at level
        // 1.
        cfg->costs[1].re = std::move(requirement);
        auto svr = std::make_shared<CJsonBuilding>();
        svr->id = id;
        svr->type = kWall;
        svr->level = level;
        // Zero means no upgrade is running. An upgrade begun now has its full 600 still ahead of
        // it.
        svr->begin_upgrade = upgrading ? Utility::GetServerTime() : 0;
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = kWall;
        r->LocalConfigID = kWall;
        r->GridNumber = 1;
        r->PixelEdge = 20;
        // The column is fixed at 5, so walls given neighbouring y values touch and form one line.
        r->SetSPosition(MapBuildModel::MapXYToSPosition(5, y));
        // The map record, the server record and the building data carry the same id, which is also
        // the key in the request body.
        r->buildingData = std::make_shared<BuildingData>(id, cfg, svr);
        // Adding comes before placing. These are EXPECT checks because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(map->AddBuilding(r, nullptr));
        EXPECT_TRUE(map->TryPlaceBuilding(r, false, true));
        return r;
    }
    // Selects one wall and then widens the selection to its line. The walls must already be
    // placed, and any wall of the line will do as the start.
    void SelectLine(int64_t id) {
        handler->SelectingBuild(id, false, false, false, true, true, true);
        handler->SetSelectingBuildListState();
        ASSERT_EQ(handler->State, State::SelectingBuildList);
    }
    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }
    // Counts all upgrade bodies the server has received in this test, not just those since the
    // last call.
    size_t Upgrades() const { return net.server->RequestBodies("game.upgradeBuilding").size(); }
    // Keeps only the calls of kind "message" and checks on the way that each has the error style;
    // other dialogs are ignored.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->calls) {
            if (c.kind == "message") {
                EXPECT_EQ(c.style, static_cast<int32_t>(EMessageTipsStyle::ERROR));
                out.push_back(c.texts[0]);
            }
        }
        return out;
    }

    // Must stay above net, which is built from it.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    EchoTexts texts;  // every key answers itself, so a compared text is never empty
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<Battles> battles = std::make_shared<Battles>();
    // Installed while the fixture is being constructed, so it is in place before SetUp begins.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<HandledMap> map;
    std::shared_ptr<BaseMapHandler> handler;
};

TEST_F(MapBuildRequestsTest, AWallLineGoesUpInOneRequestAndOnlyWhatCanGoUpIsAsked) {
    Wall(1, 3, 1);
    Wall(2, 4, 3);  // at its last level: left out
    Wall(3, 5, 0);
    // The selected wall is itself at its last level, which does not stop the rest of the line.
    SelectLine(2);
    MapBuildModel::ReqUpgradeWallList(0);
    ASSERT_TRUE(Pump([&] { return Upgrades() == 1; }));
    // One body carries a key for each wall that can go up; wall 2 is absent although it is part of
    // the line.
    EXPECT_EQ(net.Body("game.upgradeBuilding"), "{\"data\":{\"1\":0,\"3\":0}}");
    EXPECT_TRUE(Messages().empty());

    // Outside a line selection nothing is asked.
    handler->UnSelectBuildingList();
    MapBuildModel::ReqUpgradeWallList(0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MapBuildRequestsTest, ALineThatCannotGoUpSaysWhyAndSendsNothing) {
    struct Case {
        const char* name;
        std::function<void(MapBuildRequestsTest&)> build;
        bool says;            // a message is shown
        std::string message;  // which
    };
    // Built from the building 55 and the level 50 that the cases below put in their requirement.
    const std::string required =
        Localization::GetText("base_builderr_thlevelreqd", 50, Localization::GetText("building{0}_name", 55));
    const Case cases[] = {
        {"every wall at its last level",
         [](MapBuildRequestsTest& t) {
             t.Wall(1, 3, 3);
             t.Wall(2, 4, 3);
         },
         true, Localization::GetText("wc_tip9")},
        {"every wall misses a requirement",
         [](MapBuildRequestsTest& t) {
             t.Wall(1, 3, 1, false, {{55, 1, 50}});
             t.Wall(2, 4, 1, false, {{55, 1, 50}});
         },
         true, required},
        {"one wall upgrading",
         [](MapBuildRequestsTest& t) {
             t.Wall(1, 3, 1);
             // One running upgrade stops the whole line without a message, even though wall 1
             // could go up by itself.
             t.Wall(2, 4, 1, true);
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->calls.clear();
        c.build(*this);
        SelectLine(1);
        // Both ways to pay are tried and must end the same way, which is why the message is
        // expected twice.
        MapBuildModel::ReqUpgradeWallList(0);
        MapBuildModel::ReqUpgradeWallList(1);
        if (!c.says) {
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_EQ(Messages(), (std::vector<std::string>{c.message, c.message}));
        }
        // The selection is dropped before its walls are removed. The next case uses the same ids
        // and cells again, so both must be free.
        handler->UnSelectBuildingList();
        map->RemoveBuilding(1, true);
        map->RemoveBuilding(2, true);
    }
    // A request that is sent reaches the server: none of the above did.
    Wall(1, 3, 1);
    Wall(2, 4, 1);
    SelectLine(1);
    MapBuildModel::ReqUpgradeWallList(0);
    // The count runs over the whole test, so it would already be above 1 had a case in the loop
    // sent a request.
    ASSERT_TRUE(Pump([&] { return Upgrades() == 1; }));
    EXPECT_EQ(net.Body("game.upgradeBuilding"), "{\"data\":{\"1\":0,\"2\":0}}");
}

TEST_F(MapBuildRequestsTest, PayingWithCreditsWithoutCreditsOffersThemAndSendsNothing) {
    Wall(1, 3, 1);
    Wall(2, 4, 1);
    SelectLine(1);
    BagMgr::Instance()->SetCredits(0);
    BagMgr::Instance()->SetCredits2(0);
    // Way 1 pays with credits. With both balances at zero it opens the offer to buy them and sends
    // nothing.
    MapBuildModel::ReqUpgradeWallList(1);
    ASSERT_EQ(dialogs->Of("buyCredits").size(), 1u);
    MapBuildModel::ReqUpgradeWallList(7);  // no such way to pay
    // Counts calls of every kind, so the unknown way to pay has opened no dialog of its own.
    EXPECT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(Upgrades(), 0u);
}

TEST_F(MapBuildRequestsTest, RunningResourcesAreTakenCostByCostAndNeverGoBelowZero) {
    struct Case {
        int64_t cost1, cost2, bag1, bag2;
        int64_t left1, left2, need1, need2;
    };
    // In the second case the first bag holds 5 against a cost of 10, so it ends at 0 with 5 still
    // needed, while the second pays 20 from 30 and keeps 10.
    const Case cases[] = {
        {10, 20, 100, 100, 90, 80, 0, 0},
        {10, 20, 5, 30, 0, 10, 5, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {7, 9, 0, 0, 0, 0, 7, 9},
    };
    for (const Case& c : cases) {
        int64_t bag1 = c.bag1;
        int64_t bag2 = c.bag2;
        // Starts at -1 so that an expected 0 shows the output was written, not left alone or added
        // to.
        int64_t need1 = -1;
        int64_t need2 = -1;
        // The bags are changed in place, so a caller can pass the same two variables on to the
        // next cost.
        MapBuildModel::CalculateRes(c.cost1, c.cost2, bag1, bag2, need1, need2);
        EXPECT_EQ(bag1, c.left1);
        EXPECT_EQ(bag2, c.left2);
        EXPECT_EQ(need1, c.need1);
        EXPECT_EQ(need2, c.need2);
    }
}

TEST_F(MapBuildRequestsTest, AnOverloadIsAskedForTheSelectedStationAndExplained) {
    MapBuildModel::OverloadBuilding();
    MapBuildModel::CancelOverloadBuilding();
    EXPECT_TRUE(dialogs->calls.empty()) << "nothing without a selection";

    auto station = Wall(4, 20, 1);
    // Changed before the selection, this turns the placed wall into a station by its config id;
    // its other fields keep the wall's values.
    station->LocalConfigID = kPowerStation;
    handler->SelectingBuild(4, false, false, false, true, true, true);
    MapBuildModel::OverloadBuilding();
    // The request travels through the network loop, so the body can be read only after pumping.
    ASSERT_TRUE(Pump([&] { return !net.server->RequestBodies("game.overloadBuilding").empty(); }));
    EXPECT_EQ(net.Body("game.overloadBuilding"), "{\"buildingId\":4}");
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts[0], "UINoticeDialog");
}

TEST_F(MapBuildRequestsTest, TheOpponentSearchAsksAProtectedPlayerFirst) {
    auto player = std::make_shared<CJsonPlayer>();
    player->base2 = std::make_shared<CJsonBase>();
    // The test keeps its own pointer to this record, so the protection times set below are seen
    // without storing it again.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;

    // A protection that ends at this moment counts as over: the search goes straight to group 1
    // without a question.
    player->base2->protected2 = Utility::GetServerTime();  // 0 s left
    MapBuildModel::FindEnemy();
    EXPECT_EQ(battles->groups, (std::vector<int32_t>{1}));
    EXPECT_TRUE(dialogs->Of("open1").empty());

    // Two days are 172800 s, and the warning must be built from that full remainder.
    player->base2->protected2 = Utility::GetServerTime() + 2 * 86400;
    MapBuildModel::FindEnemy();
    EXPECT_EQ(battles->groups.size(), 1u) << "asked first";
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts[0], Localization::GetText("warning_title"));
    EXPECT_EQ(asked[0].texts[1], Localization::GetText("protected_time_lost_warning", Utility::ToDHM(2 * 86400)));
    EXPECT_EQ(asked[0].texts[2], Localization::GetText("btn_forfeit_protection"));
    // Closing the dialog drops the search, so the next FindEnemy has to ask again.
    ASSERT_TRUE(dialogs->Press(DialogsPort::ButtonNone));
    EXPECT_EQ(battles->groups.size(), 1u) << "closing sends nothing";
    MapBuildModel::FindEnemy();
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    // The second entry comes from the confirmed search alone; the one that was closed added
    // nothing.
    EXPECT_EQ(battles->groups, (std::vector<int32_t>{1, 1}));
}

}  // namespace
}  // namespace wendle::test
