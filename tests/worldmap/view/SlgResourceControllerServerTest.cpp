// A resource point against the local server: while someone is at the point, the zone is asked for
// during the second after its gathering ended, and in no other second.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SlgMapPort.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/view/SlgResourceController.h"

namespace wendle::test {
namespace {

constexpr const char* kZone = "game.slgLoadZoneMap";

class EnteredMap final : public SlgMapPort {
public:
    bool IsEnterMap() override { return true; }
};

class OpenSeason final : public ActivityMgrPort {
public:
    std::optional<ServerTypeConfig> GetConfigFromServerType(int32_t activityType, int32_t serverType) override {
        return activityType == 1 && serverType == 4000 ? std::optional<ServerTypeConfig>(ServerTypeConfig{4001, 0})
                                                       : std::nullopt;
    }
    bool IsActivityOpen(int64_t id) override { return id == 4001; }
};

class SlgResourceControllerServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        SlgMapPort::Install(std::make_shared<EnteredMap>());
        ActivityMgrPort::Install(std::make_shared<OpenSeason>());
        ASSERT_TRUE(net.Start("worldzone.json"));
        ASSERT_TRUE(net.LogIn());
        EventTap<CEvent::SlgStateSuccess> state;
        (void)SlgMapTileMgr::Instance();  // asks for the own state at once
        ASSERT_TRUE(net.Pump([&] { return state.Count<CEvent::SlgStateSuccess>() == 1; }));
    }
    void TearDown() override {
        SlgEnemyInfoManager::DestroyInstance();
        SlgMapPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
};

TEST_F(SlgResourceControllerServerTest, GatheringEndingAtSecondTAsksForTheZoneDuringSecondTPlusOneOnly) {
    // The server second of every zone request as it leaves.
    std::vector<int64_t> sentAt;
    TcpNetwork& tcp = GameConnector::Instance()->Network();
    auto previous = tcp.FrameObserver;
    tcp.FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
        if (previous) {
            previous(t);
        }
        if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.command == kZone) {
            sentAt.push_back(Utility::GetServerTime());
        }
    };
    auto* point = eng::SceneObject::Create("point")->AddComponent<SlgResourceController>();
    const int64_t start = Utility::GetServerTime();
    Utility::SetServerTime(start);  // the second `start` begins now
    ResourceInfo info;
    info.Id = 12;
    info.OwnerId = 5;
    info.gatherCompletedTime = start + 1;  // T
    point->Initialize(info);

    h.RunFor(3.5);  // through the seconds T − 1, T, T + 1 and T + 2
    ASSERT_TRUE(net.Pump([&] { return Utility::GetServerTime() > start + 3; }));
    ASSERT_FALSE(sentAt.empty()) << "the zone was asked for";
    for (const int64_t second : sentAt) {
        EXPECT_EQ(second, start + 2) << "asked only during T + 1";
    }
    EXPECT_GE(net.Sent(kZone), 1u);

    // Nobody at the point: no request, whatever the second.
    sentAt.clear();
    info.OwnerId = 0;
    info.gatherCompletedTime = Utility::GetServerTime() - 1;
    point->Initialize(info);
    h.RunFor(1.5);
    EXPECT_TRUE(sentAt.empty());
    tcp.FrameObserver = std::move(previous);
}

}  // namespace
}  // namespace wendle::test
