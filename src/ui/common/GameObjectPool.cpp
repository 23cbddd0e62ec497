// The template pool: handing out at world z 0, taking back to z -100000, disposal.
#include "ui/common/GameObjectPool.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "util/game/UtilityScene.h"

namespace wendle {

namespace {

// Recycles clones of one template through two lists: `_ActivePoolObject` for those handed out and
// `_UnActivePoolObject` for the free ones. Both `Peek` forms take from the front of the free queue
// through `NextFree`, or clone when it is empty, and record the result as handed out; `RCycle`
// moves it back through `TakeBack`. The entries are `eng::Ref`, so an object destroyed elsewhere
// reads as null and is skipped. A template must be set before anything can be cloned.
void SetWorldZ(eng::SceneObject& obj, float z) {
    eng::Vector3 p = obj.transform().position();
    p.z = z;
    obj.transform().SetPosition(p);
}

}  // namespace

GameObjectPool::GameObjectPool(eng::SceneObject* obj) { LoadUseAsset(obj); }

// A null or dead `obj` is stored without complaint; it shows up only when a clone is next needed
// and `HasTemplate` logs it.
void GameObjectPool::LoadUseAsset(eng::SceneObject* obj) {
    OrginObj = obj;
    if (obj && obj->IsAlive()) {
        obj->SetActive(false);
    }
}

bool GameObjectPool::HasTemplate(const char* who) const {
    if (OrginObj) {
        return true;
    }
    eng::Logger::Write(eng::LogType::Error, std::string("GameObjectPool.") + who + ": the pool has no template");
    return false;
}

eng::SceneObject* GameObjectPool::InstantiateObj() {
    if (!HasTemplate("InstantiateObj")) {
        return nullptr;
    }
    eng::SceneObject* obj = eng::Instantiate(*OrginObj.get());
    if (!obj) {
        return nullptr;
    }
    obj->SetActive(false);
    if (eng::Transform* park = UnActiveTransParent.get()) {
        obj->transform().SetParent(park, true);
    }
    return obj;
}

eng::SceneObject* GameObjectPool::InstantiateObj(eng::Transform* parent) {
    if (!HasTemplate("InstantiateObj")) {
        return nullptr;
    }
    eng::SceneObject* obj = eng::Instantiate(*OrginObj.get(), parent);
    if (obj) {
        obj->SetActive(false);
    }
    return obj;
}

// The object returned is in neither list until the caller records it. With [dead, A, B] queued,
// the dead entry is dropped, A is returned and [B] stays.
eng::SceneObject* GameObjectPool::NextFree() {
    // Objects destroyed by others while free are dropped: handing one out would hand out nothing.
    while (!_UnActivePoolObject.empty()) {
        eng::SceneObject* obj = _UnActivePoolObject.front().get();
        _UnActivePoolObject.pop_front();
        if (obj) {
            return obj;
        }
    }
    return nullptr;
}

eng::SceneObject* GameObjectPool::Peek(eng::Transform* parent) {
    eng::SceneObject* obj = NextFree();
    if (!obj) {
        // Tested here although `InstantiateObj` tests too, so that the log line names `Peek`.
        if (!HasTemplate("Peek")) {
            return nullptr;
        }
        obj = InstantiateObj(parent);
        if (!obj) {
            return nullptr;
        }
    } else {
        obj->transform().SetParent(parent, true);
    }
    Utility::TrySetActive(obj, true);
    // Must follow the reparenting, which keeps the world position: a recycled object still has
    // `kParkedZ` until this line. Its x and y stay as they were.
    SetWorldZ(*obj, 0);
    _ActivePoolObject.emplace_back(obj);
    return obj;
}

eng::SceneObject* GameObjectPool::Peek() {
    eng::SceneObject* obj = NextFree();
    if (!obj) {
        if (!HasTemplate("Peek")) {
            return nullptr;
        }
        obj = InstantiateObj();
        if (!obj) {
            return nullptr;
        }
    }
    obj->SetActive(true);
    SetWorldZ(*obj, 0);
    _ActivePoolObject.emplace_back(obj);
    return obj;
}

// Expects a live object that is not queued yet; `RCycle` checks both. The z is set before the
// reparenting, which keeps it: an object at world (10, 5, 0) ends at (10, 5, -100000) under any
// parking parent.
void GameObjectPool::TakeBack(eng::SceneObject* obj) {
    _UnActivePoolObject.emplace_back(obj);
    SetWorldZ(*obj, kParkedZ);
    obj->SetActive(false);
    if (eng::Transform* park = UnActiveTransParent.get()) {
        obj->transform().SetParent(park, true);
    }
}

void GameObjectPool::RCycle(eng::SceneObject* obj) {
    if (!obj || !obj->IsAlive()) {
        return;
    }
    // A second hand-back would queue the object twice, and two users would get it.
    for (const auto& free : _UnActivePoolObject) {
        if (free.get() == obj) {
            return;
        }
    }
    auto it = std::find_if(_ActivePoolObject.begin(), _ActivePoolObject.end(),
                           [obj](const eng::Ref<eng::SceneObject>& r) { return r.get() == obj; });
    if (it != _ActivePoolObject.end()) {
        _ActivePoolObject.erase(it);
    }
    TakeBack(obj);
}

void GameObjectPool::RCycleAll() {
    // Each entry is popped before `RCycle` runs, so the loop ends even where that returns early.
    // [A, B, C] is queued as C, B, A.
    while (!_ActivePoolObject.empty()) {
        eng::SceneObject* obj = _ActivePoolObject.back().get();
        _ActivePoolObject.pop_back();
        if (obj) {
            RCycle(obj);
        }
    }
}

void GameObjectPool::DisposePool() {
    for (const auto& obj : _ActivePoolObject) {
        Utility::SafeDestroy(obj.get());
    }
    for (const auto& obj : _UnActivePoolObject) {
        Utility::SafeDestroy(obj.get());
    }
    // The objects are destroyed only at the end of the frame, so the lists are emptied now to keep
    // a `Peek` before then from handing one out.
    _ActivePoolObject.clear();
    _UnActivePoolObject.clear();
}

void GameObjectPool::PreLoad(int count) {
    // Dead entries would count towards the size below: with three live and one dead, `PreLoad(5)`
    // has to make two clones.
    std::erase_if(_UnActivePoolObject, [](const eng::Ref<eng::SceneObject>& r) { return !r.IsAlive(); });
    // A negative count is raised to 0 first, since the cast would turn it into a huge size.
    while (_UnActivePoolObject.size() < static_cast<size_t>(std::max(count, 0))) {
        eng::SceneObject* obj = InstantiateObj();
        // Without a usable template the queue cannot grow, so going on would loop forever.
        if (!obj) {
            return;
        }
        _UnActivePoolObject.emplace_back(obj);
    }
}

}  // namespace wendle
