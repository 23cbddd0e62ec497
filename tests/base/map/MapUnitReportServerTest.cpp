// The home map's unit report against the in-process local server: with no other report
// installed, the moved units go out through the unit manager and are synced.
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapUnitData.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/BaseRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

class MapUnitReportServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("units.json"));
        ASSERT_TRUE(net.LogIn());
    }

    static std::shared_ptr<BaseMapUnitData> Unit(int64_t id, int64_t x, int64_t y, int32_t angle) {
        auto record = std::make_shared<CJsonUnit>();
        record->id = id;
        record->x = x;
        record->y = y;
        record->angle = angle;
        return std::make_shared<BaseMapUnitData>(record, nullptr);
    }

    std::string Body(size_t i) const { return net.Body("game.setUnitsData", i); }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
};

TEST_F(MapUnitReportServerTest, MovedUnitsGoOutThroughTheUnitManagerAndAreSynced) {
    ASSERT_FALSE(BaseMap::UnitsReporter());
    BaseMap map;
    auto moved = Unit(7, 120, 340, 90);
    auto idle = Unit(8, 10, 20, 0);
    ASSERT_TRUE(map.AddUnit(moved, nullptr));
    ASSERT_TRUE(map.AddUnit(idle, nullptr));
    moved->SetStatus(3);
    eng::test::LogCapture log;
    map.OnUnitSync();
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return net.Sent("game.setUnitsData") >= 1u; }, 1200));
    EXPECT_EQ(Body(0), R"({"units":{"7":{"x":120,"y":340,"angle":90,"state":3}}})");
    EXPECT_FALSE(moved->Ready2Sync);
    EXPECT_EQ(moved->ServerRecord()->status, 3);

    // The connection drops a request of a command still waiting for its reply: wait for it.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return log.Contains("RecvTcpMsg:game.setUnitsData"); }, 1200));

    // Nothing ready: nothing is sent; the next ready unit goes out alone.
    map.OnUnitSync();
    idle->SetStatus(1);
    map.OnUnitSync();
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return net.Sent("game.setUnitsData") >= 2u; }, 1200));
    EXPECT_EQ(net.Sent("game.setUnitsData"), 2u);
    EXPECT_EQ(Body(1), R"({"units":{"8":{"x":10,"y":20,"angle":0,"state":1}}})");
}

}  // namespace
}  // namespace wendle::test
