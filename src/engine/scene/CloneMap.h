// While a tree of scene objects is copied: which original became which copy.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/fwd.h"

namespace eng {

/// Pairs every object and component of a copied tree with its copy, so a reference into the
/// copied tree can be pointed at the copy while a reference to anything outside is kept.
class CloneMap {
public:
    /// Records that `copy` is the copy of `original`.
    void Add(const SceneObject* original, SceneObject* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    /// The copy of `original` when it is part of the copied tree, else `original` itself.
    [[nodiscard]] SceneObject* Map(const SceneObject* original) const {
        auto it = objects_.find(original);
        return it != objects_.end() ? it->second : const_cast<SceneObject*>(original);
    }
    [[nodiscard]] Component* Map(const Component* original) const {
        auto it = components_.find(original);
        return it != components_.end() ? it->second : const_cast<Component*>(original);
    }
    /// The same for a component type: the copy has the original's type.
    template <class T>
    requires(std::derived_from<T, Component> && !std::is_same_v<std::remove_const_t<T>, Component>)
        [[nodiscard]] std::remove_const_t<T>* Map(T* original) const {
        using U = std::remove_const_t<T>;
        return dynamic_cast<U*>(Map(static_cast<const Component*>(original)));
    }

    /// The copy of `original`, or null when it was not copied.
    [[nodiscard]] SceneObject* CopyOf(const SceneObject* original) const {
        auto it = objects_.find(original);
        return it != objects_.end() ? it->second : nullptr;
    }
    [[nodiscard]] Component* CopyOf(const Component* original) const {
        auto it = components_.find(original);
        return it != components_.end() ? it->second : nullptr;
    }

    [[nodiscard]] size_t ObjectCount() const { return objects_.size(); }
    [[nodiscard]] size_t ComponentCount() const { return components_.size(); }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;  // original -> copy
    std::unordered_map<const Component*, Component*> components_;   // original -> copy (transforms too)
};

}  // namespace eng
