// The update rule of systems, the ordering of groups, fixed steps and the playback point.
#include "engine/ecs/System.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/World.h"

namespace eng::ecs {

// ---- SystemBase ----

EntityManager& SystemBase::Entities() const { return world_->Entities(); }

// Each query made here also joins the test in ShouldRun, so making one can turn a system that
// updated every time into one that waits for matching entities. Queries are held by pointer, so
// the returned reference stays good when the list grows.
Query& SystemBase::GetQuery(QueryDesc desc) {
    queries_.push_back(std::make_unique<Query>(world_->Entities(), std::move(desc), this));
    return *queries_.back();
}

float SystemBase::DeltaTime() const { return world_->Time().delta; }

double SystemBase::ElapsedTime() const { return world_->Time().elapsed; }

bool SystemBase::ShouldRun() {
    if (!enabled_) {
        return false;
    }
    if (alwaysUpdate_ || queries_.empty()) {
        return true;
    }
    return std::any_of(queries_.begin(), queries_.end(), [](const auto& q) { return !q->IsEmptyIgnoreFilter(); });
}

// A skip returns before a version is taken, so lastRun_ keeps the last real run. running_ changes
// before its hook is called, so each hook fires once per change of state.
void SystemBase::Update() {
    if (!ShouldRun()) {
        if (running_) {
            running_ = false;
            OnStopRunning();
        }
        return;
    }
    if (!running_) {
        running_ = true;
        OnStartRunning();
    }
    EntityManager& em = world_->Entities();
    // Updates nest: a group's OnUpdate calls Update on its members, and each puts the group's
    // version back when it ends.
    const uint64_t outer = em.SystemVersion();
    const uint64_t version = em.NextVersion();
    em.SetSystemVersion(version);
    // The destructor does this even when OnUpdate throws. lastRun_ changes only then, so during
    // the run LastSystemVersion still gives the run before, which change filters compare with.
    struct Restore {
        EntityManager& em;
        uint64_t outer;
        uint64_t version;
        uint64_t& lastRun;
        ~Restore() {
            em.SetSystemVersion(outer);
            lastRun = version;
        }
    } restore{em, outer, version, lastRun_};
    OnUpdate();
}

// ---- SystemGroup ----

void SystemGroup::AddSystem(SystemBase& system) {
    if (Contains(system)) {
        return;
    }
    members_.push_back(&system);
    dirty_ = true;
}

void SystemGroup::RemoveSystem(SystemBase& system) {
    // Erasing keeps the others in their relative order, which still meets their constraints, so no
    // new sort is asked for.
    members_.erase(std::remove(members_.begin(), members_.end(), &system), members_.end());
    sorted_.erase(std::remove(sorted_.begin(), sorted_.end(), &system), sorted_.end());
}

bool SystemGroup::Contains(const SystemBase& system) const {
    return std::find(members_.begin(), members_.end(), &system) != members_.end();
}

const std::vector<SystemBase*>& SystemGroup::Systems() {
    if (dirty_) {
        SortSystems();
    }
    return sorted_;
}

// A topological sort, one band at a time. sorted_ and dirty_ are written only at the end, so when
// a cycle throws, the former order stays and the next use sorts again.
void SystemGroup::SortSystems() {
    const size_t n = members_.size();
    std::vector<std::vector<size_t>> next(n);  // i -> members that run after i
    std::vector<size_t> incoming(n, 0);
    auto indexOf = [&](std::type_index type) -> size_t {
        for (size_t i = 0; i < n; ++i) {
            // Compares the exact dynamic type: a constraint that names a base class does not find
            // a member derived from it. n stands for not found.
            if (std::type_index(typeid(*members_[i])) == type) {
                return i;
            }
        }
        return n;
    };
    auto band = [&](size_t i) { return static_cast<int>(members_[i]->GetPlacement().order); };
    // An edge a -> b means a runs before b. Edges across bands only matter when they disagree.
    auto link = [&](size_t a, size_t b, size_t self) {
        // The same order may be given from both sides (A before B, B after A). That makes two
        // edges and a count of 2, and placing A takes both off again.
        if (band(a) == band(b)) {
            next[a].push_back(b);
            ++incoming[b];
        } else if (band(a) > band(b)) {
            Logger::Write(LogType::Warning, "entity world: " + members_[self]->Name() + " in " + Name() +
                                                ": an order against " + members_[a == self ? b : a]->Name() +
                                                " contradicts their first/last places and is ignored");
        }
    };
    // A named type that has no system in this world is passed over silently.
    auto other = [&](size_t self, std::type_index named) {
        SystemBase* elsewhere = GetWorld().GetExistingSystem(named);
        if (elsewhere) {
            Logger::Write(LogType::Warning, "entity world: " + members_[self]->Name() + " in " + Name() +
                                                ": an order against " + elsewhere->Name() +
                                                ", which is not in this group, is ignored");
        }
    };
    for (size_t i = 0; i < n; ++i) {
        const Placement& p = members_[i]->GetPlacement();
        for (std::type_index t : p.after) {
            const size_t j = indexOf(t);
            if (j == n) {
                other(i, t);
            } else if (j != i) {
                link(j, i, i);
            }
        }
        for (std::type_index t : p.before) {
            const size_t j = indexOf(t);
            if (j == n) {
                other(i, t);
            } else if (j != i) {
                link(i, j, i);
            }
        }
    }
    // Band by band, always the earliest-added member whose predecessors have all run.
    std::vector<SystemBase*> sorted;
    sorted.reserve(n);
    // The bands are the values of Order, 0 to 2. Only edges inside a band are counted, so each
    // band can be finished alone.
    for (int b = 0; b < 3; ++b) {
        // Ordered by index, so the first entry is the earliest added. With members A, B, C and A
        // after C, ready starts as {B, C} and the order becomes B, C, A.
        std::set<size_t> ready;
        size_t inBand = 0;
        for (size_t i = 0; i < n; ++i) {
            if (band(i) == b) {
                ++inBand;
                if (incoming[i] == 0) {
                    ready.insert(i);
                }
            }
        }
        size_t placed = 0;
        while (!ready.empty()) {
            const size_t i = *ready.begin();
            ready.erase(ready.begin());
            sorted.push_back(members_[i]);
            ++placed;
            for (size_t j : next[i]) {
                if (--incoming[j] == 0) {
                    ready.insert(j);
                }
            }
        }
        // Members on a cycle never reach a count of 0, nor do those that wait behind it, so the
        // message names both.
        if (placed != inBand) {
            std::string names;
            for (size_t i = 0; i < n; ++i) {
                if (band(i) == b && incoming[i] > 0) {
                    names += (names.empty() ? "" : ", ") + members_[i]->Name();
                }
            }
            throw EcsError("entity world: the order of " + names + " in " + Name() + " is a cycle");
        }
    }
    sorted_ = std::move(sorted);
    dirty_ = false;
}

void SystemGroup::OnUpdate() {
    const World::GroupTimer& timer = GetWorld().GetGroupTimer();
    const bool timed = static_cast<bool>(timer);
    const std::chrono::steady_clock::time_point start =
        timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    if (dirty_) {
        SortSystems();
    }
    // Goes by index because a member may change the group while it runs. AddSystem touches only
    // members_ and dirty_, so a newcomer waits for the next sort.
    for (size_t i = 0; i < sorted_.size(); ++i) {
        sorted_[i]->Update();
    }
    // timer is a reference to the world's own, so it is tested again in case a member cleared it
    // meanwhile.
    if (timed && timer) {
        timer(*this, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// ---- FixedStepGroup ----

void FixedStepGroup::SetTimeStep(float seconds) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Logger::Write(LogType::Warning,
                      "entity world: " + Name() + ": a step of " + std::to_string(seconds) + " s is refused");
        return;
    }
    step_ = seconds;
}

void FixedStepGroup::RemovePacing() {
    paced_ = false;
    accumulator_ = 0;
}

void FixedStepGroup::SetPacing(float seconds) {
    SetTimeStep(seconds);
    paced_ = true;
    accumulator_ = 0;
}

void FixedStepGroup::OnUpdate() {
    if (!paced_) {
        RunStep(step_);
        lastSteps_ = 1;
        return;
    }
    // What is left after whole steps carries over. With a step of 0.25 and frames of 0.625, the
    // first frame runs 2 steps and leaves 0.125; the second starts from 0.75 and runs 3.
    accumulator_ += GetWorld().FrameDelta();
    const double step = step_;
    const int cap = GetWorld().Settings().maxCatchUpSteps;
    int steps = 0;
    while (accumulator_ >= step) {
        // Reached only when one more step is due, so a frame that needs exactly the cap keeps its
        // remainder.
        if (steps == cap) {
            accumulator_ = 0;  // the frame was too long: the rest of its backlog is dropped
            break;
        }
        accumulator_ -= step;
        ++steps;
        RunStep(step);
    }
    lastSteps_ = steps;
}

void FixedStepGroup::RunStep(double step) {
    World& world = GetWorld();
    EntityManager& em = world.Entities();
    // Advanced before the members run, so they see the time at the end of their step.
    elapsed_ += step;
    World::TimeScope time(world, {elapsed_, step_});
    struct LogicStep {
        EntityManager& em;
        explicit LogicStep(EntityManager& e) : em(e) { em.EnterLogicStep(); }
        ~LogicStep() { em.LeaveLogicStep(); }
    } logic(em);
    // Named with its class, since a virtual call would come back to FixedStepGroup::OnUpdate.
    SystemGroup::OnUpdate();
}

// ---- PlaybackSystem ----

namespace {
// Played recorders' lists kept for the next ones: how many, and how large (a burst of commands
// in one frame does not pin its memory for good).
constexpr size_t kSpareLists = 8;
// Both limits are compared with capacity, as emptied lists have size 0 but still hold their
// memory.
constexpr size_t kSpareCommands = size_t{1} << 16;
constexpr size_t kSpareBytes = size_t{1} << 20;
}  // namespace

Recorder PlaybackSystem::CreateRecorder() {
    detail::RecorderLists lists;
    if (!spare_.empty()) {
        lists = std::move(spare_.back());
        spare_.pop_back();
    }
    // The list keeps one handle and the caller gets another to the same commands, so recording may
    // go on until the playback.
    pending_.push_back(Recorder::Make(Name(), std::move(lists)));
    return pending_.back();
}

void PlaybackSystem::OnUpdate() {
    // Recorders made while these play wait for the next update; the two lists trade their room.
    playing_.clear();  // left over only when an update before was cut short by an exception
    // A recorder made during playback goes into pending_, so the loop below never has its own list
    // grow under it.
    playing_.swap(pending_);
    for (Recorder& r : playing_) {
        detail::RecorderLists lists;
        r.Playback(Entities(), lists);
        if (spare_.size() < kSpareLists && lists.commands.capacity() <= kSpareCommands &&
            lists.bytes.capacity() <= kSpareBytes) {
            spare_.push_back(std::move(lists));
        }
    }
    playing_.clear();
}

}  // namespace eng::ecs
