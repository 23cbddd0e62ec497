// The system-city label against the local server: the badge refresh of the map function reloads the units of the
// visible zones, and no other badge refresh does.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "worldmap/ui/hud/HudFixture.h"
#include "worldmap/ui/tiles/UISlgHeadSystemCity.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

class UISlgHeadSystemCityServerTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The zone requests go out only inside an open season, on an entered map.
        previous = ActivityMgrPort::Current();
        season->season = ActivityMgrPort::ServerTypeConfig{4001, 0};
        ActivityMgrPort::Install(season);
        map->entered = true;
    }
    void TearDown() override {
        ActivityMgrPort::Install(previous);
        HudFixture::TearDown();
    }
    std::shared_ptr<FakeSeasonActivities> season = std::make_shared<FakeSeasonActivities>();
    std::shared_ptr<ActivityMgrPort> previous;
};

TEST_F(UISlgHeadSystemCityServerTest, TheMapBadgeRefreshReloadsTheVisibleZonesUnits) {
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.slgLoadZoneMap"); }));
    eng::SceneObject* label = eng::SceneObject::Create("Label");
    ASSERT_NE(label->AddComponent<UISlgHeadSystemCity>(), nullptr);
    const size_t before = net.Sent("game.slgLoadZoneMap");
    CEventManager::FireEvent(EventSender(), CEvent::RedDotNetRefresh(7));
    CEventManager::FireEvent(EventSender(), CEvent::RedDotNetRefresh(UISlgHeadSystemCity::kReloadFunc));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgLoadZoneMap") > before; }));
    EXPECT_EQ(net.Sent("game.slgLoadZoneMap"), before + 1) << "only the map function's refresh reloads";
    const std::string body = net.Body("game.slgLoadZoneMap", before);
    EXPECT_NE(body.find(R"("dataType":1)"), std::string::npos) << body;
}

}  // namespace
}  // namespace wendle::test
