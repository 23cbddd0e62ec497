// The texture helpers' loads, releases and applied textures.
#include "ui/framework/images/RawImageRefHelper.h"

#include <memory>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "ui/common/resources/ResObject.h"
#include "ui/framework/images/PictureCheck.h"

namespace wendle {

// An empty name passes this check even when it is already set, so setting it again while loaded
// runs Load and applies no texture once more.
void UIAtlasTextureRefHelper::ResName(const std::string& name) {
    if (name == _resName && !name.empty()) {
        return;
    }
    if (_loaded) {
        // Must come before the new name is stored and requested: Load returns at once while
        // _loaded is true, and Unload also drops the path built from the old name. Passing false
        // keeps a null texture from being applied before the new outcome.
        Unload(false);
        _resName = name;
        Load(true);
    } else {
        _resName = name;
        _resFullPath.clear();
    }
}

const std::string& UIAtlasTextureRefHelper::ResFullPath() {
    if (_resFullPath.empty()) {
        _resFullPath = _defaultRoot + _resName;
    }
    return _resFullPath;
}

void UIAtlasTextureRefHelper::Load(bool ntf) {
    if (_loaded) {
        return;
    }
    // Marks a request as started, not a texture as held: _res stays null while the request runs
    // and after it fails.
    _loaded = true;
    _bNtf = ntf;
    pending_ = false;
    if (_resName.empty()) {
        _res = nullptr;
        if (ntf) {
            OnResChange(nullptr);
        }
        return;
    }
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    _assetHandle = loader ? loader->AsyncLoad<Texture>(ResFullPath(), true) : ResLoadHandle();
    pending_ = true;
    // A request that is already done is applied within this call; otherwise Update tries again
    // until it completes.
    TryComplete();
}

void UIAtlasTextureRefHelper::TryComplete() {
    // An invalid handle counts as a finished, failed request, so a missing loader still ends in a
    // null texture being applied.
    if (!pending_ || (_assetHandle.IsValid() && !_assetHandle.IsDone())) {
        return;
    }
    pending_ = false;
    const std::shared_ptr<Texture> tex = _assetHandle.IsValid() ? _assetHandle.ObjectAs<Texture>() : nullptr;
    _res = tex ? tex->record() : nullptr;
    if (!tex) {
        _assetHandle.Release();
        _assetHandle = ResLoadHandle();
    }
    if (_bNtf) {
        // Cleared before the call because an override that sets another name starts a new Load,
        // whose own flag would otherwise be wiped.
        _bNtf = false;
        OnResChange(_res);
    }
}

void UIAtlasTextureRefHelper::Unload(bool ntf) {
    if (!_loaded) {
        return;
    }
    _assetHandle.Release();
    _assetHandle = ResLoadHandle();
    pending_ = false;
    _res = nullptr;
    _resFullPath.clear();
    _loaded = false;
    if (ntf) {
        OnResChange(nullptr);
    }
}

void RawImageRefHelper::OnResChange(const eng::TexturePtr& texture) {
    if (!_img) {
        _img = GameObject().GetComponent<eng::RawImage>();
    }
    if (!_img) {
        return;
    }
    _img->SetTexture(texture);
    if (texture && _isAutoSetNativeSize) {
        _img->SetNativeSize();
    }
}

void UIAtlasLocalTextureRefHelper::ResPath(const std::string& path) {
    if (path == _resPath) {
        if (_res) {
            OnResChange(_res);
            return;
        }
        Unload(false);  // no texture is held: the file may have arrived since, so it is read again
        Load(true);
        return;
    }
    // The old path must still be in _resPath here, since Unload gives the reference back under it.
    if (_loaded) {
        Unload(false);
    }
    _resPath = path;
    Load(true);
}

void UIAtlasLocalTextureRefHelper::Load(bool ntf) {
    if (_loaded) {
        return;
    }
    _loaded = true;
    // The read is synchronous, so _res is final when this returns. Passing this matters: the
    // manager returns nothing for a null reference holder.
    _res = _resPath.empty() ? nullptr : UIAtlasManager::Instance()->LoadLocalTexture(_resPath, this);
    if (ntf) {
        OnResChange(_res);
    }
}

void UIAtlasLocalTextureRefHelper::Unload(bool ntf) {
    if (!_loaded) {
        return;
    }
    // Only a texture obtained took a reference: a failed load has nothing to give back.
    if (!_resPath.empty() && _res && UIAtlasManager::HasInstance()) {
        UIAtlasManager::Instance()->UnloadLocalTexture(_resPath);
    }
    _res = nullptr;
    _loaded = false;
    if (ntf) {
        OnResChange(nullptr);
    }
}

namespace {

RawImageRefHelper* HelperOf(eng::RawImage* img) {
    eng::SceneObject& obj = img->GameObject();
    if (RawImageRefHelper* helper = obj.GetComponent<RawImageRefHelper>()) {
        return helper;
    }
    return obj.AddComponent<RawImageRefHelper>();
}

}  // namespace

void RawImageRefHelperExt::SetTextureDynamic(eng::RawImage* img, const std::string& texName, bool isAutoSetNativeSize) {
    if (!img) {
        return;
    }
    RawImageRefHelper* helper = HelperOf(img);
    // Set before the name, because ResName can complete at once and OnResChange reads this flag.
    helper->IsAutoSetNativeSize(isAutoSetNativeSize);
    helper->ResName(texName);
}

bool RawImageRefHelperExt::CheckTextureDynamic(eng::RawImage* rawImg) {
    // A raw image without a helper gives false; unlike the setter, the check adds no component.
    return PictureAvailable(rawImg ? rawImg->GameObject().GetComponent<RawImageRefHelper>() : nullptr);
}

}  // namespace wendle
