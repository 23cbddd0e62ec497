// Writes the components of entities either into a command buffer, played later by its owner, or
// straight into the entity world's store: one door for code that runs both inside and outside
// a logic step.
#pragma once

#include <span>
#include <utility>

#include "ecs/factory/Archetype.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Recorder.h"

namespace wendle {

/// A recorder or a store, written through the same operations. Each operation makes the matching
/// call on the one or the other and nothing else: the setter owns neither, queues nothing and adds
/// no checks, so a write the store refuses fails at once in direct mode and at playback when
/// recorded.
class EntitySetter {
public:
    /// Records into `recorder`; its owner plays it.
    explicit EntitySetter(eng::ecs::Recorder recorder) : recorder_(std::move(recorder)), direct_(nullptr) {}
    /// Writes into `entities` at once.
    explicit EntitySetter(eng::ecs::EntityManager& entities) : direct_(&entities) {}

    /// True when writes go straight into a store.
    [[nodiscard]] bool IsDirect() const { return direct_ != nullptr; }

    /// A new entity of `archetype`. Recorded: a placeholder that only later commands of the same
    /// recorder may name; it becomes a real entity at playback.
    eng::ecs::Entity CreateEntity(const EntityArchetype& archetype) {
        return direct_ ? direct_->CreateEntityOf(*archetype) : recorder_.CreateEntityOf(*archetype);
    }
    void Destroy(eng::ecs::Entity e) {
        if (direct_) {
            direct_->DestroyEntity(e);
        } else {
            recorder_.DestroyEntity(e);
        }
    }
    /// Destroys `e`, which no system has seen yet (a creation that failed midway), retained
    /// components and all: they hold nothing to release, so no remnant of a never-made entity stays
    /// for the cleanup systems. Recorded: a plain destroy.
    void DestroyUnseen(eng::ecs::Entity e) {
        if (!direct_) {
            recorder_.DestroyEntity(e);
            return;
        }
        if (!direct_->Exists(e)) {
            return;
        }
        for (eng::ecs::TypeId type = 0; type < eng::ecs::ComponentTypeCount(); ++type) {
            if (eng::ecs::InfoOf(type).retained && direct_->HasComponent(e, type)) {
                direct_->RemoveComponent(e, type);
            }
        }
        direct_->DestroyEntity(e);
    }
    /// Adds T at its default (a tag: its mark); nothing when the entity has it.
    template <class T>
    void AddComponent(eng::ecs::Entity e) {
        if (direct_) {
            direct_->AddComponent<T>(e);
        } else {
            recorder_.AddComponent<T>(e);
        }
    }
    /// Adds T with `value`, or sets it when the entity has T.
    template <class T>
    void AddComponentData(eng::ecs::Entity e, const T& value) {
        if (direct_) {
            direct_->AddComponent(e, value);
        } else {
            recorder_.AddComponent(e, value);
        }
    }
    /// Overwrites T of an entity that has it.
    template <class T>
    void SetComponentData(eng::ecs::Entity e, const T& value) {
        if (direct_) {
            direct_->SetComponent(e, value);
        } else {
            recorder_.SetComponent(e, value);
        }
    }
    template <class T>
    void RemoveComponent(eng::ecs::Entity e) {
        if (direct_) {
            direct_->RemoveComponent<T>(e);
        } else {
            recorder_.RemoveComponent<T>(e);
        }
    }
    /// Removes Ts from `e` in that order, then destroys it.
    template <class... Ts>
    void StripAndDestroy(eng::ecs::Entity e) {
        if (direct_) {
            (direct_->RemoveComponent<Ts>(e), ...);
            direct_->DestroyEntity(e);
        } else {
            recorder_.StripAndDestroy<Ts...>(e);
        }
    }
    /// Replaces the list T of the entity (adding it when absent) by `elements`.
    template <class T>
    void SetBuffer(eng::ecs::Entity e, std::span<const T> elements) {
        if (direct_) {
            direct_->AddComponent<T>(e);
            eng::ecs::ListRef<T> list = direct_->GetList<T>(e);
            list.clear();
            for (const T& element : elements) {
                list.push_back(element);
            }
            return;
        }
        // A recorder has no "empty the list": taking the list off and on again empties it.
        recorder_.RemoveComponent<T>(e);
        recorder_.AddComponent<T>(e);
        for (const T& element : elements) {
            recorder_.AppendToList(e, element);
        }
    }

private:
    eng::ecs::Recorder recorder_;
    eng::ecs::EntityManager* direct_;
};

}  // namespace wendle
