// Behaviour attached to a scene object, with the engine's lifecycle callbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/fwd.h"
#include "engine/scene/TimedCalls.h"

namespace eng {

class CloneMap;
class Transform;

/// The next instance id of this run (objects and components share the sequence).
[[nodiscard]] int32_t NextInstanceId();

/// Base of every component. The scene calls the hooks in creation order:
/// `Awake` synchronously inside `AddComponent` (or at first activation), `OnEnable` when it
/// becomes active and enabled, `Start` before its first `Update`, `Update` and `LateUpdate`
/// every frame while active and enabled, `OnDisable`, and `OnDestroy` when destroyed.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] SceneObject& GameObject() const { return *object_; }
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] bool enabled() const { return enabled_; }
    /// Enables or disables the component (OnEnable/OnDisable run when that changes its state).
    void SetEnabled(bool on);
    /// Enabled, and its object is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    /// False once destroyed; handles (`Ref`) test false then too.
    [[nodiscard]] bool IsAlive() const { return !dead_; }
    [[nodiscard]] const std::shared_ptr<LifeToken>& Life() const { return life_; }
    /// A number no other object or component of this run has had.
    [[nodiscard]] int32_t GetInstanceID() const { return instanceId_; }
    /// The object's transform.
    [[nodiscard]] Transform& transform() const;

    /// Starts a routine owned by this component (it runs at once up to its first wait).
    /// Routines stop when the component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls `method` of this component once, `delay` seconds of game time from now (0 or less:
    /// in the next update pass). Timed calls run in the update phase, after the components'
    /// updates; they go on while the component is disabled or its object inactive, and end
    /// with the component. `method` must be a member of this component's class.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        ScheduleCall(MemberOf(method), delay, -1);
    }
    /// Calls `method` first after `delay` seconds, then every `rate` seconds (0 or less: every
    /// frame), at most once a frame, until cancelled.
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float rate) {
        ScheduleCall(MemberOf(method), delay, rate > 0 ? rate : 0);
    }
    /// Drops every pending call of `method` on this component.
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        const TimedMemberOf<T> m(method);
        CancelCalls(&m);
    }
    /// Drops every pending call on this component.
    void CancelInvoke() { CancelCalls(nullptr); }
    /// True while a call of `method` on this component is pending.
    template <class T>
    [[nodiscard]] bool IsInvoking(void (T::*method)()) const {
        const TimedMemberOf<T> m(method);
        return HasCalls(&m);
    }
    /// True while any call on this component is pending.
    [[nodiscard]] bool IsInvoking() const { return HasCalls(nullptr); }

    /// Kind markers: bits a subclass sets once so that hot loops can tell its kind without a
    /// dynamic_cast (bit 0: rect transform; modules above the scene define bits 8 and up).
    [[nodiscard]] bool HasKind(uint32_t bits) const { return (kinds_ & bits) == bits; }
    static constexpr uint32_t kKindRectTransform = 1u << 0;  ///< a RectTransform

    /// Sibling component of type T on the same object.
    template <class T>
    [[nodiscard]] T* GetComponent() const;

protected:
    /// Marks this component as being of the kinds in `bits` (from its constructor).
    void AddKind(uint32_t bits) { kinds_ |= bits; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    /// The object's rectangle (or one of an ancestor's) changed size or shape.
    virtual void OnRectTransformDimensionsChange() {}
    /// A child was added to, removed from or reordered under the object.
    virtual void OnTransformChildrenChanged() {}
    /// The object moved to another parent.
    virtual void OnTransformParentChanged() {}

    /// Copy hook of `Instantiate`: copies this component's state onto `copy`, a new component of
    /// the same type on the copied object, before anything of the copy wakes; references into the
    /// copied tree go through `map` to their copies. False (the default) leaves the copy to the
    /// field copier of the type's layout fields.
    virtual bool CopyTo(Component& copy, const CloneMap& map) const {
        (void)copy;
        (void)map;
        return false;
    }

private:
    friend class SceneObject;
    friend class Scene;

    /// A visible renderer of the object is about to be drawn this frame (after every late update,
    /// before the end-of-frame routines); once per such renderer and frame. Overrides may be
    /// declared in any section. This base is private so that no override calls it: when it runs,
    /// the component's class has no such hook, and the scene stops asking this component.
    virtual void OnWillRenderObject();
    /// Every frame while active and enabled, after every due start. Private for the same reason:
    /// when this base runs, the class has no update, and the scene drops it from its update list.
    virtual void Update();
    /// Every frame while active and enabled, after the tweens; as `Update`, this base only runs
    /// for a class without a late update, which the scene then drops from its late-update list.
    virtual void LateUpdate();
    /// A renderer of the object became visible to a camera (told in the render phase, also to a
    /// disabled component). Overrides may be declared in any section; as with the hooks above, this
    /// base only runs for a class without the hook, and the scene stops telling this component.
    virtual void OnBecameVisible();
    /// A renderer of the object stopped being visible: hidden, disabled or its object deactivated.
    /// Private for the same reason as `OnBecameVisible`.
    virtual void OnBecameInvisible();

    // The member as a timed call, or null (logged) when it is no member of this component's class.
    template <class T>
    std::unique_ptr<TimedMember> MemberOf(void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>, "timed calls take members of components");
        if (!method || !dynamic_cast<T*>(this)) {
            RefuseCall();
            return nullptr;
        }
        return std::make_unique<TimedMemberOf<T>>(method);
    }
    void ScheduleCall(std::unique_ptr<TimedMember> member, double delay, double rate);
    void CancelCalls(const TimedMember* member);
    [[nodiscard]] bool HasCalls(const TimedMember* member) const;
    void RefuseCall() const;
    void RefreshActiveAndEnabled();

    using Maker = Component* (*)(SceneObject&);

    SceneObject* object_ = nullptr;
    Maker maker_ = nullptr;  // adds another of this type to an object (null: not default-constructible)
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    int32_t instanceId_ = NextInstanceId();
    uint32_t kinds_ = 0;  // kind markers
    bool enabled_ = true;
    // `IsActiveAndEnabled()` as it stands, next to the flags the update passes read with it, so
    // the passes need not reach the object for each component. Refreshed wherever an input
    // changes: enabling, death, attaching, and a change of the object's active chain or death.
    bool activeAndEnabled_ = false;
    // Set with the life token's flag when the component ends: the passes over every component ask
    // for it each frame, and the token is a separate allocation.
    bool dead_ = false;
    bool awoken_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool pendingDestroy_ = false;
    bool willRenderIdle_ = false;  // seen to have no before-draw hook (see OnWillRenderObject)
    bool updateIdle_ = false;      // seen to have no update (see Update)
    bool lateUpdateIdle_ = false;  // seen to have no late update (see LateUpdate)
    bool visibleIdle_ = false;     // seen to have no OnBecameVisible (see there)
    bool invisibleIdle_ = false;   // seen to have no OnBecameInvisible (see there)
};

}  // namespace eng

#include "engine/scene/SceneObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
// Asked for every component in every update pass, so kept with the component.
inline bool Component::IsActiveAndEnabled() const { return activeAndEnabled_; }
inline void Component::RefreshActiveAndEnabled() {
    activeAndEnabled_ = !dead_ && enabled_ && object_ && object_->ActiveInHierarchy();
}
}  // namespace eng
