// Running an engine's worlds in the frame loop.
#include "engine/ecs/WorldService.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng::ecs {

// Ties the worlds to the frame loop through two subscriptions, whose callbacks capture the service
// and read the clock anew in each phase. The service owns the worlds, and default_ merely points
// at one, so it is cleared before its world goes.
WorldService& WorldService::Current() { return Engine::CurrentService<WorldService>("WorldService"); }

WorldService::WorldService(Engine& engine) : engine_(engine) {
    fixed_ = engine.Loop().Add(Phase::EcsFixed, [this] {
        const double dt = engine_.GetClock().DeltaTime();
        // Indexing, with the size read on each turn, stays valid if a system creates a world and
        // worlds_ reallocates.
        for (size_t i = 0; i < worlds_.size(); ++i) {
            worlds_[i]->RunSimulation(dt);
        }
    });
    presentation_ = engine.Loop().Add(Phase::EcsPresentation, [this] {
        const double dt = engine_.GetClock().DeltaTime();
        for (size_t i = 0; i < worlds_.size(); ++i) {
            worlds_[i]->RunPresentation(dt);
        }
    });
}

WorldService::~WorldService() {
    // The hooks go first, because their callbacks use worlds_ through the captured service.
    fixed_.Reset();
    presentation_.Reset();
    default_ = nullptr;
    while (!worlds_.empty()) {
        worlds_.pop_back();  // newest first
    }
}

WorldService* WorldService::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->Find<WorldService>() : nullptr;
}

World& WorldService::CreateWorld(std::string name, WorldSettings settings) {
    worlds_.push_back(std::make_unique<World>(std::move(name), settings));
    return *worlds_.back();
}

void WorldService::DestroyWorld(World& world) {
    if (default_ == &world) {
        default_ = nullptr;
    }
    auto it = std::find_if(worlds_.begin(), worlds_.end(), [&](const auto& w) { return w.get() == &world; });
    // A world this service does not hold leaves the list unchanged.
    if (it != worlds_.end()) {
        worlds_.erase(it);
    }
}

}  // namespace eng::ecs
