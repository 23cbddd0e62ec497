// The sprite helpers' loads, releases and applied pictures.
#include "ui/framework/images/ImageRefHelper.h"

#include <memory>
#include <string_view>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {

void UIAtlasSpriteRefHelper::DefaultRoot(const std::string& root) {
    // The same folder again (a pooled widget set anew) changes nothing and copies nothing; the path made of an
    // older folder is dropped, to be made again at the next read.
    const std::string_view folder = root.empty() ? std::string_view(DefaultIconRootPath) : std::string_view(root);
    if (folder != _defaultRoot) {
        _defaultRoot.assign(folder);
        _resFullPath.clear();
        folderChanged_ = _loaded;
    }
}

void UIAtlasSpriteRefHelper::KeepWhileHidden(bool keep) {
    const bool release = keepWhileHidden_ && !keep && _loaded && !GameObject().ActiveInHierarchy();
    keepWhileHidden_ = keep;
    if (release) {
        Unload(!_resName.empty());
    }
}

void UIAtlasSpriteRefHelper::ResName(const std::string& name) {
    if (name == _resName && !name.empty()) {
        OnResChange(_loaded ? _res : nullptr);
        return;
    }
    if (_loaded && keepWhileHidden_ && !GameObject().ActiveInHierarchy()) {
        // A picture kept while hidden: released now, and the new name loads at the next showing.
        Unload(true);
        _resName = name;
        _resFullPath.clear();
    } else if (_loaded) {
        Unload(false);
        _resName = name;
        _resFullPath.clear();
        Load(true);
    } else {
        _resName = name;
        _resFullPath.clear();
    }
}

const std::string& UIAtlasSpriteRefHelper::ResFullPath() {
    if (_resFullPath.empty()) {
        _resFullPath = _defaultRoot + _resName;
    }
    return _resFullPath;
}

void UIAtlasSpriteRefHelper::Load(bool ntf) {
    if (_loaded) {
        return;
    }
    _loaded = true;
    _bNtf = ntf;
    _assetHandle.Release();
    pending_ = false;
    folderChanged_ = false;
    if (_resName.empty()) {
        _res = nullptr;
        if (ntf) {
            OnResChange(nullptr);
        }
        return;
    }
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    // The packages hold the picture as a texture; the sprite covers all of it, pivot at the centre.
    _assetHandle = loader ? loader->AsyncLoad<Texture>(ResFullPath(), true) : ResLoadHandle();
    pending_ = true;
    TryComplete();  // an asset the package already holds completes at once
}

void UIAtlasSpriteRefHelper::TryComplete() {
    if (!pending_ || (_assetHandle.IsValid() && !_assetHandle.IsDone())) {
        return;
    }
    pending_ = false;
    const std::shared_ptr<Texture> tex = _assetHandle.IsValid() ? _assetHandle.ObjectAs<Texture>() : nullptr;
    if (tex) {
        _res = eng::Sprite::Create(_resName, tex->record(), {}, {0.5f, 0.5f});
    } else {
        _res = nullptr;
        _assetHandle.Release();
        _assetHandle = ResLoadHandle();
    }
    if (_bNtf) {
        _bNtf = false;
        OnResChange(_res);
    }
}

void UIAtlasSpriteRefHelper::Unload(bool ntf) {
    if (!_loaded) {
        return;
    }
    _assetHandle.Release();
    _assetHandle = ResLoadHandle();
    pending_ = false;
    _res = nullptr;
    _loaded = false;  // the path stays: the same picture shown again needs no new one
    if (ntf) {
        OnResChange(nullptr);
    }
}

void UIAtlasSpriteRefHelper::OnEnable() {
    OnBegin();
    if (_loaded && folderChanged_) {
        Unload(false);  // kept while hidden from a folder that has changed since
    }
    Load(!_resName.empty());
}

void UIAtlasSpriteRefHelper::OnDisable() {
    if (!keepWhileHidden_) {
        Unload(!_resName.empty());
    }
}

void UIAtlasSpriteRefHelper::Update() { TryComplete(); }

void UIAtlasSpriteRefHelper::OnDestroy() { _assetHandle.Release(); }

eng::Image* ImageRefHelper::Img() {
    if (!_img) {
        _img = GameObject().GetComponent<eng::Image>();
    }
    return _img;
}

void ImageRefHelper::SetLoad(float alpha, std::function<void()> completeCB, bool bCheck) {
    _loadCompletedCallback = std::move(completeCB);
    _alphaValue = alpha;
    if (bCheck && _img && !_img->sprite()) {
        eng::Color c = _img->color();
        c.a = 0;
        _img->SetColor(c);
    }
}

void ImageRefHelper::OnResChange(const eng::SpritePtr& sprite) {
    eng::Image* img = Img();
    if (!img) {
        return;
    }
    img->SetSprite(sprite);
    eng::Color c = img->color();
    c.a = sprite ? _alphaValue : 0;
    img->SetColor(c);
    if (sprite && _isAutoSetNativeSize) {
        img->SetNativeSize();
    }
    if (_loadCompletedCallback) {
        // A copy: the callback may set the next picture, which replaces the kept one.
        std::function<void()> done = _loadCompletedCallback;
        done();
    }
}

void SpirteRenderRefHelper::OnResChange(const eng::SpritePtr& sprite) {
    if (!_render) {
        _render = GameObject().GetComponent<eng::SpriteRenderer>();
    }
    if (_render) {
        _render->sprite = sprite;
    }
}

}  // namespace wendle
