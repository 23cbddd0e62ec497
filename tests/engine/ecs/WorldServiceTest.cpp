// The engine's worlds: run in the frame loop's two entity phases with the scaled frame step, and
// destroyed with the engine.
#include <vector>

#include <gtest/gtest.h>

#include "EcsTestTypes.h"
#include "engine/ecs/WorldService.h"
#include "support/EngineHarness.h"

namespace eng::ecs::test {
namespace {

// Reports its own destruction through a flag that lives outside the system, because the object is
// gone by the time a test can look. OnDestroy writes through the pointer unchecked, so the flag
// must be set before the world can be destroyed and must outlive it.
class Farewell final : public SystemBase {
public:
    bool* destroyed = nullptr;

protected:
    void OnDestroy() override { *destroyed = true; }
};

TEST(WorldServiceTest, WorldsRunInTheEntityPhasesWithTheScaledFrameStep) {
    // Declared outside the inner scope because the harness ends at that scope's brace and
    // OnDestroy still writes here then.
    bool destroyed = false;
    {
        eng::test::EngineHarness h;
        // Must come before Current(), which brings the service into being; Find() only looks.
        EXPECT_EQ(WorldService::Find(), nullptr);
        WorldService& service = WorldService::Current();
        EXPECT_EQ(WorldService::Find(), &service);
        World& world = service.CreateWorld("first");
        service.SetDefaultWorld(&world);
        std::vector<std::string> trace;
        std::vector<float> deltas;
        auto& sim = world.AddSystem<Probe<1>>(Placement::In<SimulationStage>());
        auto& view = world.AddSystem<Probe<2>>(Placement::In<PresentationStage>());
        sim.trace = &trace;
        view.trace = &trace;
        view.onUpdate = [&](ProbeBase& p) { deltas.push_back(p.DeltaTime()); };
        std::vector<std::string> phases;
        auto update = h.GetEngine().Loop().Add(Phase::Update, [&] { trace.push_back("update"); });
        auto late = h.GetEngine().Loop().Add(Phase::LateUpdate, [&] { trace.push_back("late"); });
        h.Frame(0.02);
        EXPECT_EQ(trace, (std::vector<std::string>{"update", "Probe<1>", "Probe<2>", "late"}));
        h.GetEngine().GetClock().SetTimeScale(3);
        h.Frame(0.02);
        ASSERT_EQ(deltas.size(), 2u);
        // The view system records one step per frame, so index 1 is the frame after the scale
        // change: 0.02 * 3 = 0.06.
        EXPECT_FLOAT_EQ(deltas[1], 0.06f);
        world.AddSystem<Farewell>(Placement::In<SimulationStage>()).destroyed = &destroyed;

        service.DestroyWorld(world);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(service.DefaultWorld(), nullptr);
        // Cleared so that the last check can pass only through the second world, which is neither
        // destroyed by hand nor made the default.
        destroyed = false;
        World& second = service.CreateWorld("second");
        second.AddSystem<Farewell>(Placement::In<SimulationStage>()).destroyed = &destroyed;
        h.Frame();
    }
    EXPECT_TRUE(destroyed) << "the worlds go with the engine";
}

}  // namespace
}  // namespace eng::ecs::test
