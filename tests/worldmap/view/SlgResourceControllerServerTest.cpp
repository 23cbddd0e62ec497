// A resource point against the local server: while someone is at the point, the zone is asked for
// during the second after its gathering ended, and in no other second.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "util/time/UtilityTime.h"
#include "worldmap/view/SlgResourceController.h"
#include "worldmap/WorldMapServerFixture.h"

namespace wendle::test {
namespace {

class SlgResourceControllerServerTest : public WorldMapServerFixture {
protected:
    void SetUp() override {
        EnterOpenSeason();
        ASSERT_TRUE(net.Start("worldzone.json"));
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(AwaitOwnState(MapCells::None));
    }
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
