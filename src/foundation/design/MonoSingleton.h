// Base of the scene-component managers: one registered component per class, living on a
// scene object of its own under "Boot".
#pragma once

#include <string>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"

namespace wendle {

/// `class Scheduler : public MonoSingleton<Scheduler>`. The component registers itself in its
/// Awake; a second component of the class destroys itself at once. Subclasses that override
/// Awake or OnDestroy call the base version. A registered instance is recorded in the process's
/// global state registry, so `eng::ResetGlobalState` destroys it through `DestroyInstance`.
template <class T>
class MonoSingleton : public eng::Component {
public:
    /// The registered instance; made first when absent and the class auto-creates.
    static T* Instance() {
        if (!HasInstance() && AutoCreate()) {
            CreateInstance();
        }
        return HasInstance() ? _instance : nullptr;
    }
    /// True when a live (not destroyed) instance is registered.
    static bool HasInstance() { return _instance != nullptr && _instance->IsAlive(); }
    /// Makes an object named after the class under "Boot" (or at the root without it) and
    /// adds the component, whose Awake registers it.
    static void CreateInstance() {
        if (HasInstance()) {
            return;
        }
        eng::Scene* scene = eng::Scene::Current();
        if (!scene) {
            eng::Logger::Write(eng::LogType::Error,
                               std::string("cannot create ") + std::string(eng::SimpleTypeName<T>()) + ": no engine");
            return;
        }
        eng::SceneObject* boot = scene->Find("Boot");
        eng::SceneObject* obj = scene->CreateObject(std::string(eng::SimpleTypeName<T>()), boot);
        obj->AddComponent<T>();
    }
    /// Destroys the instance's whole object now; its OnDestroy unregisters it.
    static void DestroyInstance() {
        if (HasInstance()) {
            eng::DestroyImmediate(&_instance->GameObject());
        }
    }
    static constexpr bool AutoCreate() { return AutoCreateSingletonAttribute::Check<T>(); }

    virtual void Initialize() {}
    virtual void Uninitialize() {}

protected:
    void Awake() override {
        if (HasInstance() && _instance != this) {
            eng::DestroyImmediate(this);  // only the duplicate component; its object stays
            return;
        }
        _instance = static_cast<T*>(this);
        Initialize();
        if (_instance == this && IsAlive()) {
            eng::EnlistGlobal(&_instance, &MonoSingleton::DestroyInstance);
        }
    }
    void OnDestroy() override {
        if (_instance == this) {
            Uninitialize();
            _instance = nullptr;
            eng::LeaveGlobal(&_instance);
        }
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace wendle
