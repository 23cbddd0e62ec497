// A named object of the scene tree: children, components, active flags, liveness.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/fwd.h"

namespace eng {

class Transform;
class RectTransform;

/// A node of the scene. Owned by its parent (or by the scene for roots); destroyed objects
/// test as absent through `Ref` and `IsAlive`.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    /// Makes an object in the current engine's scene (at the root when `parent` is null).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object named `nameOrPath` in the current scene ("a/b" matches an
    /// object b whose parent is a; a leading "/" anchors the path at the root), or null.
    static SceneObject* Find(std::string_view nameOrPath);

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] SceneObject* parent() const { return parent_; }
    /// Moves the object under `parent` (null: to the root). Refused when it would make a cycle,
    /// and for objects of a template, which keep their place (logged).
    bool SetParent(SceneObject* parent);
    [[nodiscard]] size_t ChildCount() const { return children_.size(); }
    [[nodiscard]] SceneObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// Child by relative slash path ("a/b"); inactive objects are found too.
    [[nodiscard]] SceneObject* FindChild(std::string_view path) const;
    /// Slash path from the root ("Boot/Scheduler").
    [[nodiscard]] std::string Path() const;

    /// Position among the siblings; `SetSiblingIndex` clamps to the last place.
    [[nodiscard]] size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);

    /// The object's transform (a rect transform once `AddComponent<RectTransform>` ran).
    [[nodiscard]] Transform& transform() const { return *transform_; }
    /// A number no other object or component of this run has had.
    [[nodiscard]] int32_t GetInstanceID() const { return instanceId_; }
    /// Layer, 0..31 (what cameras and ray casts may filter on).
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// Tells the components of this object and of every object below it that their rectangle
    /// changed (called by rect transforms).
    void NotifyRectChanged();

    [[nodiscard]] bool ActiveSelf() const { return active_; }
    /// Active in itself and in every ancestor; never for an object of a template.
    [[nodiscard]] bool ActiveInHierarchy() const { return activeChain_ && !dead_; }
    /// Activates or deactivates the object; components below see OnEnable/OnDisable. On an object
    /// of a template only the flag changes.
    void SetActive(bool active);

    /// True for the objects of a template: a tree held outside the scene (`Scene::CreateTemplate`)
    /// that clones are made from. Nothing of it wakes, runs or is found by `Find`.
    [[nodiscard]] bool IsTemplate() const { return template_; }

    /// Survives `Scene::LoadScene` (only meaningful on a root object).
    void DontDestroyOnLoad() { keepOnLoad_ = true; }
    [[nodiscard]] bool KeptOnLoad() const { return keepOnLoad_; }

    [[nodiscard]] bool IsAlive() const { return !dead_; }
    [[nodiscard]] const std::shared_ptr<LifeToken>& Life() const { return life_; }
    [[nodiscard]] Scene& scene() const { return *scene_; }

    /// Adds a component; its Awake (and OnEnable) run before this returns when the object is
    /// active. The component may already be destroyed on return (check `IsAlive`). A type that
    /// needs companions declares `static void AddRequiredComponents(SceneObject&)`, which runs
    /// first and adds those the object lacks.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        if constexpr (std::is_same_v<T, RectTransform>) {
            return static_cast<T*>(UseRectTransform());  // replaces the plain transform
        }
        if constexpr (requires(SceneObject & o) { T::AddRequiredComponents(o); }) {
            T::AddRequiredComponents(*this);
        }
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (std::is_default_constructible_v<T>) {
            SetMaker(raw, &AddAnother<T>);  // how a copy of the object gets one
        }
        Attach(std::move(c));
        return raw;
    }
    /// Adds a component made elsewhere (by a class registry, from a class name); as the typed
    /// form, its Awake runs before this returns when the object is active. Null: nothing.
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        if (raw) {
            Attach(std::move(component));
        }
        return raw;
    }
    /// First live component of type T (or derived), or null.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    /// First live component of type T on this object or below (depth first).
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    /// Appends every live `T` of this object and its descendants, depth first, parents before
    /// children; inactive objects too when `includeInactive`.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : children_) {
            if (child->IsAlive() && (includeInactive || child->ActiveSelf())) {
                child->GetComponentsInChildren<T>(out, includeInactive);
            }
        }
    }
    [[nodiscard]] size_t ComponentCount() const { return components_.size(); }
    /// The i-th component (the transform first), or null past the end.
    [[nodiscard]] Component* ComponentAt(size_t i) const {
        return i < components_.size() ? components_[i].get() : nullptr;
    }

private:
    friend class Scene;
    friend class Component;
    SceneObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> c);
    template <class T>
    static Component* AddAnother(SceneObject& o) {
        return o.AddComponent<T>();
    }
    static void SetMaker(Component* c, Component* (*maker)(SceneObject&));
    static bool IsDead(const Component* c);
    std::vector<std::unique_ptr<SceneObject>>& Siblings();  // the list that owns this object
    void InstallTransform(std::unique_ptr<Transform> t);
    Transform* UseRectTransform();
    void NotifyChildrenChanged();
    // Recomputes `activeChain_` from the own flags and the parent's, and the subtree's where it
    // changed. Called wherever an active flag, the parent or the template mark changes.
    void RefreshActiveChain();

    // What the frame's passes read of an object (its transform, its parent and children for
    // placement and activation, the flags and counts) comes first, within one cache line of the
    // object's start; names, tags and the rest follow.
    Transform* transform_ = nullptr;  // first component, made with the object
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    bool active_ = true;
    // No template, and `active_` here and in every ancestor: the render and update passes ask
    // for every component each frame, so the answer is kept rather than walked up.
    bool activeChain_ = true;
    // Set with the life token's flag when the object is destroyed: kept here, next to the flags
    // asked with it, as the token is a separate allocation.
    bool dead_ = false;
    bool keepOnLoad_ = false;
    bool pendingDestroy_ = false;
    // Some children ended in the deferred-destroy pass running now and still sit among the others, taken out
    // together at its end.
    bool endedChildren_ = false;
    bool template_ = false;  // part of a template tree
    // Live components of this object that may have a before-draw hook (not yet seen without
    // one): while there are none the render phase passes the object by.
    uint32_t willRenderCandidates_ = 0;
    // The same for the visibility messages: live components not yet seen without the hook. An
    // object whose renderer is hidden and shown often mostly has none, and is then told nothing.
    uint32_t visibleCandidates_ = 0;
    uint32_t invisibleCandidates_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    std::string name_;
    std::string tag_ = "Untagged";
    int32_t instanceId_;
    int layer_ = 0;
};

/// Destroys `obj` (an object with its subtree, or a component) at the end of the frame.
void Destroy(SceneObject* obj);
void Destroy(Component* component);
/// Destroys now: hooks run before this returns and the object tests absent at once.
void DestroyImmediate(SceneObject* obj);
void DestroyImmediate(Component* component);

}  // namespace eng

#include "engine/scene/Component.h"
