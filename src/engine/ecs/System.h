// Systems of a world: the base with its update rule and hooks, groups that order and run their
// members, the fixed-step group, and the playback point that plays recorders.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"

namespace eng::ecs {

class EntityManager;
class World;

/// Where a system stands among the members of its group.
enum class Order : uint8_t {
    First,   ///< before every member without this mark
    Middle,  ///< between the first and the last ones
    Last,    ///< after every member without this mark
};

/// Where a system is placed: its group (none: not updated by any group), its order there, the
/// members it runs after or before, and whether it is made only on request.
struct Placement {
    std::type_index group = typeid(void);  ///< the group type; void for none
    Order order = Order::Middle;           ///< first, middle or last in the group
    std::vector<std::type_index> after;    ///< members of the same group it runs after
    std::vector<std::type_index> before;   ///< members of the same group it runs before
    bool manual = false;                   ///< not made when the world's systems are made

    /// In group G.
    template <class G>
    [[nodiscard]] static Placement In() {
        Placement p;
        p.group = typeid(G);
        return p;
    }
    Placement& First() {
        order = Order::First;
        return *this;
    }
    Placement& Last() {
        order = Order::Last;
        return *this;
    }
    template <class T>
    Placement& After() {
        after.emplace_back(typeid(T));
        return *this;
    }
    template <class T>
    Placement& Before() {
        before.emplace_back(typeid(T));
        return *this;
    }
    Placement& Manual() {
        manual = true;
        return *this;
    }
};

/// A system of a world. Its update runs when it is enabled and either marked to update always,
/// has no query, or has a query that matches an entity (filters aside); a skipped update leaves
/// its last-run version alone, so changes made meanwhile are still seen. The start-running hook
/// fires on the first update after being skipped (or ever), the stop-running hook on the first
/// skip after running. Made and owned by a World.
class SystemBase {
public:
    SystemBase() = default;
    virtual ~SystemBase() = default;
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;

    [[nodiscard]] World& GetWorld() const { return *world_; }
    [[nodiscard]] EntityManager& Entities() const;
    /// The class name, without namespaces.
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const Placement& GetPlacement() const { return placement_; }
    /// Creation order in its world.
    [[nodiscard]] uint32_t CreationIndex() const { return creation_; }

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool AlwaysUpdate() const { return alwaysUpdate_; }
    void SetAlwaysUpdate(bool always) { alwaysUpdate_ = always; }
    /// True when its last update ran (not skipped).
    [[nodiscard]] bool Running() const { return running_; }

    /// The version of its last run: its change filters let through blocks written after it.
    [[nodiscard]] uint64_t LastSystemVersion() const { return lastRun_; }
    /// True when an update now would run.
    [[nodiscard]] bool ShouldRun();
    /// Runs the update if it should (see the class).
    void Update();

    /// Its queries, in the order it made them.
    [[nodiscard]] const std::vector<std::unique_ptr<Query>>& Queries() const { return queries_; }
    /// True for groups.
    [[nodiscard]] virtual bool IsGroup() const { return false; }

protected:
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    virtual void OnStartRunning() {}
    virtual void OnStopRunning() {}
    virtual void OnUpdate() {}

    /// A query of this system (kept by it; part of its update rule).
    Query& GetQuery(QueryDesc desc);
    /// The step of the current update: a logic step's length inside a fixed-step group, else the frame's.
    [[nodiscard]] float DeltaTime() const;
    /// The time of the current update.
    [[nodiscard]] double ElapsedTime() const;

private:
    friend class World;

    World* world_ = nullptr;
    std::string name_;
    Placement placement_;
    uint32_t creation_ = 0;
    std::vector<std::unique_ptr<Query>> queries_;
    bool enabled_ = true;
    bool alwaysUpdate_ = false;
    bool running_ = false;
    uint64_t lastRun_ = 0;  // 0: never ran, so the first run sees every block
};

/// A system that runs its members in order. Members are sorted in three bands (first, middle,
/// last); inside a band by their after/before constraints, the earliest added first where the
/// constraints leave a choice. A constraint on a system outside the group is ignored (logged when
/// that system is in another group); a cycle raises EcsError when sorted.
class SystemGroup : public SystemBase {
public:
    /// Adds `system` (after the members added before it).
    void AddSystem(SystemBase& system);
    /// Removes `system`; nothing when it is no member.
    void RemoveSystem(SystemBase& system);
    [[nodiscard]] bool Contains(const SystemBase& system) const;
    /// The members in update order (sorted first when they changed).
    [[nodiscard]] const std::vector<SystemBase*>& Systems();
    /// Sorts the members now; EcsError naming them when their constraints form a cycle.
    void SortSystems();
    [[nodiscard]] bool IsGroup() const override { return true; }

protected:
    void OnUpdate() override;

private:
    std::vector<SystemBase*> members_;  // in the order they were added
    std::vector<SystemBase*> sorted_;   // update order
    bool dirty_ = false;                // members changed since the last sort
};

/// A group that runs its members once per whole step of game time: each frame adds the frame's
/// step to a double accumulator and runs as many steps of the (single-precision) step length as
/// it holds, at most the world's catch-up limit; time beyond that is dropped. Inside a step every
/// member sees the step length as its delta time, and entities made there take logic indices.
/// Without its pacing, every update runs exactly one step, whatever the frame's time: a caller
/// that updates the group itself, again and again, runs that many steps in one frame.
class FixedStepGroup : public SystemGroup {
public:
    /// Sets the step length; a length that is not above 0 (or not a number) is refused with a warning.
    void SetTimeStep(float seconds);
    [[nodiscard]] float TimeStep() const { return step_; }
    /// Steps the last update ran.
    [[nodiscard]] int StepsLastUpdate() const { return lastSteps_; }

    /// From now on each update runs exactly one step; the time not stepped yet is dropped.
    void RemovePacing();
    /// Paces the group on game time again, with steps of `seconds` (refused as `SetTimeStep`
    /// refuses, the pacing then comes back with the step it had); the first step comes once a
    /// whole step of frame time has passed.
    void SetPacing(float seconds);
    /// The steps follow game time (the default), rather than one per update.
    [[nodiscard]] bool Paced() const { return paced_; }

protected:
    void OnUpdate() override;

private:
    // One step: `step` seconds more of stepped time, the members under the step's time.
    void RunStep(double step);

    float step_ = 1.0f / 60.0f;  // the step length, in game seconds
    double accumulator_ = 0;     // game time not stepped yet
    double elapsed_ = 0;         // game time stepped so far
    int lastSteps_ = 0;
    bool paced_ = true;
};

/// A playback point: hands out recorders, and on each update plays and drops every recorder it
/// handed out since its last update, in the order they were made.
class PlaybackSystem : public SystemBase {
public:
    /// A new recorder, played at this system's next update.
    [[nodiscard]] Recorder CreateRecorder();
    /// Recorders waiting for the next update.
    [[nodiscard]] size_t PendingRecorders() const { return pending_.size(); }

protected:
    void OnUpdate() override;

private:
    std::vector<Recorder> pending_;
    std::vector<Recorder> playing_;             // the recorders of the running update (empty otherwise), for their room
    std::vector<detail::RecorderLists> spare_;  // emptied lists of played recorders, for the next ones
};

}  // namespace eng::ecs
