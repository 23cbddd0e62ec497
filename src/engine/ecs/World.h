// An entity world: its store, its systems in two stages (simulation, then presentation), its time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/System.h"
#include "engine/ecs/SystemCatalogue.h"
#include "engine/ecs/WorldSettings.h"

namespace eng::ecs {

/// The root group run once per frame in the frame loop's fixed-step phase.
class SimulationStage final : public SystemGroup {};
/// The root group run once per frame in the frame loop's presentation phase.
class PresentationStage final : public SystemGroup {};

namespace detail {
/// The number of system class `type` in the process, given on first use.
[[nodiscard]] uint32_t SystemNumberOf(std::type_index type);
}  // namespace detail

/// The number of system class T, given on first use (program metadata: never reset). A world
/// keeps its systems by this number, so finding one is a load and a bounds test.
template <class T>
[[nodiscard, gnu::always_inline]] inline uint32_t SystemNumber() {
    static const uint32_t number = detail::SystemNumberOf(typeid(T));
    return number;
}

/// The time systems see during an update.
struct WorldTime {
    double elapsed = 0;  ///< game seconds (of the stage or of the fixed steps)
    float delta = 0;     ///< the frame's step, or the logic step inside a fixed-step group
};

/// One entity world. Systems are made from a catalogue (or one by one), placed in their groups,
/// and destroyed with the world, newest first. Single-threaded.
class World {
public:
    explicit World(std::string name, WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] EntityManager& Entities() { return entities_; }
    [[nodiscard]] const EntityManager& Entities() const { return entities_; }
    [[nodiscard]] const WorldSettings& Settings() const { return entities_.Settings(); }

    /// Files the catalogue's entries (those of classes not filed yet) and makes every system not
    /// marked manual, in catalogue order, then sorts every group (EcsError on a cycle).
    void CreateSystems(const SystemCatalogue& catalogue);
    /// The system T, made and placed as filed when it does not exist (unfiled: made, not placed).
    template <class T>
    T& GetOrCreateSystem() {
        static_assert(std::is_base_of_v<SystemBase, T>, "a system class");
        return static_cast<T&>(GetOrCreateSystem(
            typeid(T), [] { return std::make_unique<T>(); }, std::string(SimpleTypeName<T>())));
    }
    /// Files T with `placement` (when not filed yet) and makes it.
    template <class T>
    T& AddSystem(Placement placement) {
        SystemCatalogue one;
        one.Add<T>(std::move(placement));
        catalogue_.Add(one.Entries().front());
        return GetOrCreateSystem<T>();
    }
    /// The system T, or null (also once the world's destruction has destroyed it). Cheap enough
    /// for a battle's inner loops.
    template <class T>
    [[nodiscard]] T* GetExistingSystem() const {
        const uint32_t number = SystemNumber<T>();
        return number < byNumber_.size() ? static_cast<T*>(byNumber_[number]) : nullptr;
    }
    [[nodiscard]] SystemBase* GetExistingSystem(std::type_index type) const;
    /// Every system, in creation order.
    [[nodiscard]] const std::vector<std::unique_ptr<SystemBase>>& Systems() const { return systems_; }

    [[nodiscard]] SimulationStage& Simulation() { return *simulation_; }
    [[nodiscard]] PresentationStage& Presentation() { return *presentation_; }

    /// Runs the simulation stage for a frame of `dt` game seconds.
    void RunSimulation(double dt);
    /// Runs the presentation stage for a frame of `dt` game seconds.
    void RunPresentation(double dt);
    /// The frame step given to the last RunSimulation.
    [[nodiscard]] double FrameDelta() const { return frameDelta_; }
    [[nodiscard]] const WorldTime& Time() const { return time_; }

    /// Told after every update of one of the world's system groups: the group and the wall
    /// seconds the update took, its members' updates included (a fixed-step group's each step).
    using GroupTimer = std::function<void(const SystemBase& group, double seconds)>;
    /// Installs `timer` (empty: none, the default). Without one a group's update costs one test
    /// more; with one, two clock reads and the call. For benchmarks and profiling.
    void SetGroupTimer(GroupTimer timer) { groupTimer_ = std::move(timer); }
    [[nodiscard]] const GroupTimer& GetGroupTimer() const { return groupTimer_; }

    /// Sets the time systems see until it goes (fixed-step groups bracket their steps with it).
    class TimeScope {
    public:
        TimeScope(World& world, WorldTime time) : world_(world), saved_(world.time_) { world.time_ = time; }
        ~TimeScope() { world_.time_ = saved_; }
        TimeScope(const TimeScope&) = delete;
        TimeScope& operator=(const TimeScope&) = delete;

    private:
        World& world_;
        WorldTime saved_;
    };

private:
    SystemBase& GetOrCreateSystem(std::type_index type, const std::function<std::unique_ptr<SystemBase>()>& make,
                                  const std::string& name);

    std::string name_;
    EntityManager entities_;
    SystemCatalogue catalogue_;                         // classes filed in this world
    std::vector<std::unique_ptr<SystemBase>> systems_;  // creation order
    std::vector<SystemBase*> byNumber_;                 // SystemNumber of a class -> its system, or null
    std::vector<std::type_index> making_;               // classes being made (a placement loop)
    SimulationStage* simulation_ = nullptr;
    PresentationStage* presentation_ = nullptr;
    bool built_ = false;  // CreateSystems ran: later placements sort their group at once
    uint32_t nextCreation_ = 0;
    double frameDelta_ = 0;
    WorldTime time_;
    GroupTimer groupTimer_;  // empty unless a benchmark or profiler times the groups
};

}  // namespace eng::ecs
