// The managed object: an id, a name and an owning manager, disposed once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"

namespace wendle {

class CObjectManager;

/// Base of every managed object. A manager gives it its id, name and owner at creation
/// (`CObjectManager`); an object made outside a manager has none. Main thread only.
///
/// A subclass that overrides `Dispose(bool)` brings the other form back into scope with
/// `using CObject::Dispose;`.
class CObject : public std::enable_shared_from_this<CObject> {
public:
    using Type = const eng::TypeInfo*;  ///< a class of the type registry; null for none

    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    int32_t obj_id = 0;                 ///< id given by the manager at creation
    std::string obj_name;               ///< name within its class's group; empty for singles
    CObjectManager* obj_mgr = nullptr;  ///< the owning manager; null for objects made outside one

    /// Disposes the object once: the manager forgets it, then `Dispose(true)` runs. Later
    /// calls do nothing.
    virtual void Dispose();
    /// Runs once after the manager has registered the object.
    virtual void Initialize() {}
    /// The object's own clean-up, from the first `Dispose()`.
    virtual void Dispose(bool disposed) { (void)disposed; }

    /// True once the first `Dispose()` has begun.
    [[nodiscard]] bool IsDisposed() const { return disposed; }

    // ---- the manager's operations, on the object's own manager (nothing without one) ----

    template <class T>
    std::shared_ptr<T> CreateSingleT();
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetSingleT() const;
    [[nodiscard]] std::shared_ptr<CObject> GetSingleT(Type type) const;
    std::shared_ptr<CObject> CreateSingleT(Type type);
    template <class T>
    std::shared_ptr<T> CreateObjectT(std::string_view name);
    template <class T>
    [[nodiscard]] std::shared_ptr<T> FindObjectT(std::string_view name) const;

    /// Disposes the single of class T of the object's manager, when there is one.
    template <class T>
    void DestroySingleT();
    /// Disposes the object of class T named `name` of the object's manager, when there is one.
    template <class T>
    void DestroyObjectT(std::string_view name);
    /// Disposes the single of the class given at run time (sic), when there is one.
    void DestoryObjectT(Type type);

private:
    bool disposed = false;  ///< set by the first Dispose()
};

}  // namespace wendle

// The manager's class, which also holds the forwarding helpers' bodies.
#include "app/CObjectManager.h"
