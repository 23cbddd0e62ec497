// The counted cache of pictures read from local files (downloaded pictures): a texture per file
// and a sprite made from it, each with its count of references.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// A caller that takes a reference to a cached picture; the manager only needs one to be given.
class IAtlasRef {
public:
    virtual ~IAtlasRef() = default;
};

/// The process-wide cache of local pictures. A texture entry counts one reference per texture
/// handed out and one per sprite entry made from it; a sprite entry one per sprite handed out.
/// Entries stay when their count reaches 0 until ForceClearLocalObj or UnLoadAll.
class UIAtlasManager : public Singleton<UIAtlasManager>, public AutoCreateSingletonAttribute {
public:
    /// What LoadLocalPicture hands out.
    enum class ELoadPicType : int32_t { Texture = 0, Sprite = 1 };

    /// A counted picture of the asset packages.
    struct ResHandle {
        std::string Name;
        eng::SpritePtr sp;
        eng::TexturePtr tex;
        int32_t RefCount = 0;
        bool IsCreateSprite = false;  ///< the manager made the sprite and destroys it with the entry
    };

    /// A counted texture or sprite of a local file.
    struct LocalObjectRes {
        eng::TexturePtr tex;  ///< the object of a texture entry
        eng::SpritePtr sp;    ///< the object of a sprite entry
        int32_t RefCnt = 0;
        float LastRefTime = 0;  ///< real time of the latest reference

        void AddRef();
        void DecRef();
        /// Destroys the object at once and resets the count and the time (sic).
        void Destory();
    };

    /// What LoadLocalPicture hands out: the texture or the sprite of the kind asked for.
    struct Picture {
        eng::TexturePtr tex;
        eng::SpritePtr sp;
    };

    void Initialize() override;

    /// LoadLocalPicture of a sprite.
    [[nodiscard]] eng::SpritePtr LoadLocalSprite(const std::string& rPicPath, const IAtlasRef* atlasRef);
    /// LoadLocalPicture of a texture.
    [[nodiscard]] eng::TexturePtr LoadLocalTexture(const std::string& rPicPath, const IAtlasRef* atlasRef);
    /// The texture (kind Texture) or sprite (kind Sprite) of a local file, read and decoded on
    /// first use, with a reference taken; none without `atlasRef` or for a missing, empty or
    /// undecodable file (then no reference is taken).
    [[nodiscard]] Picture LoadLocalPicture(const std::string& picPath, const IAtlasRef* atlasRef, ELoadPicType picType);
    /// Drops one reference of the sprite entry; an unmatched drop is logged and ignored.
    void UnloadLocalSprite(const std::string& rSpriteName);
    /// Drops one reference of the texture entry; an unmatched drop is logged and ignored.
    void UnloadLocalTexture(const std::string& rRexName);
    void UnloadSprite(const std::string& rSpriteName) { UnloadPicture(rSpriteName); }
    void UnloadTexture(const std::string& rRexName) { UnloadPicture(rRexName); }
    /// Drops one reference of a package picture; below 1 the entry goes (with its sprite when
    /// the manager made it).
    void UnloadPicture(const std::string& picName);
    /// Frees every local sprite entry at count 0 (dropping its texture's reference), then every
    /// texture entry at count 0.
    void ForceClearLocalObj();
    /// Removes every package picture, then ForceClearLocalObj.
    void UnLoadAll();

    std::map<std::string, ResHandle> CachedPictures;
    std::map<std::string, LocalObjectRes> CachedLocalPictures;
    std::map<std::string, LocalObjectRes> CachedLocalSprites;

private:
    static void TryUnloadRes(ResHandle& handle);
};

}  // namespace wendle
