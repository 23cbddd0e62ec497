// A pool of clones of one template object that its owner supplies (list rows, enemies, bullets).
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/fwd.h"

namespace eng {
class Transform;
}

namespace wendle {

/// Clones of one template, handed out under a parent with their world z at 0 and handed back one
/// by one or all at once; free clones are inactive, at world z -100000, parked under
/// `UnActiveTransParent` when it is set. It loads nothing and belongs to its owner, who calls
/// `DisposePool` when it goes. Unrelated to the keyed pools of the common resources, whose class
/// has the same name. Main thread only.
class GameObjectPool {
public:
    /// World z of free objects.
    static constexpr float kParkedZ = -100000.0f;

    /// Takes `obj` as the template and deactivates it.
    explicit GameObjectPool(eng::SceneObject* obj);

    /// Replaces the template with `obj` and deactivates it; objects already made stay.
    void LoadUseAsset(eng::SceneObject* obj);
    /// Hands out an object, active, at world z 0: the first live free object (keeping its
    /// parent), else a new clone. Null (logged) without a template.
    eng::SceneObject* Peek();
    /// The same under `parent` (a free object keeps its world position; a clone takes the
    /// template's local values under it); an object already active is not toggled.
    eng::SceneObject* Peek(eng::Transform* parent);
    /// A new inactive clone, under `UnActiveTransParent` keeping its world position when that
    /// is set, else at the scene root; recorded nowhere. Null (logged) without a template.
    eng::SceneObject* InstantiateObj();
    /// A new inactive clone under `parent`, keeping the template's local values; recorded nowhere.
    eng::SceneObject* InstantiateObj(eng::Transform* parent);
    /// Takes an object back: out of the handed-out list, into the free queue at world z -100000,
    /// inactive, under `UnActiveTransParent` when set. One never handed out is taken too; one
    /// already free changes nothing.
    void RCycle(eng::SceneObject* obj);
    /// Takes back every object handed out, the last handed out first.
    void RCycleAll();
    /// Destroys every object handed out and every free one (at the end of the frame) and empties
    /// both; the template stays and the pool stays usable.
    void DisposePool();
    /// Makes clones (`InstantiateObj()`) until the free queue holds `count` live objects.
    void PreLoad(int count);

    /// The template, or null once destroyed.
    [[nodiscard]] eng::SceneObject* Template() const { return OrginObj.get(); }
    /// The objects handed out, in order of handing out.
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& ActivePoolObject() const { return _ActivePoolObject; }

    std::vector<eng::Ref<eng::SceneObject>> _ActivePoolObject;   ///< handed out, in order of handing out
    std::deque<eng::Ref<eng::SceneObject>> _UnActivePoolObject;  ///< free, first in first out
    eng::Ref<eng::Transform> UnActiveTransParent;                ///< parking parent of free objects, or none

private:
    void TakeBack(eng::SceneObject* obj);  // RCycle without the handed-out list
    eng::SceneObject* NextFree();          // first live free object, dropping dead ones; null when none
    bool HasTemplate(const char* who) const;

    eng::Ref<eng::SceneObject> OrginObj;  // the template (sic)
};

}  // namespace wendle
