// The picture helpers of sprite widgets: the helper owns the loaded picture while its widget is
// shown and releases it while it is hidden.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "ui/common/resources/ResLoadHandle.h"
#include "ui/framework/images/UIAtlasManager.h"

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace wendle {

/// A sprite of the asset packages set by name: requested when the widget is shown, released when
/// it is hidden, requested again when it is shown again. Only the newest request is applied.
class UIAtlasSpriteRefHelper : public eng::Component, public IAtlasRef {
public:
    static constexpr const char* DefaultIconRootPath = "Assets/ArtResources/Textures/Icons/Common/";

    [[nodiscard]] const std::string& DefaultRoot() const { return _defaultRoot; }
    /// The folder of the picture; empty means DefaultIconRootPath.
    void DefaultRoot(const std::string& root);
    [[nodiscard]] const std::string& ResName() const { return _resName; }
    /// The same non-empty name applies the current picture again; another name restarts the
    /// request while loaded and is only stored while unloaded.
    void ResName(const std::string& name);
    /// Root + name, kept while loaded.
    [[nodiscard]] const std::string& ResFullPath();
    [[nodiscard]] bool Loaded() const { return _loaded; }
    [[nodiscard]] const eng::SpritePtr& Res() const { return _res; }
    /// True while a request is held (pending or done).
    [[nodiscard]] bool HoldsHandle() const { return _assetHandle.IsValid(); }
    /// Keeps the picture and its request while the widget is hidden, for a widget that is pooled and
    /// shown again (the map overlay's): shown again with the same name and folder, it requests nothing.
    /// A name or folder changed while hidden loads at the next showing, as without it. Off by default;
    /// turned off while hidden, the kept picture is released.
    void KeepWhileHidden(bool keep);
    [[nodiscard]] bool KeepsWhileHidden() const { return keepWhileHidden_; }

    void Load(bool ntf);
    void Unload(bool ntf);
    /// Applies a picture (or none); empty here.
    virtual void OnResChange(const eng::SpritePtr& sprite) { (void)sprite; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    virtual void OnBegin() {}

private:
    /// Applies the current request's outcome once it completed.
    void TryComplete();

    std::string _resFullPath;
    std::string _defaultRoot = DefaultIconRootPath;
    ResLoadHandle _assetHandle;
    bool _bNtf = false;
    std::string _resName;
    eng::SpritePtr _res;
    bool _loaded = false;
    bool pending_ = false;          ///< the current request has not completed yet
    bool keepWhileHidden_ = false;  ///< hiding keeps the picture (see `KeepWhileHidden`)
    bool folderChanged_ = false;    ///< the folder changed since the current request started
};

/// The sprite helper of an image widget: alpha, native size and a completion callback.
class ImageRefHelper : public UIAtlasSpriteRefHelper {
public:
    void IsAutoSetNativeSize(bool on) { _isAutoSetNativeSize = on; }
    /// Stores the callback and target alpha; an image without a sprite goes transparent.
    void SetLoad(float alpha, std::function<void()> completeCB, bool bCheck);
    void OnResChange(const eng::SpritePtr& sprite) override;

private:
    eng::Image* Img();

    eng::Image* _img = nullptr;
    bool _isAutoSetNativeSize = false;
    float _alphaValue = 1;
    std::function<void()> _loadCompletedCallback;
};

/// The sprite helper of a world-space sprite (sic).
class SpirteRenderRefHelper : public ImageRefHelper {
public:
    void OnResChange(const eng::SpritePtr& sprite) override;

private:
    eng::SpriteRenderer* _render = nullptr;
};

}  // namespace wendle
