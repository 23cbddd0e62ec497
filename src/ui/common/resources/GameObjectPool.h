// The keyed pool of reusable clones of one template asset, as the pool manager keeps one per key.
#pragma once

#include <cstdint>
#include <map>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/fwd.h"

namespace eng {
class Transform;
}

// The game has a second, unrelated pool class of this name (`wendle::GameObjectPool`, a pool
// over a template its owner supplies); this one lives in the namespace of the common resources.
namespace wendle::Assets::Plugins::Common::Resource {

/// Reusable clones of the template at one resource key. Free clones are inactive and parked
/// under the pool's root, and the one parked last goes out first. The template is loaded through
/// `ResourceManager::Load` on first need; with `HighQuality` off it is a private copy of the asset
/// stripped of its "_high" parts. Main thread only.
class GameObjectPool {
public:
    /// Instance id -> the pool that made the clone.
    using InstanceMap = std::unordered_map<int32_t, GameObjectPool*>;
    /// Instance ids; its nodes come from a pool of their own, so handing out and back allocates
    /// nothing once warm.
    using InstanceSet = std::pmr::unordered_set<int32_t>;

    /// Room the free list starts with (sic).
    static constexpr size_t InitQueueCapicity = 16;

    /// An empty pool without template; its free objects are parked under `root`.
    GameObjectPool(eng::Transform* root, std::string resKey);
    ~GameObjectPool();
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    /// The resource key of the template.
    [[nodiscard]] const std::string& PoolKey() const { return _poolKey; }
    /// Makes clones until the free list holds at least `count`; stops when none can be made.
    void PreAlloc(int count);
    /// The free object that goes out next (the last parked), or null; the list is not changed.
    [[nodiscard]] eng::SceneObject* Peek() const;
    /// Hands out an object under `parent` (null: the scene root) at the given local pose, active:
    /// the last parked one, else a new clone. Null when no clone can be made, or (logged) when
    /// the parked object was destroyed meanwhile.
    eng::SceneObject* Alloc(eng::Transform* parent, eng::Vector3 localPos, eng::Vector3 localScale,
                            eng::Quaternion localRot);
    /// Takes back an object that is out: inactive, parked under the root, appended to the free
    /// list. An object that is not out (twice, or never handed out) changes nothing.
    void Recycle(eng::SceneObject* go);
    /// Destroys the free objects still alive (at the end of the frame) and empties the list;
    /// destroys the template when it is a private copy, and forgets it.
    void Clear();

    /// `resName` + "_" + `assetName` when `assetName` is given, else `resName` (sic).
    [[nodiscard]] static std::string MakeResoucreKey(std::string_view resName,
                                                     std::optional<std::string_view> assetName);
    /// Destroys at once, walking the children from the last to the first and depth first, every
    /// child whose name ends with "_high", together with everything under it.
    static void RemoveHighQuality(eng::Transform* trans);
    /// One error line per `AllocTimeDict` entry, largest value first: key + " AllocTime:" + value.
    static void PrintAllocTimeDict();

    /// Whether templates are the loaded assets themselves (true at start).
    [[nodiscard]] static bool HighQuality();
    static void SetHighQuality(bool on);
    /// The pool of every clone any pool made, by the clone's instance id (kept after it dies).
    [[nodiscard]] static InstanceMap& Inst2Pool();
    /// The ids of the clones that are out.
    [[nodiscard]] static InstanceSet& UsingInst();
    /// Diagnostic times by name; nothing fills it.
    [[nodiscard]] static std::map<std::string, float>& AllocTimeDict();

    /// Number of objects in the free list (destroyed ones included).
    [[nodiscard]] size_t FreeCount() const { return _freeObjQueue.size(); }
    /// The template clones are made from, or null before the first clone.
    [[nodiscard]] eng::SceneObject* Template() const { return _template.get(); }
    /// True when the template is the loaded asset itself, false for a private copy.
    [[nodiscard]] bool TemplateIsAsset() const { return _highQuality; }

private:
    eng::SceneObject* MakeClone();

    eng::Ref<eng::Transform> _root;                         // parent of the free objects
    std::string _poolKey;                                   // resource key of the template
    eng::Ref<eng::SceneObject> _template;                   // what clones are made from
    bool _highQuality = false;                              // `_template` is the asset itself
    std::vector<eng::Ref<eng::SceneObject>> _freeObjQueue;  // free objects; the last goes out first
};

}  // namespace wendle::Assets::Plugins::Common::Resource
