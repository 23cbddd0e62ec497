// Base of singletons that are data assets: the one instance is loaded, with its stored
// field values, from the built-in resources at the key of the class's resource marker.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/GlobalState.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {

// What the singleton template needs of the resource manager and the type registry, out of line:
// every data-asset singleton's header includes this one.
namespace detail {
/// `ResourceManager::LoadResource` of `key`, with `accept` as its type test.
[[nodiscard]] std::shared_ptr<ResObject> LoadSingletonResource(const std::string& key,
                                                               bool (*accept)(const ResObject&));
/// Drops `key` from the resource manager's cache, when a manager component exists.
void UnloadSingletonResource(const std::string& key);
/// `ResourceConfigAttribute::GetResouceKey` of the class.
[[nodiscard]] std::optional<std::string> SingletonResourceKey(const std::type_info& type);
}  // namespace detail

/// `class Localization : public ResourceSingleton<Localization>`. T carries a
/// `ResourceConfigAttribute` in the type registry; with the auto-create marker the first
/// `Instance` loads it. The instance is the very object the resource manager caches under
/// the key: no copy is made. A failed load leaves no instance and logs nothing; the next
/// `Instance` of an auto-create class tries again. Main thread only. A loaded instance is
/// recorded in the process's global state registry, so a reset destroys it (`DestroyInstance`).
template <class T>
class ResourceSingleton : public ScriptableObject {
public:
    /// The instance; loaded first when absent and the class auto-creates; null when none.
    [[nodiscard]] static T* Instance() {
        if (!HasInstance() && AutoCreate()) {
            CreateInstance();
        }
        return HasInstance() ? _instance.get() : nullptr;
    }
    /// True when a live instance exists; never loads.
    [[nodiscard]] static bool HasInstance() { return _instance && _instance->IsAlive(); }
    /// Loads and initialises the instance when there is none.
    static void CreateInstance() {
        if (HasInstance()) {
            return;
        }
        const std::optional<std::string>& key = Key();
        if (!key) {
            return;  // a class without its resource marker has nothing to load
        }
        std::shared_ptr<T> loaded = std::dynamic_pointer_cast<T>(detail::LoadSingletonResource(*key, &IsT));
        _instance = loaded;
        if (loaded) {
            loaded->Initialize();
            if (_instance == loaded) {
                eng::EnlistGlobal(&_instance, &ResourceSingleton::DestroyInstance);
            }
        }
    }
    /// Uninitialises the instance, drops it from the resource manager's cache (when a
    /// manager component exists) and forgets it; the object itself is not destroyed.
    static void DestroyInstance() {
        if (!HasInstance()) {
            return;
        }
        std::shared_ptr<T> doomed = _instance;  // Uninitialize may end the last other reference
        doomed->Uninitialize();
        detail::UnloadSingletonResource(*Key());
        _instance.reset();
        eng::LeaveGlobal(&_instance);
    }

    /// Whether T carries the auto-create marker (directly or through a base).
    [[nodiscard]] static constexpr bool AutoCreate() { return AutoCreateSingletonAttribute::Check<T>(); }
    /// The resource key of T's marker, read once when first asked; none without a marker.
    [[nodiscard]] static const std::optional<std::string>& Key() {
        static const std::optional<std::string> key = detail::SingletonResourceKey(typeid(T));
        return key;
    }

    /// Runs right after the instance is loaded.
    virtual void Initialize() {}
    /// Runs right before the instance is forgotten.
    virtual void Uninitialize() {}

private:
    // The resource manager's type test: only a T is taken (and cached).
    static bool IsT(const ResObject& obj) { return dynamic_cast<const T*>(&obj) != nullptr; }

    static inline std::shared_ptr<T> _instance;  // the loaded object, shared with the cache
};

}  // namespace wendle
