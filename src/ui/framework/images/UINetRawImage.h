// A raw image that shows a picture fetched from the network and cached as a local file: a name
// under the game CDN's "/Res/NotVer/" folder, or a full address cached under its MD5.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RawImage.h"
#include "ui/framework/images/RawImageRefHelper.h"

namespace wendle {
namespace HVFile {
struct NotiData;
}

/// The network picture widget. The local copy is tried first; a missing one is downloaded
/// through `HVFile::FileDownloadMgr` and shown once the download completes. The texture is read
/// through the local texture helper, so it is counted by `UIAtlasManager`.
class UINetRawImage : public eng::RawImage {
public:
    static constexpr const char* CDN_Texture_CACHE_PATH = "cdn/Texture/";
    /// Download requests of one CDN name, and of one fixed address.
    static constexpr int32_t kRetryBudget = 6;

    bool _bHasContent = false;
    bool _bTagSupLoc = false;
    int32_t _supLocRetryCnt = 1;
    std::string _originalCdnRes;
    std::string CDNRes;
    std::string FixedCNDPath;     ///< (sic)
    std::string FixedCDNResPath;  ///< "cdn/Texture/" + MD5 of FixedCNDPath
    bool _isUseTexture2D = false;
    bool _needAutoShowThis = false;
    int32_t _maxWidth = 0;
    int32_t _maxHeight = 0;
    bool _changePicSize = true;
    std::function<void(const std::vector<uint8_t>&)> UserDefinedHandle;
    std::function<void()> CallBack;
    int32_t _retryCnt = kRetryBudget;

    void SetCDNRes(const std::string& tryUrl, std::function<void()> callBack, bool changeSize = true);
    void SetCDNRes(const std::string& tryUrl, const std::string& oriUrl, std::function<void()> callback,
                   bool bSupLoc = true, int32_t retryCnt = 1);
    void SetFixedCDNRes(const std::string& res, std::function<void()> callBack, bool changeSize = true,
                        bool isUseTexture2D = false, bool needAutoShowThis = true);
    /// A value beginning with "http://" or "https://" is a fixed address, anything else a CDN name.
    void AutoSetCDNRes(const std::string& res, std::function<void()> callBack, bool changeSize = true);
    void SetMaxWidthHeight(int32_t mW, int32_t mH, bool bLoad = true);

    void LoadRes();
    void LoadFixedRes();
    /// True when the picture at `path` (relative to the download folder) was shown or handed over.
    bool TryLoadRes(const std::string& path);
    void ReqNetRes();
    void ReqNetFixedRes();
    /// "NotVer/" + res.
    [[nodiscard]] static std::string GetLocalPath(const std::string& res);
    [[nodiscard]] std::string LocalPath() const { return GetLocalPath(CDNRes); }
    [[nodiscard]] std::string LocalFixedPath() const;
    void OnFileDownload(const HVFile::NotiData& notice);
    void OnFileDownloadFixedCDNRes(const HVFile::NotiData& notice);

    /// The size a `w` x `h` picture shows at within the bounds (0: no bound); never enlarged.
    [[nodiscard]] static eng::Vector2 FitSize(int32_t w, int32_t h, int32_t mW, int32_t mH);
    /// True for an address that begins with "http://" or "https://".
    [[nodiscard]] static bool IsFullAddress(const std::string& res);
    /// A CDN name that stays inside the download folder: no "..", "/", "\\", ":" or control
    /// characters. A refused one is logged.
    [[nodiscard]] static bool IsSafeCdnName(const std::string& res);

    [[nodiscard]] static bool CheckUrlFileInLocal(const std::string& resUrl, bool bDown = false);
    [[nodiscard]] static bool CheckFileInLocal(const std::string& res, bool bDown);
    [[nodiscard]] static bool CheckFixedCDNFileInLocal(const std::string& res, bool bDown);

protected:
    void Awake() override;

private:
    /// Fits and applies the size of the shown texture.
    void FitShown();
    int32_t fixedRetryCnt_ = kRetryBudget;  ///< fixed addresses get the same budget as names
};

/// The local texture helper of a network picture widget: it gives the widget its texture.
class LocalNetRawImageRefHelper : public UIAtlasLocalTextureRefHelper {
public:
    void OnResChange(const eng::TexturePtr& texture) override;

private:
    UINetRawImage* _rawImage = nullptr;
};

/// The local texture setters of network picture widgets.
class LocalNetRawImageRefHelperExt {
public:
    LocalNetRawImageRefHelperExt() = delete;
    /// Reads `texPath` (relative to the download folder) through the widget's helper.
    static void SetLocalTextureDynamic(UINetRawImage* rawImage, const std::string& texPath);
    /// The helper's path; empty without an image or a helper.
    [[nodiscard]] static std::string GetLocalTextureResPath(UINetRawImage* rawImage);
};

}  // namespace wendle
