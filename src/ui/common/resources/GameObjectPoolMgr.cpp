// The keyed pools by resource key and the sprite cache of packaged pictures.
#include "ui/common/resources/GameObjectPoolMgr.h"

#include "engine/assets/Asset.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/StringHash.h"
#include "engine/scene/Transform.h"
#include "ui/common/resources/ResUtility.h"
#include "util/game/RecycleHook.h"
#include "util/game/UtilityScene.h"

namespace wendle {

namespace {

// The manager's static state (global state). The pools' own statics are made first, so they
// outlive the pools at a reset.
struct PoolMgrState {
    PoolMgrState() {
        (void)GameObjectPoolMgr::GameObjectPool::HighQuality();
        // Scene helpers that hand children back (Utility::RecycleAllChild) reach the pools
        // through this hook; an object no pool handed out is left to the hook's own fallback.
        recycleHook = RecycleHook::Install([](eng::SceneObject& go) {
            // Looks up the owner by instance id, as `GameObjectPoolMgr::Recycle` does, but leaves
            // unowned objects to the caller by returning false.
            auto& owners = GameObjectPoolMgr::GameObjectPool::Inst2Pool();
            const auto it = owners.find(go.GetInstanceID());
            if (it == owners.end()) {
                return false;
            }
            it->second->Recycle(&go);
            // True even when the pool ignored an object that was already parked, so the fallback
            // does not run on an object the pool still lists.
            return true;
        });
    }

    // Each pool is held by pointer, so the address `GetPool` returns stays good while the map
    // grows, until `ClearAll`.
    eng::StringMap<std::unique_ptr<GameObjectPoolMgr::GameObjectPool>> _poolDict;  // key -> pool
    eng::StringMap<std::shared_ptr<GameObjectPoolMgr::ItemSprite>> dicItemSprite;  // path -> picture
    // Declared last and so destroyed first, before the pools its callback reaches.
    eng::Subscription recycleHook;                                                 // the pools' side of RecycleHook
};

PoolMgrState& State() { return eng::Global<PoolMgrState>(); }

}  // namespace

// Reads the file, decodes it, then lays a sprite over the result. A failure at either of the first
// two steps drops the new entry, so callers get a complete one or null.
std::shared_ptr<GameObjectPoolMgr::ItemSprite> GameObjectPoolMgr::ItemSprite::Creat(std::string_view pathName,
                                                                                    uint32_t param1, uint32_t param2) {
    auto entry = std::make_shared<ItemSprite>();
    entry->param1 = param1;
    entry->param2 = param2;
    const auto bytes = ResUtility::ReadAssestBytes(pathName, false);
    if (!bytes) {
        eng::Logger::Write(eng::LogType::Warning, "item sprite '" + std::string(pathName) + "': no such packaged file");
        return nullptr;
    }
    const std::string name = eng::Asset::NameOf(pathName);
    // The starting size does not last: loading replaces it with the picture's own.
    eng::TexturePtr texture = eng::Texture::Create(31, 33, name);
    if (const eng::Status loaded = texture->LoadImage(*bytes); !loaded) {
        eng::Logger::Write(eng::LogType::Warning,
                           "item sprite '" + std::string(pathName) + "' is no picture: " + loaded.error());
        return nullptr;
    }
    // Must follow the decode, because it reads the decoded size: a 128 x 64 picture gives the
    // rectangle 0, 0, 128, 64.
    const eng::Rect whole{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    entry->sprite = eng::Sprite::Create(name, texture, whole, {0.5f, 0.5f});
    // Moved only after the sprite has been created from it.
    entry->texture = std::move(texture);
    return entry;
}

GameObjectPoolMgr::GameObjectPool* GameObjectPoolMgr::GetPool(std::string_view resKey) {
    if (resKey.empty()) {
        return nullptr;
    }
    auto& pools = State()._poolDict;
    // The lookup comes before the manager check, so an existing pool is still found when no
    // manager is alive; only making a new one needs the instance.
    if (auto it = pools.find(resKey); it != pools.end()) {
        return it->second.get();
    }
    if (!HasInstance()) {
        eng::Logger::Write(eng::LogType::Error,
                           "GameObjectPoolMgr: no manager holds the pools; key '" + std::string(resKey) + "' has none");
        return nullptr;
    }
    auto pool = std::make_unique<GameObjectPool>(&Instance()->transform(), std::string(resKey));
    // Taken before the move below, which leaves `pool` empty.
    GameObjectPool* raw = pool.get();
    pools.emplace(std::string(resKey), std::move(pool));
    return raw;
}

void GameObjectPoolMgr::PreAlloc(std::string_view resKey, int cnt) {
    if (GameObjectPool* pool = GetPool(resKey)) {
        pool->PreAlloc(cnt);
    }
}

eng::SceneObject* GameObjectPoolMgr::Peek(std::string_view resKey) {
    GameObjectPool* pool = GetPool(resKey);
    // Null can mean that there is no pool, that nothing is free, or that the object next in line
    // was destroyed. Unlike `Alloc`, this makes no clone.
    return pool ? pool->Peek() : nullptr;
}

eng::SceneObject* GameObjectPoolMgr::Alloc(std::string_view resKey) {
    return Alloc(resKey, nullptr, {}, {1, 1, 1}, eng::Quaternion::Identity());
}

eng::SceneObject* GameObjectPoolMgr::Alloc(std::string_view resKey, eng::Transform* parent) {
    return Alloc(resKey, parent, {}, {1, 1, 1}, eng::Quaternion::Identity());
}

eng::SceneObject* GameObjectPoolMgr::Alloc(std::string_view resKey, eng::Transform* parent, eng::Vector3 localPos,
                                           eng::Vector3 localScale, eng::Quaternion localRot) {
    GameObjectPool* pool = GetPool(resKey);
    // The pool reuses a parked object or makes a clone, so the first call for a key may load the
    // template asset.
    return pool ? pool->Alloc(parent, localPos, localScale, localRot) : nullptr;
}

// An owned object always goes to its pool, even when it is already parked and the pool ignores it.
// Only an object without a recorded owner is destroyed, so handing one back twice does not destroy
// a parked clone.
void GameObjectPoolMgr::Recycle(eng::SceneObject* go) {
    if (!go || !go->IsAlive()) {
        return;
    }
    auto& owners = GameObjectPool::Inst2Pool();
    if (auto it = owners.find(go->GetInstanceID()); it != owners.end()) {
        it->second->Recycle(go);
        return;
    }
    Utility::SafeDestroy(go);
}

void GameObjectPoolMgr::Recycle(eng::Ref<eng::SceneObject>& go) {
    Recycle(go.get());
    // Cleared whatever became of the object, so the caller cannot go on using one that is now
    // parked and may be handed out again.
    go = nullptr;
}

// Objects still out survive this, but their ids are forgotten: recycling one afterwards destroys
// it, as no pool owns it any more. Pool pointers obtained from `GetPool` earlier must not be used
// after this call.
void GameObjectPoolMgr::ClearAll() {
    auto& pools = State()._poolDict;
    for (auto& [key, pool] : pools) {
        // Has to run before the pools are dropped, because a pool's destructor removes only its
        // owner entries and destroys no scene objects.
        pool->Clear();
    }
    pools.clear();
    GameObjectPool::Inst2Pool().clear();
    // The pools' destructors do not touch this set, so the ids of objects still out would
    // otherwise remain.
    GameObjectPool::UsingInst().clear();
    GameObjectPool::AllocTimeDict().clear();
}

// Serves both the sprite and the texture getter, so asking for both of one path decodes the file
// once. After a failure nothing is stored, and the next request reads the file again.
std::shared_ptr<GameObjectPoolMgr::ItemSprite> GameObjectPoolMgr::CachedSprite(std::string_view pathName) {
    auto& cache = State().dicItemSprite;
    if (auto it = cache.find(pathName); it != cache.end()) {
        return it->second;
    }
    // Whatever the caller passes, the entry records zeros (sic); a failed decode is not cached.
    std::shared_ptr<ItemSprite> entry = ItemSprite::Creat(pathName, 0, 0);
    if (entry) {
        cache.emplace(std::string(pathName), entry);
    }
    return entry;
}

eng::SpritePtr GameObjectPoolMgr::GetSpriteByPathName(std::string_view pathName, uint32_t param1, uint32_t param2) {
    (void)param1;
    (void)param2;
    // The path alone is the key: calls that differ only in `param1` or `param2` share one entry.
    const auto entry = CachedSprite(pathName);
    return entry ? entry->sprite : nullptr;
}

eng::TexturePtr GameObjectPoolMgr::GetTextureByPathName(std::string_view pathName, uint32_t param1, uint32_t param2) {
    (void)param1;
    (void)param2;
    const auto entry = CachedSprite(pathName);
    return entry ? entry->texture : nullptr;
}

void GameObjectPoolMgr::AddSpriteByPathName(std::string_view pathName, uint32_t param1, uint32_t param2) {
    (void)param1;
    (void)param2;
    // Calls `Creat` directly, not `CachedSprite`, so the file is read again even when the path is
    // already cached.
    std::shared_ptr<ItemSprite> entry = ItemSprite::Creat(pathName, 0, 0);
    auto& cache = State().dicItemSprite;
    if (!entry) {
        return;  // an earlier entry stays: nothing better replaces it
    }
    // Replaces an existing entry, where `emplace` would keep the old one. Whoever holds the
    // earlier sprite or texture keeps it.
    cache.insert_or_assign(std::string(pathName), std::move(entry));
}

// Drops only the cache's own references; the next request for a path decodes its file again.
void GameObjectPoolMgr::ClearDicBagSprite() { State().dicItemSprite.clear(); }

size_t GameObjectPoolMgr::PoolCount() { return State()._poolDict.size(); }

size_t GameObjectPoolMgr::SpriteCount() { return State().dicItemSprite.size(); }

}  // namespace wendle
