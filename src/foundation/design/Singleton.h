// Base of the process-wide plain-object managers: one instance per class, reached via Instance().
#pragma once

#include "engine/core/GlobalState.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"

namespace wendle {

/// `class HeroMgr : public Singleton<HeroMgr>`: the one instance is made by `CreateInstance`
/// (or by `Instance` when the class carries the auto-create marker) and stored before its
/// `Initialize` runs, so `Instance` inside `Initialize` returns the object being built.
///
/// Every instance is recorded in the process's global state registry once its `Initialize`
/// has run, so `eng::ResetGlobalState` destroys it (newest first, through `DestroyInstance`).
template <class T>
class Singleton {
public:
    /// The instance; made first when absent and the class auto-creates, otherwise null until made.
    static T* Instance() {
        if (!_instance && AutoCreate()) {
            CreateInstance();
        }
        return _instance;
    }
    /// True when an instance exists; never creates one.
    static bool HasInstance() { return _instance != nullptr; }
    /// Makes the instance when absent (construct, store, then Initialize); returns it.
    static T* CreateInstance() {
        if (!_instance) {
            T* made = new T();
            _instance = made;
            made->Initialize();
            if (_instance == made) {
                // Recorded after Initialize: singletons it made are older and outlive it.
                eng::EnlistGlobal(&_instance, &Singleton::DestroyInstance);
            }
        }
        return _instance;
    }
    /// Uninitializes the instance while it is still registered, then forgets and frees it.
    static void DestroyInstance() {
        if (!_instance) {
            return;
        }
        T* doomed = _instance;
        doomed->Uninitialize();
        _instance = nullptr;
        eng::LeaveGlobal(&_instance);
        delete doomed;
    }
    /// Whether the class carries the auto-create marker (fixed per class).
    static constexpr bool AutoCreate() { return AutoCreateSingletonAttribute::Check<T>(); }

    /// Runs once per created instance, right after it was stored.
    virtual void Initialize() {}
    /// Runs from DestroyInstance before the instance is forgotten.
    virtual void Uninitialize() {}
    /// Managers recompute their notification badges here; the base never calls it.
    virtual void UpdateRedDot() {}

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    // Raw on purpose: an instance alive at process exit is not torn down in static destruction,
    // where the managers it talks to may already be gone.
    static inline T* _instance = nullptr;
};

}  // namespace wendle
