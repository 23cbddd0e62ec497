// Making, placing and destroying a world's systems, and running its two stages.
#include "engine/ecs/World.h"

#include <mutex>
#include <unordered_map>

#include "engine/ecs/EcsError.h"

namespace eng::ecs {

namespace detail {

// Builds a world's systems on demand and drives its two stage groups. Each class gets a
// process-wide number that indexes byNumber_, while systems_ owns the objects. GetOrCreateSystem
// prefers the filed entry over the caller's factory, registers the system, runs OnCreate, then
// makes the parent group if needed and joins it.
uint32_t SystemNumberOf(std::type_index type) {
    // Program metadata, like the component types' table: a number per class for the process (a
    // reset of the global state would leave the classes' cached numbers pointing at nothing).
    static std::mutex lock;
    static std::unordered_map<std::type_index, uint32_t> numbers;
    const std::lock_guard<std::mutex> hold(lock);
    // The size is read before the insertion, so the first class gets 0 and the third gets 2.
    return numbers.try_emplace(type, static_cast<uint32_t>(numbers.size())).first->second;
}

}  // namespace detail

World::World(std::string name, WorldSettings settings) : name_(std::move(name)), entities_(settings) {
    // Made while catalogue_ is still empty, so the stages come first in systems_ and are destroyed
    // last.
    simulation_ = &GetOrCreateSystem<SimulationStage>();
    presentation_ = &GetOrCreateSystem<PresentationStage>();
}

World::~World() {
    // Every OnDestroy runs before the first object is freed, so pointers between systems still
    // lead to live objects here.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) {
        SystemBase& s = **it;
        if (s.running_) {
            s.running_ = false;
            s.OnStopRunning();
        }
        s.OnDestroy();
        // A destroyed system is found no more, by the systems destroyed after it either.
        for (SystemBase*& slot : byNumber_) {
            if (slot == &s) {
                slot = nullptr;
            }
        }
    }
    while (!systems_.empty()) {
        systems_.pop_back();
    }
}

SystemBase* World::GetExistingSystem(std::type_index type) const {
    const uint32_t number = detail::SystemNumberOf(type);
    return number < byNumber_.size() ? byNumber_[number] : nullptr;
}

SystemBase& World::GetOrCreateSystem(std::type_index type, const std::function<std::unique_ptr<SystemBase>()>& make,
                                     const std::string& name) {
    if (SystemBase* existing = GetExistingSystem(type)) {
        return *existing;
    }
    const SystemCatalogue::Entry* entry = catalogue_.Find(type);
    std::unique_ptr<SystemBase> made = entry ? entry->make() : make();
    made->world_ = this;
    made->name_ = entry ? entry->name : name;
    if (entry) {
        made->placement_ = entry->placement;
    }
    made->creation_ = nextCreation_++;
    SystemBase& system = *made;
    systems_.push_back(std::move(made));
    const uint32_t number = detail::SystemNumberOf(type);
    // Numbers are shared by all worlds, so gaps are normal: number 5 with 3 slots grows the table
    // to 6, leaving 3 and 4 null.
    if (number >= byNumber_.size()) {
        byNumber_.resize(number + 1, nullptr);
    }
    // Registered before OnCreate, so a request for this class from inside it returns this object
    // instead of making a second.
    byNumber_[number] = &system;
    system.OnCreate();

    const std::type_index groupType = system.placement_.group;
    if (groupType == typeid(void)) {
        return system;
    }
    SystemBase* parent = GetExistingSystem(groupType);
    if (!parent) {
        const SystemCatalogue::Entry* groupEntry = catalogue_.Find(groupType);
        if (!groupEntry) {
            throw EcsError("entity world: " + system.Name() + " is placed in a group that is not filed");
        }
        parent = &GetOrCreateSystem(groupType, groupEntry->make, groupEntry->name);
    }
    // Catches placement loops: with A in B and B in A, making A makes B, whose walk goes from A to
    // B and throws.
    for (SystemBase* p = parent; p; p = GetExistingSystem(p->placement_.group)) {
        if (p == &system) {
            throw EcsError("entity world: " + system.Name() + " is placed inside itself");
        }
    }
    auto* group = dynamic_cast<SystemGroup*>(parent);
    if (!group) {
        throw EcsError("entity world: " + system.Name() + " is placed in " + parent->Name() + ", which is no group");
    }
    group->AddSystem(system);
    if (built_) {
        group->SortSystems();
    }
    return system;
}

void World::CreateSystems(const SystemCatalogue& catalogue) {
    for (const auto& entry : catalogue.Entries()) {
        // File everything first, so a system can be placed in a group that comes later in the
        // catalogue.
        catalogue_.Add(entry);
    }
    for (const auto& entry : catalogue.Entries()) {
        if (!entry.placement.manual) {
            (void)GetOrCreateSystem(entry.type, entry.make, entry.name);
        }
    }
    built_ = true;
    for (const auto& system : systems_) {
        if (system->IsGroup()) {
            static_cast<SystemGroup&>(*system).SortSystems();
        }
    }
}

void World::RunSimulation(double dt) {
    // A negative or NaN step counts as 0, so elapsed never runs backwards.
    frameDelta_ = dt > 0 ? dt : 0;
    time_.elapsed += frameDelta_;
    time_.delta = static_cast<float>(frameDelta_);
    simulation_->Update();
}

void World::RunPresentation(double dt) {
    // Leaves elapsed alone: the simulation stage has already added this frame's step, and adding
    // it here would count it twice.
    time_.delta = static_cast<float>(dt > 0 ? dt : 0);
    presentation_->Update();
}

}  // namespace eng::ecs
