// The keyed pool of reusable clones: handing out, taking back, the clone step and stripping.
#include "ui/common/resources/GameObjectPool.h"

#include <algorithm>

#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/common/resources/ResourceManager.h"
#include "util/game/UtilityScene.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle::Assets::Plugins::Common::Resource {

namespace {

// The statics shared by every pool (global state: a reset forgets them with the pools).
struct PoolStatics {
    // Read only while a pool has no template, so switching it leaves a pool that already has one
    // unchanged until its `Clear`.
    bool HighQuality = true;
    GameObjectPool::InstanceMap Inst2Pool;
    std::pmr::unsynchronized_pool_resource usingNodes;  // the nodes of UsingInst, reused
    // Declared after `usingNodes`, which supplies its nodes: members are destroyed in reverse
    // order, so the set gives its nodes back before their resource goes.
    GameObjectPool::InstanceSet UsingInst{&usingNodes};
    std::map<std::string, float> AllocTimeDict;
};

PoolStatics& Statics() { return eng::Global<PoolStatics>(); }

}  // namespace

GameObjectPool::GameObjectPool(eng::Transform* root, std::string resKey) : _root(root), _poolKey(std::move(resKey)) {
    (void)Statics();  // older than any pool, so it is still there when a pool goes at a reset
    _freeObjQueue.reserve(InitQueueCapicity);
}

GameObjectPool::~GameObjectPool() {
    // A pool that goes on its own leaves no entry behind that would point at it.
    if (eng::HasGlobal<PoolStatics>()) {
        // The map is keyed by instance id, not by pool, so the whole of it is searched for this
        // pool's clones.
        std::erase_if(Statics().Inst2Pool, [this](const auto& e) { return e.second == this; });
    }
}

bool GameObjectPool::HighQuality() { return Statics().HighQuality; }

void GameObjectPool::SetHighQuality(bool on) { Statics().HighQuality = on; }

GameObjectPool::InstanceMap& GameObjectPool::Inst2Pool() { return Statics().Inst2Pool; }

GameObjectPool::InstanceSet& GameObjectPool::UsingInst() { return Statics().UsingInst; }

std::map<std::string, float>& GameObjectPool::AllocTimeDict() { return Statics().AllocTimeDict; }

// Works in two steps: it finds a template if there is none, then clones it and records this pool
// as the owner. The caller sets the clone's parent and active state: `PreAlloc` parks it, `Alloc`
// places it.
eng::SceneObject* GameObjectPool::MakeClone() {
    if (!_template) {
        eng::SceneObject* asset = ResourceManager::Load(_poolKey);
        if (!asset) {
            return nullptr;  // the next request tries again
        }
        if (HighQuality()) {
            _template = asset;
            _highQuality = true;
        } else {
            // Remembered for `Clear`, which destroys the template only when this is false.
            _highQuality = false;
            eng::SceneObject* copy = eng::Instantiate(*asset);
            if (!copy) {
                return nullptr;
            }
            copy->SetActive(false);
            copy->transform().SetParent(_root.get(), false);
            // Only the copy is stripped, so the loaded asset keeps its "_high" children for other
            // users.
            RemoveHighQuality(&copy->transform());
            _template = copy;
        }
    }
    eng::SceneObject* clone = eng::Instantiate(*_template.get());
    if (clone) {
        // The manager finds its way back from an object to its pool through this entry alone.
        Inst2Pool()[clone->GetInstanceID()] = this;
    }
    return clone;
}

void GameObjectPool::PreAlloc(int count) {
    // A negative `count` is raised to 0 before the cast, since -1 as `size_t` would be a huge
    // target. With 2 objects free, a `count` of 5 makes 3 more and a `count` of 2 makes none.
    while (_freeObjQueue.size() < static_cast<size_t>(std::max(count, 0))) {
        eng::SceneObject* clone = MakeClone();
        if (!clone) {
            // Without a clone the list cannot grow, so going on would loop forever.
            return;
        }
        clone->SetActive(false);
        clone->transform().SetParent(_root.get(), false);
        _freeObjQueue.emplace_back(clone);
    }
}

eng::SceneObject* GameObjectPool::Peek() const { return _freeObjQueue.empty() ? nullptr : _freeObjQueue.back().get(); }

eng::SceneObject* GameObjectPool::Alloc(eng::Transform* parent, eng::Vector3 localPos, eng::Vector3 localScale,
                                        eng::Quaternion localRot) {
    eng::SceneObject* go = nullptr;
    if (_freeObjQueue.empty()) {
        go = MakeClone();
        if (!go) {
            return nullptr;
        }
    } else {
        go = _freeObjQueue.back().get();
        // Taken off before the null check, so a destroyed entry is dropped and the next call
        // reaches the one below it.
        _freeObjQueue.pop_back();
        if (!go) {
            DebugLogger::LogError("无效对象：" + _poolKey);
            return nullptr;
        }
    }
    eng::Transform& t = go->transform();
    t.SetParent(parent, false);
    // The whole local pose is written, so nothing remains of the last use, and the object turns
    // active only once it is in place.
    t.SetLocalPosition(localPos);
    t.SetLocalScale(localScale);
    t.SetLocalRotation(localRot);
    go->SetActive(true);
    UsingInst().insert(go->GetInstanceID());
    return go;
}

void GameObjectPool::Recycle(eng::SceneObject* go) {
    if (!go || !go->IsAlive()) {
        return;
    }
    // The erase is both test and update: it returns 1 for an object that is out and 0 otherwise.
    // The set is shared by all pools, so the caller must pick the owning pool, as the manager does
    // through `Inst2Pool`.
    if (UsingInst().erase(go->GetInstanceID()) == 0) {
        return;  // not out: taking it again would list it twice
    }
    go->SetActive(false);
    go->transform().SetParent(_root.get(), false);
    _freeObjQueue.emplace_back(go);
}

// Objects still out are not touched. Their ids stay recorded, so a later `Recycle` parks them here
// again.
void GameObjectPool::Clear() {
    for (const auto& obj : _freeObjQueue) {
        Utility::SafeDestroy(obj.get());
    }
    _freeObjQueue.clear();
    if (!_highQuality) {
        Utility::SafeDestroy(_template.get());  // the private copy; the asset itself stays
    }
    // With no template, the next `MakeClone` loads the asset again and reads `HighQuality` afresh.
    _template = nullptr;
}

std::string GameObjectPool::MakeResoucreKey(std::string_view resName, std::optional<std::string_view> assetName) {
    // A missing name and an empty one differ: "a" without a name gives "a", with "" it gives "a_",
    // and with "b" it gives "a_b".
    if (!assetName) {
        return std::string(resName);
    }
    return text::Format("{0}_{1}", resName, *assetName);
}

void GameObjectPool::RemoveHighQuality(eng::Transform* trans) {
    if (!trans || !trans->IsAlive()) {
        return;
    }
    // Counting down keeps the indices still to visit valid when a child is destroyed at once.
    // Three children are visited as 2, 1, 0, and the test before the decrement ends the loop at
    // zero.
    for (size_t i = trans->ChildCount(); i-- > 0;) {
        eng::Transform* child = trans->GetChild(i);
        if (!child) {
            continue;
        }
        if (child->GameObject().name().ends_with("_high")) {
            eng::DestroyImmediate(&child->GameObject());
        } else {
            RemoveHighQuality(child);
        }
    }
}

void GameObjectPool::PrintAllocTimeDict() {
    std::vector<std::pair<std::string, float>> entries(AllocTimeDict().begin(), AllocTimeDict().end());
    // The map yields its entries in key order and the sort is stable, so equal values stay in key
    // order: a=1, b=3, c=1 prints b, a, c.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [key, value] : entries) {
        DebugLogger::LogError(text::Format("{0} AllocTime:{1}", key, value));
    }
}

}  // namespace wendle::Assets::Plugins::Common::Resource
