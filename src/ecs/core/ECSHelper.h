// The game's door to the entity world: the world and its store, its systems, the time scale, the
// presentation switch, the end-of-step recorder and the collection of systems by interface.
#pragma once

#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Recorder.h"
#include "engine/ecs/System.h"
#include "engine/ecs/World.h"

namespace wendle {

/// Static operations on the default entity world of the running engine.
class ECSHelper {
public:
    /// The default entity world; null before it exists.
    [[nodiscard]] static eng::ecs::World* World();
    /// The store of the default world; null before it exists.
    [[nodiscard]] static eng::ecs::EntityManager* EntityManager();

    /// Sets the logic step to `logicScale` x 0.0333 s (the product in single precision) and the
    /// engine's time scale to `timeScale`. Without a world only the time scale is set (warned).
    static void SetTimeScale(float logicScale, float timeScale);
    /// Switches the presentation group and the presentation stage on or off; logic steps go on.
    static void SetPresentationGroupEnable(bool enabled);
    /// A recorder played by EndOfFrameSystem at the end of the next logic step; without the world
    /// or that system, an unusable one (recording into it logs once and changes nothing).
    [[nodiscard]] static eng::ecs::Recorder CreateEndOfFrameCmdBuffer();

    /// Appends to `list` the systems of `group` that are a T, in update order; a member that is
    /// no T but a group is searched the same way, depth first.
    template <class T>
    static void GetAllSystem(eng::ecs::SystemGroup& group, std::vector<T*>& list) {
        for (eng::ecs::SystemBase* system : group.Systems()) {
            if (auto* found = dynamic_cast<T*>(system)) {
                list.push_back(found);
            } else if (auto* inner = dynamic_cast<eng::ecs::SystemGroup*>(system)) {
                GetAllSystem(*inner, list);
            }
        }
    }
};

/// The default world's system T; null without a world or without that system in it. The one way
/// game code reaches a battle or entity system it does not hold (a system's `Instance()` forwards
/// here), so the world that made a system is the only place that knows it.
template <class T>
[[nodiscard]] T* WorldSystem() {
    eng::ecs::World* world = ECSHelper::World();
    return world ? world->GetExistingSystem<T>() : nullptr;
}

}  // namespace wendle
