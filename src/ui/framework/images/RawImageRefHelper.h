// The picture helpers of texture widgets: a texture of the asset packages or of a local file,
// held while the widget is shown and released while it is hidden.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Texture.h"
#include "ui/common/resources/ResLoadHandle.h"
#include "ui/framework/images/UIAtlasManager.h"

namespace eng {
class RawImage;
}

namespace wendle {

/// A texture of the asset packages set by name, requested while the widget is shown. Setting the
/// same non-empty name does nothing.
class UIAtlasTextureRefHelper : public eng::Component, public IAtlasRef {
public:
    static constexpr const char* DefaultIconRootPath = "Assets/ArtResources/Textures/Icons/Common/";

    [[nodiscard]] const std::string& ResName() const { return _resName; }
    void ResName(const std::string& name);
    [[nodiscard]] const std::string& ResFullPath();
    [[nodiscard]] bool Loaded() const { return _loaded; }
    [[nodiscard]] const eng::TexturePtr& Res() const { return _res; }
    [[nodiscard]] bool HoldsHandle() const { return _assetHandle.IsValid(); }

    void Load(bool ntf);
    void Unload(bool ntf);
    virtual void OnResChange(const eng::TexturePtr& texture) { (void)texture; }

protected:
    void OnEnable() override { Load(!_resName.empty()); }
    void OnDisable() override { Unload(!_resName.empty()); }
    void Update() override { TryComplete(); }
    void OnDestroy() override { _assetHandle.Release(); }

private:
    void TryComplete();

    std::string _resFullPath;
    std::string _defaultRoot = DefaultIconRootPath;
    ResLoadHandle _assetHandle;
    bool _bNtf = false;
    std::string _resName;
    eng::TexturePtr _res;
    bool _loaded = false;
    bool pending_ = false;  ///< the current request has not completed yet
};

/// The texture helper of a raw image widget, with native size.
class RawImageRefHelper : public UIAtlasTextureRefHelper {
public:
    void IsAutoSetNativeSize(bool on) { _isAutoSetNativeSize = on; }
    void OnResChange(const eng::TexturePtr& texture) override;

private:
    eng::RawImage* _img = nullptr;
    bool _isAutoSetNativeSize = false;
};

/// A texture of a local file through the counted cache of `UIAtlasManager`, referenced while
/// the widget is shown.
class UIAtlasLocalTextureRefHelper : public eng::Component, public IAtlasRef {
public:
    [[nodiscard]] const std::string& ResPath() const { return _resPath; }
    /// The same path applies the held texture again (or loads it when none is held); another
    /// path releases the old one and loads the new.
    void ResPath(const std::string& path);
    [[nodiscard]] bool Loaded() const { return _loaded; }
    [[nodiscard]] const eng::TexturePtr& Res() const { return _res; }

    void Load(bool ntf);
    void Unload(bool ntf);
    virtual void OnResChange(const eng::TexturePtr& texture) { (void)texture; }

protected:
    void OnEnable() override { Load(!_resPath.empty()); }
    void OnDisable() override { Unload(!_resPath.empty()); }
    void OnDestroy() override { Unload(false); }

private:
    std::string _resPath;
    eng::TexturePtr _res;
    bool _loaded = false;
};

/// Texture setters of raw image widgets.
class RawImageRefHelperExt {
public:
    RawImageRefHelperExt() = delete;
    /// Sets the texture `texName` (under the default icon folder) on `img`; nothing without one.
    static void SetTextureDynamic(eng::RawImage* img, const std::string& texName, bool isAutoSetNativeSize);
    /// As ImageRefHelperExt::CheckSpriteDynamic, for the raw image's helper.
    [[nodiscard]] static bool CheckTextureDynamic(eng::RawImage* rawImg);
};

}  // namespace wendle
