// Engine objects outside the scene tree: ids, counts and the end-of-frame destroy queue.
#include "engine/scene/AssetObject.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace eng {

namespace {

// Objects destroyed during a frame, destroyed for good in its deferred-destroy phase. Entries
// are weak: an object freed before then has nothing left to destroy.
class AssetDestroyQueue final : public Service {
public:
    explicit AssetDestroyQueue(Engine& engine) {
        hook_ = engine.Loop().Add(Phase::DeferredDestroy, [this] { Run(); });
    }

    void Add(std::weak_ptr<AssetObject> obj) { pending_.push_back(std::move(obj)); }

private:
    void Run() {
        running_.swap(pending_);
        for (const auto& w : running_) {
            if (auto p = w.lock()) {
                DestroyImmediate(p.get());
            }
        }
        running_.clear();
    }

    std::vector<std::weak_ptr<AssetObject>> pending_;
    std::vector<std::weak_ptr<AssetObject>> running_;  // the frame's batch, reused
    Subscription hook_;
};

}  // namespace

AssetObject::AssetObject(AssetCounter& counter) : counter_(&counter), instanceId_(NextInstanceId()) {
    counter_->live.fetch_add(1, std::memory_order_relaxed);
}

AssetObject::AssetObject(const AssetObject& other)
    : std::enable_shared_from_this<AssetObject>(),
      name(other.name),
      counter_(other.counter_),
      instanceId_(NextInstanceId()),
      neverSaved_(other.neverSaved_) {
    counter_->live.fetch_add(1, std::memory_order_relaxed);
}

AssetObject& AssetObject::operator=(const AssetObject& other) {
    if (this != &other) {
        name = other.name;
        neverSaved_ = other.neverSaved_;
    }
    return *this;
}

AssetObject::~AssetObject() {
    if (life_->IsAlive()) {
        life_->End();
        counter_->live.fetch_sub(1, std::memory_order_relaxed);
    }
}

void Destroy(AssetObject* obj) {
    if (!obj || !obj->IsAlive()) {
        return;
    }
    Engine* e = Engine::Current();
    std::weak_ptr<AssetObject> w = obj->weak_from_this();
    if (!e || w.expired()) {
        DestroyImmediate(obj);
        return;
    }
    e->Get<AssetDestroyQueue>().Add(std::move(w));
}

void DestroyImmediate(AssetObject* obj) {
    if (!obj || !obj->life_->IsAlive()) {
        return;
    }
    obj->life_->End();
    obj->counter_->live.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace eng
