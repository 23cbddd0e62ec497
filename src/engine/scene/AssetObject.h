// Engine objects that live outside the scene tree (materials, meshes): instance ids, names,
// the never-saved flag, and destruction that every holder sees.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Life.h"

namespace eng {

/// How many objects of one kind exist and are not destroyed. It counts objects, not state:
/// they outlive any reset of the global state, so the count is a plain process-wide number.
struct AssetCounter {
    std::atomic<int64_t> live{0};  ///< made, not yet destroyed or freed
};

/// Base of engine objects that are shared by pointer rather than owned by a scene object.
/// Each has an instance id from the sequence of scene objects and components (never reused in a
/// run) and a liveness token: once destroyed it counts as missing everywhere (`Alive`), however
/// many holders still point at it. A copy is a new object (its own id, alive); assignment copies
/// the values and keeps the target's id and liveness.
class AssetObject : public std::enable_shared_from_this<AssetObject> {
public:
    virtual ~AssetObject();

    std::string name;  ///< display name

    [[nodiscard]] int32_t GetInstanceID() const { return instanceId_; }
    /// False once destroyed.
    [[nodiscard]] bool IsAlive() const { return life_->IsAlive(); }
    /// The token a `Ref` of this object watches.
    [[nodiscard]] const std::shared_ptr<LifeToken>& Life() const { return life_; }
    /// Never written out with a scene (a made-at-run-time copy).
    [[nodiscard]] bool NeverSaved() const { return neverSaved_; }
    void SetNeverSaved(bool on) { neverSaved_ = on; }

protected:
    explicit AssetObject(AssetCounter& counter);
    AssetObject(const AssetObject& other);
    AssetObject& operator=(const AssetObject& other);

private:
    friend void DestroyImmediate(AssetObject* obj);

    AssetCounter* counter_;  // the count of this object's kind
    int32_t instanceId_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool neverSaved_ = false;
};

/// True when `p` points at an object that has not been destroyed.
template <class T>
requires std::derived_from<T, AssetObject>
[[nodiscard]] bool Alive(const std::shared_ptr<T>& p) { return p && p->IsAlive(); }
template <class T>
requires std::derived_from<T, AssetObject>
[[nodiscard]] bool Alive(const T* p) { return p && p->IsAlive(); }

/// Destroys `obj` at the end of the current frame (in the deferred-destroy phase). Without an
/// engine, or for an object not held by a shared pointer, it is destroyed at once. Nothing for
/// a null or already destroyed object.
void Destroy(AssetObject* obj);
/// Destroys `obj` now: it counts as missing when this returns.
void DestroyImmediate(AssetObject* obj);

template <class T>
requires std::derived_from<T, AssetObject>
void Destroy(const std::shared_ptr<T>& p) { Destroy(static_cast<AssetObject*>(p.get())); }
template <class T>
requires std::derived_from<T, AssetObject>
void DestroyImmediate(const std::shared_ptr<T>& p) { DestroyImmediate(static_cast<AssetObject*>(p.get())); }

}  // namespace eng
