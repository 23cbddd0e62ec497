// The keyed scene-object pools of the common resources, and the cache of sprites decoded from
// packaged picture files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Life.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "foundation/design/MonoSingleton.h"
#include "ui/common/resources/GameObjectPool.h"

namespace wendle {

/// One pool of reusable scene objects per resource key: a caller asks for an object by the key
/// of its template asset, gets a clone under a parent of its choice and hands it back; the
/// object's pool is found by its instance id, and an object no pool made is destroyed. A
/// component singleton without the auto-create mark: the pools need a live instance, whose
/// transform roots their free objects. All state is static (global state). Main thread only.
class GameObjectPoolMgr : public MonoSingleton<GameObjectPoolMgr> {
public:
    using GameObjectPool = Assets::Plugins::Common::Resource::GameObjectPool;

    /// A cached picture of the packaged files and the sprite over the whole of it.
    struct ItemSprite {
        uint32_t param1 = 0;      ///< recorded at creation, not otherwise used
        uint32_t param2 = 0;      ///< recorded at creation, not otherwise used
        eng::SpritePtr sprite;    ///< over the whole picture, pivot at the centre
        eng::TexturePtr texture;  ///< the decoded picture

        /// Decodes the packaged file `pathName` (`ResUtility::ReadAssestBytes`) into a texture
        /// that takes the picture's size, with a sprite over it (sic). Null, logged, when the file
        /// is missing or is no picture.
        [[nodiscard]] static std::shared_ptr<ItemSprite> Creat(std::string_view pathName, uint32_t param1 = 0,
                                                               uint32_t param2 = 0);
    };

    /// The key's pool, made on first request with the manager's transform as root; null for an
    /// empty key, and (logged) while no manager exists.
    [[nodiscard]] static GameObjectPool* GetPool(std::string_view resKey);
    /// Has the key's pool hold at least `cnt` free objects.
    static void PreAlloc(std::string_view resKey, int cnt = 1);
    /// The free object the key's pool hands out next, without taking it (the pool is made when missing).
    [[nodiscard]] static eng::SceneObject* Peek(std::string_view resKey);
    /// An object of the key's pool at the scene root, at the origin, unit scale, no rotation.
    static eng::SceneObject* Alloc(std::string_view resKey);
    /// The same under `parent`.
    static eng::SceneObject* Alloc(std::string_view resKey, eng::Transform* parent);
    /// An object of the key's pool under `parent` at the given local pose; null when the key
    /// gives no pool or the pool no object.
    static eng::SceneObject* Alloc(std::string_view resKey, eng::Transform* parent, eng::Vector3 localPos,
                                   eng::Vector3 localScale, eng::Quaternion localRot);
    /// Hands the object back to the pool that made it, or destroys it at the end of the frame
    /// when no pool did; nothing for null or a destroyed object.
    static void Recycle(eng::SceneObject* go);
    /// The same, then clears the caller's handle.
    static void Recycle(eng::Ref<eng::SceneObject>& go);
    /// Clears every pool, then forgets the pools and every recorded id.
    static void ClearAll();

    /// The cached sprite of the path, made on first request (null when the file gives none).
    [[nodiscard]] static eng::SpritePtr GetSpriteByPathName(std::string_view pathName, uint32_t param1 = 0,
                                                            uint32_t param2 = 0);
    /// The cached picture of the path, made on first request (null when the file gives none).
    [[nodiscard]] static eng::TexturePtr GetTextureByPathName(std::string_view pathName, uint32_t param1 = 0,
                                                              uint32_t param2 = 0);
    /// Decodes the path's picture anew and stores it under the path, replacing an earlier entry.
    static void AddSpriteByPathName(std::string_view pathName, uint32_t param1 = 0, uint32_t param2 = 0);
    /// Empties the sprite cache; the pictures themselves stay with whoever holds them.
    static void ClearDicBagSprite();

    /// Number of pools (for tests and diagnostics).
    [[nodiscard]] static size_t PoolCount();
    /// Number of cached sprites.
    [[nodiscard]] static size_t SpriteCount();

private:
    static std::shared_ptr<ItemSprite> CachedSprite(std::string_view pathName);
};

}  // namespace wendle
