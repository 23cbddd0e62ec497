// Base of the process-wide plain-object managers: one instance per class, reached via Instance().
#pragma once

#include <cstdint>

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
            {
                CallGuard guard(*made);  // a DestroyInstance from inside Initialize frees it afterwards
                made->Initialize();
            }
            if (_instance == made) {
                // Recorded after Initialize: singletons it made are older and outlive it.
                eng::EnlistGlobal(&_instance, &Singleton::DestroyInstance);
            }
        }
        return _instance;
    }
    /// Uninitializes the instance while it is still registered, then forgets and frees it. Called
    /// from inside the instance's own call stack (a handler of a dispatch it runs), the instance
    /// is uninitialised and forgotten at once and freed when that outermost call returns.
    static void DestroyInstance() {
        if (!_instance || _instance->destroying_) {
            return;  // none, or already being destroyed further up this call stack
        }
        T* doomed = _instance;
        doomed->destroying_ = true;
        doomed->Uninitialize();
        _instance = nullptr;
        eng::LeaveGlobal(&_instance);
        if (doomed->callDepth_ > 0) {
            doomed->freeWhenIdle_ = true;
            return;
        }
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

    /// Held by an entry point for as long as it runs code it does not control (a dispatch to
    /// handlers): a `DestroyInstance` meanwhile leaves the object in memory until the outermost
    /// guard ends. Nested guards count.
    class CallGuard {
    public:
        explicit CallGuard(Singleton& self) noexcept : self_(self) { ++self_.callDepth_; }
        ~CallGuard() {
            if (--self_.callDepth_ == 0 && self_.freeWhenIdle_) {
                delete &self_;
            }
        }
        CallGuard(const CallGuard&) = delete;
        CallGuard& operator=(const CallGuard&) = delete;

    private:
        Singleton& self_;
    };

private:
    // Raw on purpose: an instance alive at process exit is not torn down in static destruction,
    // where the managers it talks to may already be gone.
    static inline T* _instance = nullptr;

    int32_t callDepth_ = 0;      // CallGuards alive on this object
    bool destroying_ = false;    // DestroyInstance has begun
    bool freeWhenIdle_ = false;  // destroyed while a guard was alive: the last guard frees it
};

}  // namespace wendle
