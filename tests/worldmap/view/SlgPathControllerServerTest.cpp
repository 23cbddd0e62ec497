// A march that is already due against the local server: its carriage drives for 1.1 s, then the
// line asks for the zone and after it for the own state.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "worldmap/view/SlgPathController.h"
#include "worldmap/WorldMapServerFixture.h"

namespace wendle::test {
namespace {

class SlgPathControllerServerTest : public WorldMapServerFixture {
protected:
    void SetUp() override {
        EnterOpenSeason();
        ASSERT_TRUE(net.Start("worldzone.json"));
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(AwaitOwnState(MapCells::None));
        eng::Tilemap* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        tiles->SetTile({-250, -250, 0});
        tiles->SetTile({249, 249, 0});
        map->SetTilemap(tiles);
    }

    /// The commands the server received from `from` on, in order, of the two requests watched.
    [[nodiscard]] std::vector<std::string> Requests(size_t from) const {
        std::vector<std::string> out;
        const auto frames = net.server->Frames();
        for (size_t i = from; i < frames.size(); ++i) {
            const auto& f = frames[i];
            if (f.direction == devserver::Direction::In && (f.command == kZone || f.command == kState)) {
                out.push_back(f.command);
            }
        }
        return out;
    }
};

TEST_F(SlgPathControllerServerTest, ADueMarchDrivesFor1Point1SecondsThenAsksForTheZoneAndThenTheState) {
    eng::SceneObject* carriage = eng::SceneObject::Create("carriage");
    carriage->SetActive(false);
    eng::SceneObject* path = eng::SceneObject::Create("pathRender");
    path->AddComponent<eng::LineRenderer>();
    auto* ctl = path->AddComponent<SlgPathController>();
    ctl->_baseCarriage = eng::Ref<eng::SceneObject>(carriage);
    int pooled = 0;
    size_t before = 0;
    size_t askedBeforeArrival = 0;
    // Counted when the line goes back, which is before it asks for anything.
    ctl->visualHooks.ReturnToPool = [&](int64_t) {
        ++pooled;
        askedBeforeArrival = Requests(before).size();
    };

    PathInfo march;
    march.Id = 3;
    march.Start = {-150, -150, 0};
    march.End = {-140, -150, 0};
    march.StartGrid = {100, 100};
    march.EndGrid = {110, 100};
    march.Waypoints = {march.Start, march.End};
    march.Style = PathType::Recon;
    march.Lifetime = 0;
    march.PassRatio = 1;

    before = net.server->Frames().size();
    ctl->UpdatePath(march, false);
    const double start = h.GetEngine().GetClock().Time();
    // Frames of 0.05 s: the arrival lands in the frame that passes 1.1 s.
    ASSERT_TRUE(h.RunUntil([&] { return pooled == 1; }, 100, 0.05));
    EXPECT_NEAR(h.GetEngine().GetClock().Time() - start, 1.1, 0.05 + 1e-6);
    EXPECT_EQ(askedBeforeArrival, 0u) << "nothing is asked before the arrival";
    ASSERT_TRUE(net.Pump([&] { return Requests(before).size() >= 2; }));
    EXPECT_EQ(Requests(before), (std::vector<std::string>{kZone, kState}));
}

}  // namespace
}  // namespace wendle::test
