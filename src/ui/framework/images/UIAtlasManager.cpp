// The local picture cache's loads, releases and clearing.
#include "ui/framework/images/UIAtlasManager.h"

#include <utility>
#include <vector>

#include "engine/codec/Picture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "ui/common/resources/ResUtility.h"

namespace wendle {
namespace {

void LogUnmatched(const char* kind, const std::string& path) {
    eng::Logger::Write(eng::LogType::Warning, std::string("unload of a local ") + kind +
                                                  " without a reference left ignored: " + eng::PeerText(path, 120));
}

/// The texture of a picture decoded with its bottom row first: the picture's own buffer becomes
/// the texture's, so a large picture is neither copied nor passed over again.
eng::TexturePtr TextureOf(eng::codec::Picture picture, const std::string& name) {
    auto tex = std::make_shared<eng::Texture>();
    tex->name = name;
    tex->width = picture.width;
    tex->height = picture.height;
    tex->pixels = std::move(picture.pixels);
    return tex;
}

}  // namespace

// Counts one more holder and stamps the time; DecRef leaves that time as it was.
void UIAtlasManager::LocalObjectRes::AddRef() {
    ++RefCnt;
    LastRefTime = static_cast<float>(eng::Time::RealtimeSinceStartup());
}

void UIAtlasManager::LocalObjectRes::DecRef() { --RefCnt; }

void UIAtlasManager::LocalObjectRes::Destory() {
    // Other holders of the objects keep theirs; the cache forgets its own at once.
    tex.reset();
    sp.reset();
    RefCnt = 0;
    LastRefTime = 0;
}

// Empties only CachedPictures; the local textures and sprites keep their entries and counts.
void UIAtlasManager::Initialize() { CachedPictures.clear(); }

eng::SpritePtr UIAtlasManager::LoadLocalSprite(const std::string& rPicPath, const IAtlasRef* atlasRef) {
    return LoadLocalPicture(rPicPath, atlasRef, ELoadPicType::Sprite).sp;
}

eng::TexturePtr UIAtlasManager::LoadLocalTexture(const std::string& rPicPath, const IAtlasRef* atlasRef) {
    return LoadLocalPicture(rPicPath, atlasRef, ELoadPicType::Texture).tex;
}

// Finds or decodes the texture first, for a sprite request too, since the sprite is built on it.
// The atlasRef is only tested for null and is not stored; holders are known by count alone, so
// each successful load needs one matching unload.
UIAtlasManager::Picture UIAtlasManager::LoadLocalPicture(const std::string& picPath, const IAtlasRef* atlasRef,
                                                         ELoadPicType picType) {
    if (!atlasRef) {
        return {};
    }
    auto texEntry = CachedLocalPictures.find(picPath);
    if (texEntry == CachedLocalPictures.end()) {
        const std::optional<ResUtility::Bytes> bytes = ResUtility::ReadAssestBytesExt(picPath, false, false);
        if (bytes && !bytes->empty()) {
            // The codec caps the pixels before it takes memory: the file came from the network.
            auto decoded = eng::codec::DecodePicture(eng::codec::ByteView(bytes->data(), bytes->size()), {},
                                                     eng::codec::PictureRows::BottomUp);
            if (decoded) {
                LocalObjectRes res;
                res.tex = TextureOf(std::move(*decoded), picPath);
                texEntry = CachedLocalPictures.emplace(picPath, std::move(res)).first;
            } else {
                eng::Logger::Write(eng::LogType::Warning, "local picture " + eng::PeerText(picPath, 120) +
                                                              " does not decode: " + decoded.error());
            }
        }
    }
    // Still at the end means the file was missing, empty or did not decode. Nothing is cached for
    // a failure, so the next call reads the file again.
    if (texEntry == CachedLocalPictures.end()) {
        return {};
    }
    switch (picType) {
        case ELoadPicType::Texture:
            texEntry->second.AddRef();
            return {texEntry->second.tex, nullptr};
        case ELoadPicType::Sprite: {
            auto spEntry = CachedLocalSprites.find(picPath);
            if (spEntry == CachedLocalSprites.end()) {
                LocalObjectRes res;
                res.sp = eng::Sprite::Create(picPath, texEntry->second.tex, {}, {0.5f, 0.5f});
                spEntry = CachedLocalSprites.emplace(picPath, std::move(res)).first;
                // The sprite entry itself holds one texture reference, taken once when it is
                // created, however many users the sprite has. Two sprite loads of a new path leave
                // the sprite at 2 and the texture at 1.
                texEntry->second.AddRef();
            }
            spEntry->second.AddRef();
            return {nullptr, spEntry->second.sp};
        }
    }
    return {};
}

// Only lowers the count. At 0 the entry stays cached, so a later load reuses it without reading
// the file, until ForceClearLocalObj removes it. An unknown name is ignored without a log line.
void UIAtlasManager::UnloadLocalSprite(const std::string& rSpriteName) {
    auto it = CachedLocalSprites.find(rSpriteName);
    if (it == CachedLocalSprites.end()) {
        return;
    }
    // A count below 0 would keep the entry for ever: an unmatched release is refused.
    if (it->second.RefCnt <= 0) {
        LogUnmatched("sprite", rSpriteName);
        return;
    }
    it->second.DecRef();
}

void UIAtlasManager::UnloadLocalTexture(const std::string& rRexName) {
    auto it = CachedLocalPictures.find(rRexName);
    if (it == CachedLocalPictures.end()) {
        return;
    }
    if (it->second.RefCnt <= 0) {
        LogUnmatched("texture", rRexName);
        return;
    }
    it->second.DecRef();
}

// Drops the sprite only when the handle is marked as having created it; other handles are left as
// they are.
void UIAtlasManager::TryUnloadRes(ResHandle& handle) {
    if (handle.IsCreateSprite) {
        handle.sp.reset();
    }
}

// Unlike the local caches, an entry here is erased as soon as its count falls below 1.
void UIAtlasManager::UnloadPicture(const std::string& picName) {
    auto it = CachedPictures.find(picName);
    if (it == CachedPictures.end()) {
        return;
    }
    --it->second.RefCount;
    if (it->second.RefCount < 1) {
        TryUnloadRes(it->second);
        CachedPictures.erase(it);
    }
}

// Sprites go first because each one removed gives back its texture reference. With a sprite at 0
// and its texture at 1, the first loop brings the texture to 0 and the second erases it in the
// same call; in the other order the texture would stay until the next clearing.
void UIAtlasManager::ForceClearLocalObj() {
    for (auto it = CachedLocalSprites.begin(); it != CachedLocalSprites.end();) {
        if (it->second.RefCnt != 0) {
            ++it;
            continue;
        }
        it->second.Destory();
        // Runs before the erase, while the key it->first still exists. It changes only the texture
        // map, so the sprite iterator stays valid.
        UnloadLocalTexture(it->first);
        // Continues from the iterator that erase returns, as the erased one is no longer valid.
        it = CachedLocalSprites.erase(it);
    }
    for (auto it = CachedLocalPictures.begin(); it != CachedLocalPictures.end();) {
        if (it->second.RefCnt != 0) {
            ++it;
            continue;
        }
        it->second.Destory();
        it = CachedLocalPictures.erase(it);
    }
}

void UIAtlasManager::UnLoadAll() {
    for (auto& [name, handle] : CachedPictures) {
        (void)name;
        TryUnloadRes(handle);
    }
    CachedPictures.clear();
    // The entries above are dropped whatever their count, but local objects still referenced
    // survive this call.
    ForceClearLocalObj();
}

}  // namespace wendle
