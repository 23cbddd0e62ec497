// Pools that recycle objects of one class, newest first, with optional notifications and a
// version number that changes at every recycling.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace wendle {

/// An object that carries a version; a handle stays valid only while the version is unchanged.
class IVersionObject {
public:
    virtual ~IVersionObject() = default;
    [[nodiscard]] virtual uint32_t PoolVersion() const = 0;
    virtual void SetPoolVersion(uint32_t version) = 0;
};

/// A pooled object that is told when it is handed out and when it is recycled; the pool
/// versions it.
class IPoolObject : public IVersionObject {
public:
    virtual void OnAlloc() = 0;
    virtual void OnRecycle() = 0;
};

/// Base of pool objects: a version starting at 0 and empty notifications.
class PoolObject : public IPoolObject {
public:
    [[nodiscard]] uint32_t PoolVersion() const override { return poolVersion_; }
    void SetPoolVersion(uint32_t version) override { poolVersion_ = version; }
    void OnAlloc() override {}
    void OnRecycle() override {}

private:
    uint32_t poolVersion_ = 0;  // grows by one at every recycling
};

/// The untyped face of a pool.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    /// Forgets every free object without notifying it.
    virtual void Clear() = 0;
    [[nodiscard]] virtual void* AllocObject() = 0;
    virtual void RecycleObject(void* obj) = 0;
};

/// Every pool alive, in construction order.
class ObjectPoolManager {
public:
    ObjectPoolManager() = delete;
    static void AddPool(IObjectPool* pool) { Pools().push_back(pool); }
    /// Taken off when a pool is destroyed, so Clear never reaches a dead pool.
    static void RemovePool(IObjectPool* pool) { std::erase(Pools(), pool); }
    /// Clears every pool, default pools included, in registration order.
    static void Clear() {
        const std::vector<IObjectPool*> pools = Pools();
        for (IObjectPool* p : pools) {
            p->Clear();
        }
    }
    [[nodiscard]] static size_t PoolCount() { return Pools().size(); }

private:
    static std::vector<IObjectPool*>& Pools() {
        // Never destroyed: default pools live to the end of the process and must find it.
        static auto* pools = new std::vector<IObjectPool*>();
        return *pools;
    }
};

/// Free objects of T (T has a default constructor), handed out again most recently recycled
/// first. Objects in use belong to their users; free objects belong to the pool, which deletes
/// them when it is destroyed. After warm-up, Alloc and Recycle only move a pointer.
template <class T>
class ObjectPool final : public IObjectPool {
public:
    static constexpr int32_t InitQueueCapicity = 16;                      ///< initial size of the free array
    static constexpr bool IsPoolObj = std::is_base_of_v<IPoolObject, T>;  ///< T wants notifications

    ObjectPool() {
        freeObjQueue_.reserve(InitQueueCapicity);
        ObjectPoolManager::AddPool(this);
    }
    ~ObjectPool() override {
        ObjectPoolManager::RemovePool(this);
        DeleteAll(freeObjQueue_);
        DeleteAll(retired_);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// The shared pool of T, made (and registered with the manager) on first request. It is
    /// never destroyed, so objects can be recycled into it up to the end of the process.
    [[nodiscard]] static ObjectPool& Default() {
        static auto* pool = new ObjectPool();
        return *pool;
    }
    [[nodiscard]] static T* DefaultAlloc() { return Default().Alloc(); }
    static void DefaultRecycle(T* obj) { Default().Recycle(obj); }

    /// The most recently recycled free object, or a new one; told OnAlloc when it opts in.
    [[nodiscard]] T* Alloc() {
        T* obj;
        if (!freeObjQueue_.empty()) {
            obj = freeObjQueue_.back();
            freeObjQueue_.pop_back();
        } else {
            obj = new T();
        }
        if constexpr (IsPoolObj) {
            obj->OnAlloc();
        }
        return obj;
    }

    /// Takes `obj` back (null: nothing). A pool object is told OnRecycle and then its version
    /// grows by one (wrapping), which empties every handle taken on it.
    void Recycle(T* obj) {
        if (!obj) {
            return;
        }
        if constexpr (IsPoolObj) {
            obj->OnRecycle();
            obj->SetPoolVersion(obj->PoolVersion() + 1u);
        }
        if (freeObjQueue_.size() == freeObjQueue_.capacity()) {
            freeObjQueue_.reserve(std::max<size_t>(2 * freeObjQueue_.size(), 64));
        }
        freeObjQueue_.push_back(obj);
    }

    /// Forgets every free object; none is notified. Objects that handles can refer to (those
    /// carrying a version) are kept alive, unused, until the pool goes, so a stale handle can
    /// still read their version; the others are deleted.
    void Clear() override {
        if constexpr (std::is_base_of_v<IVersionObject, T>) {
            retired_.insert(retired_.end(), freeObjQueue_.begin(), freeObjQueue_.end());
            freeObjQueue_.clear();
        } else {
            DeleteAll(freeObjQueue_);
        }
    }

    [[nodiscard]] void* AllocObject() override { return Alloc(); }
    void RecycleObject(void* obj) override { Recycle(static_cast<T*>(obj)); }

    /// Number of free objects held.
    [[nodiscard]] int32_t FreeCount() const { return static_cast<int32_t>(freeObjQueue_.size()); }
    /// Size of the free array.
    [[nodiscard]] int32_t FreeCapacity() const { return static_cast<int32_t>(freeObjQueue_.capacity()); }

private:
    static void DeleteAll(std::vector<T*>& list) {
        for (T* p : list) {
            delete p;
        }
        list.clear();
    }

    std::vector<T*> freeObjQueue_;  // free objects; the back is the most recently recycled
    std::vector<T*> retired_;       // versioned objects forgotten by Clear
};

/// Recycling into a given pool or the default pool of the object's class.
struct PoolObjectExt {
    PoolObjectExt() = delete;
    template <class T>
    static void RecycleToObjectPool(T* obj, ObjectPool<T>* pool = nullptr) {
        (pool ? *pool : ObjectPool<T>::Default()).Recycle(obj);
    }
};

}  // namespace wendle
