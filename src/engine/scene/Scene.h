// The scene of an engine: root objects, the component update lists, destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class CloneMap;
struct ClonePlacement;

/// The object tree of one engine, made on first use. It runs component start and update in
/// the Update phase, late update in the LateUpdate phase, and ends deferred destroys last.
class Scene final : public Service {
public:
    explicit Scene(Engine& engine);
    ~Scene() override;

    /// The scene of the current engine, or null without an engine.
    [[nodiscard]] static Scene* Current();

    /// Makes an object at the root (null `parent`) or under `parent`; under an object of a
    /// template the new object is part of that template.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Makes the root of a template: an object tree held outside the scene. Its components never
    /// wake or run, `Find` and the root list never see it, and it keeps its active flags for the
    /// copies that `Instantiate` makes of it. It lives until destroyed or until the scene goes.
    SceneObject* CreateTemplate(std::string name);
    [[nodiscard]] size_t TemplateCount() const { return templates_.size(); }
    /// Copies `original` (a template or a live object) with its components and children as
    /// `placement` says; `map` (when given) receives every original and its copy. Null with a
    /// logged reason when the original is gone or the parent is part of a template.
    SceneObject* Clone(const SceneObject& original, const ClonePlacement& placement, CloneMap* map = nullptr);
    /// See SceneObject::Find.
    [[nodiscard]] SceneObject* Find(std::string_view nameOrPath) const;
    [[nodiscard]] size_t RootCount() const { return roots_.size(); }
    [[nodiscard]] SceneObject* GetRoot(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

    /// Replaces the scene: destroys every root object not kept on load.
    void LoadScene();

    void Destroy(SceneObject* obj);
    void Destroy(Component* c);
    void DestroyImmediate(SceneObject* obj);
    void DestroyImmediate(Component* c);

    /// Tells every live component that the application was paused or resumed.
    void BroadcastApplicationPause(bool paused);
    /// Tells every live component that the application quits.
    void BroadcastApplicationQuit();
    /// Gives every live, enabled and woken component of `obj` its before-draw call (renderers do,
    /// for their object, in the render phase).
    void SendWillRenderObject(SceneObject& obj);

    [[nodiscard]] Engine& engine() const { return engine_; }
    [[nodiscard]] RoutineRunner& Routines() const { return routines_; }

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component* c);
    void RunUpdate();
    void RunLateUpdate();
    void RunDeferredDestroy();
    void Activate(SceneObject& obj);    // obj became active in the hierarchy
    void Deactivate(SceneObject& obj);  // obj became inactive in the hierarchy
    void AwakeAndEnable(Component& c);
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void EndComponent(Component& c);     // stops its routines, marks it dead, OnDestroy if it woke
    void DisableTree(SceneObject& obj);  // OnDisable for every live component below obj
    void DestroyTree(SceneObject& obj);  // ends every component below obj, obj marked dead
    void DetachAndBury(SceneObject& obj);
    void BuryComponent(Component& c);

    Engine& engine_;
    RoutineRunner& routines_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;  // roots of the templates, outside the scene
    std::vector<Component*> updateList_;                   // every live component in creation order
    std::vector<SceneObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    // Destroyed objects are freed at the end of the frame, so code still running inside them
    // (a component destroying its own object) never runs on freed memory.
    std::vector<std::unique_ptr<SceneObject>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    // What activation walks, as stacks shared by nested walks (a callback may activate other
    // objects), so a walk takes its snapshot without allocating once the stacks have grown.
    std::vector<Component*> componentWalk_;
    std::vector<SceneObject*> objectWalk_;
    Subscription hooks_[3];  // update, late update, deferred destroy
    bool tearingDown_ = false;
};

}  // namespace eng
