// The queue of timed hand-backs.
#include "ui/common/render/AutoDestroyManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/resources/GameObjectPoolMgr.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) { table.Register<AutoDestroyManager>("AutoDestroyManager"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

float Now() {
    eng::Engine* e = eng::Engine::Current();
    return e ? static_cast<float>(e->GetClock().Time()) : 0.0f;
}

}  // namespace

void AutoDestroyManager::Add(eng::SceneObject* go, float delay) {
    if (!go) {
        return;
    }
    const float t = Now() + delay;
    // The first entry later than t, so equal times keep the order of their adds.
    int lo = 0, hi = _destroyRingBuffer.Count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (t >= _destroyRingBuffer[mid].Time) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    _destroyRingBuffer.Insert(lo, GoDestroyInfo{go, t});
}

void AutoDestroyManager::LateUpdate() {
    if (_destroyRingBuffer.Count() == 0) {
        return;
    }
    const float now = Now();
    while (_destroyRingBuffer.Count() > 0 && now >= _destroyRingBuffer[0].Time) {
        eng::Ref<eng::SceneObject> go = _destroyRingBuffer[0].Go;
        _destroyRingBuffer[0] = {};  // the slot is not cleared by the ring; drop the handle now
        _destroyRingBuffer.Pop();
        GameObjectPoolMgr::Recycle(go.get());  // nothing for an object destroyed meanwhile
    }
}

}  // namespace wendle
