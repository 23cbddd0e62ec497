// The scene of an engine: root objects, the component update lists, destruction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/routine/fwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TimedCalls.h"

namespace eng {

class CloneMap;
struct ClonePlacement;

/// How a scene load treats the objects already there.
enum class LoadSceneMode : uint8_t {
    Single,    ///< every root object not kept on load goes
    Additive,  ///< the objects already there stay
};

/// The object tree of one engine, made on first use. It runs component start and update, then
/// the timed calls, in the Update phase, late update in the LateUpdate phase, and ends deferred destroys last.
class Scene final : public Service, public SubscriptionSource {
public:
    /// Told that a scene load has finished: the scene and how it was loaded.
    using LoadedHook = std::function<void(const Scene& scene, LoadSceneMode mode)>;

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

    /// Loads the scene `name`: in `Single` mode every root object not kept on load is
    /// destroyed first. Then every scene-loaded listener is told, in the order they were added
    /// (one added meanwhile is told from the next load on).
    void LoadScene(std::string name = {}, LoadSceneMode mode = LoadSceneMode::Single);
    /// The name of the scene loaded last (empty before the first load).
    [[nodiscard]] const std::string& Name() const { return name_; }
    /// Adds a scene-loaded listener for as long as the handle lives; an empty hook adds nothing.
    [[nodiscard]] Subscription AddSceneLoaded(LoadedHook hook);

    void Destroy(SceneObject* obj);
    void Destroy(Component* c);
    void DestroyImmediate(SceneObject* obj);
    void DestroyImmediate(Component* c);

    /// Slots of the scene's own lists its upkeep visited so far: taking ended components off the update lists,
    /// closing their gaps, taking destroyed objects out of their siblings. A teardown's cost in steps, which
    /// tests bound without reading a clock.
    [[nodiscard]] uint64_t UpkeepSteps() const { return upkeepSteps_; }

    /// Tells every live component that the application was paused or resumed.
    void BroadcastApplicationPause(bool paused);
    /// Tells every live component that the application quits.
    void BroadcastApplicationQuit();
    /// Gives every live, enabled and woken component of `obj` its before-draw call (renderers do,
    /// for their object, in the render phase).
    void SendWillRenderObject(SceneObject& obj) {
        if (MayWillRender(obj)) {
            TellWillRenderObject(obj);  // most renderers' objects have no component that draws itself
        }
    }
    /// Whether `SendWillRenderObject(obj)` might call anything: some live component of `obj`
    /// has not yet been seen without a before-draw hook.
    [[nodiscard]] static bool MayWillRender(const SceneObject& obj) {
        return obj.willRenderCandidates_ > 0 && obj.IsAlive();
    }

    /// Counts the components attached to live objects so far: a pass that keeps answers about
    /// objects' components (the render pass's) knows when they may have gone stale.
    [[nodiscard]] uint64_t AttachCount() const { return attachCount_; }

    [[nodiscard]] Engine& GetEngine() const { return engine_; }
    [[nodiscard]] RoutineRunner& Routines() const { return routines_; }
    /// The components' pending timed calls (run at the end of the update phase).
    [[nodiscard]] TimedCalls& Timed() { return timedCalls_; }
    [[nodiscard]] const TimedCalls& Timed() const { return timedCalls_; }
    /// Tells every live, woken component of `obj` that a renderer of it became visible to a
    /// camera (or stopped being visible).
    void SendVisibilityChanged(SceneObject& obj, bool visible) {
        if ((visible ? obj.visibleCandidates_ : obj.invisibleCandidates_) != 0 && obj.IsAlive()) {
            TellVisibilityChanged(obj, visible);  // some live component of the object has the hook
        }
    }

private:
    friend class SceneObject;
    friend class Component;

    void TellWillRenderObject(SceneObject& obj);
    void TellVisibilityChanged(SceneObject& obj, bool visible);
    void Unsubscribe(uint64_t id) override;
    [[nodiscard]] bool Subscribed(uint64_t id) const override;
    void Register(Component* c);
    // Off every update list, in constant time: `c` has ended, the passes skip an ended component, and its slots go
    // when the lists are compacted (at the end of the frame, always before it is freed).
    void Unlist(Component* c);
    void CloseListGaps();  // drops the emptied and ended slots of every update list
    // Ends `obj` and its subtree for the deferred-destroy pass: it leaves its siblings with the others the pass
    // ends (`DetachEnded`), so n siblings cost n steps, not n squared.
    void EndForDetach(SceneObject& obj);
    void DetachEnded();
    void RunUpdate();
    void RunLateUpdate();
    void RunDeferredDestroy();
    void Activate(SceneObject& obj);    // obj became active in the hierarchy
    void Deactivate(SceneObject& obj);  // obj became inactive in the hierarchy
    void ActivateChildren(SceneObject& obj);
    void DeactivateChildren(SceneObject& obj);
    void DisableAndStop(Component& c);  // OnDisable, then its routines stop (a live component)
    void AwakeAndEnable(Component& c);
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void EndComponent(Component& c);     // stops its routines, marks it dead, OnDestroy if it woke
    void DisableTree(SceneObject& obj);  // OnDisable for every live component below obj
    void DestroyTree(SceneObject& obj);  // ends every component below obj, obj marked dead
    void DetachAndBury(SceneObject& obj);
    // Moves the ended objects of `list` to the buried ones, in their order, keeping the order of the rest.
    void BuryEnded(std::vector<std::unique_ptr<SceneObject>>& list);
    void BuryComponent(Component& c);
    // Frees the buried objects and components. Their destructors may destroy further objects,
    // which are buried meanwhile and freed by the same call, never inside the list being freed.
    void FreeBuried();

    Engine& engine_;
    RoutineRunner& routines_;
    TimedCalls timedCalls_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;  // roots of the templates, outside the scene
    std::vector<Component*> updateList_;                   // every live component in creation order
    // A listed component with its place in the creation order, so a list can take it in at that
    // place later (a removed one leaves its slot with a null component and its number).
    struct Listed {
        Component* c;
        uint64_t seq;
    };
    // The same order, cut to what each pass has to visit: components not started yet, and the
    // started ones not yet seen without an update or a late update. A component joins the update
    // lists when it starts, so a frame never walks the many components that only hold state
    // (renderers, markers) nor those waiting on inactive objects.
    std::vector<Listed> startPending_;
    std::vector<Listed> updaters_;
    std::vector<Listed> lateUpdaters_;
    std::vector<Listed> startedNow_;  // the start pass's newly started components, reused
    // Takes `add` (ascending numbers) into `list` (ascending, nulls keeping their numbers) at
    // their places in the creation order.
    static void MergeListed(std::vector<Listed>& list, const std::vector<Listed>& add);
    uint64_t registrations_ = 0;
    // A component not started yet was enabled since the last start pass: only then may one be
    // due to start (a component is due exactly while enabled, woken, active and not started).
    bool startDue_ = false;
    bool listGaps_ = false;  // some list holds a null slot, closed at the end of the frame
    std::vector<SceneObject*> pendingObjects_;
    std::vector<SceneObject*> endedParents_;  // parents with children the running pass ended (`endedChildren_`)
    bool rootsEnded_ = false;                 // the same for the root list
    bool templatesEnded_ = false;             // and for the templates' roots
    uint64_t upkeepSteps_ = 0;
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
    struct LoadedListener {
        uint64_t id;                       // subscription number
        std::shared_ptr<LoadedHook> hook;  // shared, so a listener removed while told stays alive
    };
    std::vector<LoadedListener> loadedListeners_;  // in order of adding
    uint64_t nextListenerId_ = 1;
    uint64_t attachCount_ = 0;
    std::string name_;                                         // the scene loaded last
    std::shared_ptr<SubscriptionLink> link_ = MakeLink(this);  // listener handles reach the scene through it
    bool tearingDown_ = false;
};

}  // namespace eng
