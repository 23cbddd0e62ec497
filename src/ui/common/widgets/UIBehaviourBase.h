// The base of UI components with a one-time set-up that can be forced early, cloning and click binding.
#pragma once

#include <concepts>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "util/game/UtilityScene.h"

namespace eng {
class RectTransform;
}

namespace wendle {

/// A UI component whose `Initialize` runs exactly once: at creation, at `DoInitIfDont` (also
/// before the object was ever active), at `AddComponent` or as the result of `Clone`,
/// whichever comes first. Clicks bind through the handler registry.
class UIBehaviourBase : public eng::Component {
public:
    using ClickHandler = eng::Delegate<void()>;

    /// The own transform as a rect transform, or null for a plain transform.
    [[nodiscard]] eng::RectTransform* rectTransform() const;
    /// Runs `Initialize` unless it ran.
    void DoInitIfDont();
    /// Whether `Initialize` ran.
    [[nodiscard]] bool IsInitialized() const { return initialized; }

    /// Adds a `T` to `go` and initialises it at once.
    template <class T>
    requires std::derived_from<T, UIBehaviourBase>
    static T* AddComponent(eng::SceneObject* go);
    /// The nearest `T` on the own object or its ancestors (sic).
    template <class T>
    [[nodiscard]] T* GeRoot() const;
    /// A copy of the own object next to it (same name, same parent, posed at the origin with
    /// no rotation and scale 1, the parent's layer, active), and the copy's component of this
    /// component's exact type (added again when the copy lost it and layouts know the type),
    /// initialised. Null without a parent or when nothing could be copied.
    UIBehaviourBase* Clone();

    /// Binds `call` to the own button's click (a button is added when missing) through the
    /// registry; `sound` has no effect.
    void AddClickEvent(const ClickHandler& call, bool sound = true);
    /// Removes `call` from the own button's click through the registry, when there is a button.
    void RemoveClickEvent(const ClickHandler& call);
    /// A click hook for subclasses; the base never calls it.
    virtual void OnClickEvent() {}

protected:
    /// The subclass's one-time set-up.
    virtual void Initialize() = 0;
    void Awake() final;

private:
    bool initialized = false;  ///< `Initialize` ran
};

/// The empty base of the dialog base class.
class CGameUIBase : public eng::Component {
protected:
    CGameUIBase() = default;
};

template <class T>
requires std::derived_from<T, UIBehaviourBase> T* UIBehaviourBase::AddComponent(eng::SceneObject* go) {
    if (!go || !go->IsAlive()) {
        return nullptr;
    }
    T* t = go->AddComponent<T>();
    if (t && t->IsAlive()) {
        t->DoInitIfDont();
    }
    return t;
}

template <class T>
T* UIBehaviourBase::GeRoot() const {
    return Utility::FindParent<T>(&GameObject().transform(), true);
}

}  // namespace wendle
