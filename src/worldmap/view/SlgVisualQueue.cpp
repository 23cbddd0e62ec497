// The inactive-object queue of the pooled map visuals.
#include "worldmap/view/SlgVisualQueue.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {

// Both owners are asked with HasInstance first, so a missing manager, controller or root yields
// null here, and Take then copies the template without a parent.
eng::Transform* SlgVisualQueue::ParentTransform() const {
    eng::SceneObject* parent = nullptr;
    if (parent_ == Parent::MapRoot) {
        if (LoadSlgMapMgr::HasInstance()) {
            parent = LoadSlgMapMgr::Instance()->MapRoot();
        }
    } else if (SlgMapTileMgr::HasInstance()) {
        if (const TileSelectionController* tiles = SlgMapTileMgr::Instance()->m_TileSelectionController()) {
            parent = tiles->slgUI.get();
        }
    }
    return parent ? &parent->transform() : nullptr;
}

// An object handed out has left the queue until Recycle brings it back. With the entries [dead,
// dead, A, B], two are dropped, A is returned and B stays; a copy is made only once nothing is
// left.
eng::SceneObject* SlgVisualQueue::Take() {
    while (!queue_.empty()) {
        eng::SceneObject* obj = queue_.front().get();
        queue_.pop_front();
        if (obj) {
            return obj;
        }
        // Destroyed while it waited (its root went with the map): not reusable.
    }
    const eng::SceneObject* tmpl = template_.get();
    if (!tmpl) {
        eng::Logger::Write(eng::LogType::Error, "map visual: no template to copy");
        return nullptr;
    }
    return eng::Instantiate(*tmpl, ParentTransform());
}

void SlgVisualQueue::Recycle(eng::SceneObject* obj) {
    if (!obj) {
        return;
    }
    obj->SetActive(false);
    // Dead entries are swept only when the queue looks full, so the usual return needs no scan. At
    // 50 entries with 3 dead, 47 remain and the object is kept; at 50 live ones it is destroyed.
    if (queue_.size() >= static_cast<size_t>(MAX_POOL_SIZE)) {
        std::erase_if(queue_, [](const eng::Ref<eng::SceneObject>& r) { return !r; });  // dead ones hold no room
    }
    if (queue_.size() < static_cast<size_t>(MAX_POOL_SIZE)) {
        queue_.emplace_back(obj);
    } else {
        eng::Destroy(obj);
    }
}

}  // namespace wendle
