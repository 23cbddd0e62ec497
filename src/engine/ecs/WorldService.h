// The entity worlds of an engine: made and kept per engine, run in the frame loop's two entity phases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/ecs/World.h"

namespace eng::ecs {

/// Owns an engine's worlds and runs them each frame, in creation order: the simulation stage in
/// Phase::EcsFixed and the presentation stage in Phase::EcsPresentation, both with the frame's
/// (scaled) step. One world is the default one, the world game code means by "the world".
class WorldService final : public Service {
public:
    explicit WorldService(Engine& engine);
    ~WorldService() override;

    /// The current engine's service when it was made; null otherwise (or without an engine).
    [[nodiscard]] static WorldService* Find();
    /// The current engine's service, made on first use; std::logic_error without an engine.
    [[nodiscard]] static WorldService& Current();

    /// A new world, run from the next frame on.
    World& CreateWorld(std::string name, WorldSettings settings = {});
    /// Destroys `world` (never from inside its own update); the default world's slot empties.
    void DestroyWorld(World& world);
    /// The default world, or null.
    [[nodiscard]] World* DefaultWorld() const { return default_; }
    void SetDefaultWorld(World* world) { default_ = world; }
    [[nodiscard]] const std::vector<std::unique_ptr<World>>& Worlds() const { return worlds_; }

private:
    Engine& engine_;
    std::vector<std::unique_ptr<World>> worlds_;  // creation order
    World* default_ = nullptr;
    Subscription fixed_;         // the simulation stages' frame hook
    Subscription presentation_;  // the presentation stages' frame hook
};

}  // namespace eng::ecs
