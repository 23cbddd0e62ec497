// Components, probe systems and a reader of change stamps that the entity framework's tests share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/System.h"

namespace eng::ecs::test {

struct Position {
    float x = 0;
    float y = 0;
};
struct Velocity {
    float x = 0;
    float y = 0;
};
struct Health {
    int32_t value = 100;  // a default that is not zero: new components start at it
};
struct Selected {};  // a tag
struct Hidden {};    // another tag
struct Waypoint {
    float x = 0;
    float y = 0;
    static constexpr Kind kEcsKind = Kind::List;
};
struct Team {
    int32_t id = 0;
    static constexpr Kind kEcsKind = Kind::Grouping;
    bool operator==(const Team&) const = default;
};
/// A retained value: it outlives the entity's destruction until removed.
struct SpriteLink {
    int32_t id = 0;
    static constexpr bool kEcsRetained = true;
};
/// Another retained kind, a tag.
struct Pending {
    static constexpr Kind kEcsKind = Kind::Tag;
    static constexpr bool kEcsRetained = true;
};
/// A value that refers to another entity.
struct Target {
    Entity entity;
    int32_t weight = 0;
    template <class F>
    static void VisitEntities(Target& t, F&& f) {
        f(t.entity);
    }
};

/// Every block's change stamps, layout by layout, group by group, for comparing two stores.
inline std::vector<std::vector<uint64_t>> StampsOf(const EntityManager& em) {
    std::vector<std::vector<uint64_t>> stamps;
    for (const auto& layout : em.Layouts()) {
        for (const auto& group : layout->groups) {
            for (const Block* block : group->blocks) {
                stamps.push_back(block->stamps);
            }
        }
    }
    return stamps;
}

/// A system whose hooks the test sets; `Probe<N>` are distinct classes of it, so one world can
/// hold several.
class ProbeBase : public SystemBase {
public:
    std::function<void(ProbeBase&)> onCreate;   ///< run in OnCreate
    std::function<void(ProbeBase&)> onUpdate;   ///< run in OnUpdate
    std::function<void(ProbeBase&)> onDestroy;  ///< run in OnDestroy
    int updates = 0;                            ///< OnUpdate calls
    int starts = 0;                             ///< OnStartRunning calls
    int stops = 0;                              ///< OnStopRunning calls
    std::vector<std::string>* trace = nullptr;  ///< gets the name at each update when set

    using SystemBase::DeltaTime;
    using SystemBase::ElapsedTime;
    using SystemBase::GetQuery;

protected:
    void OnCreate() override {
        if (onCreate) {
            onCreate(*this);
        }
    }
    void OnDestroy() override {
        if (onDestroy) {
            onDestroy(*this);
        }
    }
    void OnStartRunning() override { ++starts; }
    void OnStopRunning() override { ++stops; }
    void OnUpdate() override {
        ++updates;
        if (trace) {
            trace->push_back(Name());
        }
        if (onUpdate) {
            onUpdate(*this);
        }
    }
};

template <int N>
class Probe final : public ProbeBase {};

template <int N>
class ProbeGroup final : public SystemGroup {};

}  // namespace eng::ecs::test
