// Utility operations on the scene tree: safe destruction and activation, layers over whole
// subtrees, parent and path look-ups, child clean-up and transform reset.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AssetObject.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {
class RectTransform;
}

namespace wendle::Utility {

// A missing object and one already destroyed count alike as not alive in every operation here.

/// True when `obj` exists and has not been destroyed.
[[nodiscard]] inline bool IsAlive(const eng::SceneObject* obj) { return obj && obj->IsAlive(); }
[[nodiscard]] inline bool IsAlive(const eng::Component* c) { return c && c->IsAlive(); }
[[nodiscard]] inline bool IsAlive(const eng::AssetObject* a) { return a && a->IsAlive(); }

// ---- objects and activation ----

/// Destroys a live object (or component) at once.
void DestroyImmediate(eng::SceneObject* obj);
void DestroyImmediate(eng::Component* component);
/// Destroys a live material, mesh or other engine object outside the scene at once.
void DestroyImmediate(eng::AssetObject* obj);
/// Destroys a live object (or component) at the end of the frame.
void SafeDestroy(eng::SceneObject* obj);
void SafeDestroy(eng::Component* component);
/// Destroys a live material, mesh or other engine object outside the scene at the end of the frame.
void SafeDestroy(eng::AssetObject* obj);
/// False when `go` is not alive or already has `state`; otherwise sets it and returns true.
bool TrySetActive(eng::SceneObject* go, bool state);
/// Shows or hides a UI object without deactivating it: local scale 1 when active, 0 when not.
void SetActive(eng::RectTransform* rt, bool isActive);
/// The first object named `name` anywhere below `root` (not `root` itself), depth first, past
/// any empty child slot; null when none.
[[nodiscard]] eng::SceneObject* FindDeepChild(const eng::SceneObject& root, std::string_view name);
/// The object's component T, added first when missing; null for an object that is not alive.
template <class T>
T* RequireComponent(eng::SceneObject* go) {
    if (!IsAlive(go)) {
        return nullptr;
    }
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}
/// The first component T on `node` (when `includeSelf`) or on its ancestors, walking up; null
/// when none.
template <class T>
[[nodiscard]] T* FindParent(eng::Transform* node, bool includeSelf) {
    if (!IsAlive(node)) {
        return nullptr;
    }
    for (eng::Transform* t = includeSelf ? node : node->parent(); t; t = t->parent()) {
        if (T* c = t->GameObject().GetComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

// ---- layers (every node of the subtree, inactive parts included) ----

/// The layer named `name` on the whole subtree; a name no layer has changes nothing (with an
/// error line).
void SetLayer(eng::SceneObject* go, std::string_view name);
/// `layer` (0..31) on the whole subtree.
void SetLayer(eng::SceneObject* go, int layer);
void SetLayer(eng::Transform* t, int layer);
/// The same, but nothing when the root already has `layer`.
void SetLayerSimple(eng::SceneObject* go, int layer);
void SetLayerSimple(eng::Transform* t, int layer);
/// With a parent on another layer: the parent's layer on the whole subtree.
void AdjustToParentLayer(eng::SceneObject* go);
void AdjustToParentLayer(eng::Transform* t);

// ---- hierarchy ----

/// True when `node` or one of its ancestors is `parent` (false for a missing `parent`).
[[nodiscard]] bool CheckIsSameBranch(const eng::Transform* node, const eng::Transform* parent);
/// The same, but a missing `parent` counts as an ancestor of every node.
[[nodiscard]] bool IsChildOf(const eng::Transform* child, const eng::Transform* parent);
/// Puts `node` under `parent` (null: the root), then resets its local position, rotation and
/// scale. (sic) the design's name.
void ResetTransfrom(eng::Transform* node, eng::Transform* parent);
/// An active object by name or slash path; with a leading "?" only the first piece must be
/// active and each further piece is a child by name, inactive ones included. Null for an empty
/// path or any miss.
[[nodiscard]] eng::SceneObject* FindGoByPath(std::string_view path);
/// Destroys at once every child not named `except` (all of them without a name), last first.
void RemoveAllChild(eng::Transform* t, std::optional<std::string_view> except = std::nullopt);
/// Destroys at once every child whose name is not in `excepted`, last first.
void RemoveAllChild(eng::Transform* t, const std::vector<std::string>& excepted);
/// Hands every child not named `except` back to the scene-object pools (RecycleHook), last first.
void RecycleAllChild(eng::Transform* t, std::optional<std::string_view> except = std::nullopt);

}  // namespace wendle::Utility
