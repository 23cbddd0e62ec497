// The network picture widget's local copies, downloads, notices and size fitting.
#include "ui/framework/images/UINetRawImage.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/common/resources/ResUtility.h"
#include "util/io/UtilityCodec.h"

namespace wendle {
namespace {

// Shows a network picture from its local copy and downloads the copy when there is none. A setter
// stores the name or address and calls a load method; the load method tries the local file and,
// failing that, a request method queues a download event whose callback loads again on completion
// or requests again on error. CDN names and full addresses run through separate load, request and
// notice methods, each with its own retry counter, but share the callback, the size settings and
// the one texture. Textures come through a helper component on the same object, which also
// remembers the path shown.
constexpr const char* kNotVer = "NotVer/";

// The order of evParams matters: the address to fetch first, the absolute path to save to second.
// Callers that want the outcome set Callback on the event before queueing it.
HVFile::ThreadEventPtr Download(const std::string& url, const std::string& savePath) {
    auto ev = std::make_shared<HVFile::ThreadEvent>();
    ev->Key = std::string(HVFile::NotiConst::UPDATE_DOWNLOAD);
    ev->evParams = {url, savePath};
    return ev;
}

std::string CdnAddress(const std::string& name) { return HVFile::FileDownloadMgr::CDNBase() + "/Res/NotVer/" + name; }

// The same address gives the same path each time, so a copy fetched for one widget is found by
// later ones. The result is relative to the download folder; BaseSavePath() is put in front only
// for downloading and for matching notices.
std::string FixedPathOf(const std::string& url) {
    return std::string(UINetRawImage::CDN_Texture_CACHE_PATH) + Utility::GetMd5(url);
}

// An empty file counts as absent, so a download that left no bytes is asked for again.
bool HasBytes(const std::string& path) {
    const auto bytes = ResUtility::ReadAssestBytesExt(path, false, false);
    return bytes && !bytes->empty();
}

// A layout can hold a network picture: it takes the raw image's fields.
void RegisterType(eng::UiTypeTable& table) { table.Register<UINetRawImage>("UINetRawImage").bases = {"RawImage"}; }

// The initializer runs during static initialization, which hands RegisterType over without a call
// from elsewhere; the constant itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

bool UINetRawImage::IsFullAddress(const std::string& res) {
    return res.starts_with("http://") || res.starts_with("https://");
}

bool UINetRawImage::IsSafeCdnName(const std::string& res) {
    // The cast to unsigned char keeps UTF-8 names usable: where char is signed, a byte such as
    // 0xE4 is -28 and would fall below 0x20. The ".." test is on the whole text, so "a..b" is
    // refused too.
    const bool bad = res.find("..") != std::string::npos || std::any_of(res.begin(), res.end(), [](char c) {
                         return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
                     });
    if (bad) {
        // The name becomes a file name under the download folder: it must not leave it.
        eng::Logger::Write(eng::LogType::Error, "network picture name refused: " + eng::PeerText(res, 120));
    }
    return !bad;
}

std::string UINetRawImage::GetLocalPath(const std::string& res) { return kNotVer + res; }

std::string UINetRawImage::LocalFixedPath() const {
    return HVFile::FileDownloadMgr::Instance()->BaseSavePath() + FixedCDNResPath;
}

// A name or address already in the fields when the object wakes is loaded here without a setter
// call. Both are tried when both are set.
void UINetRawImage::Awake() {
    eng::RawImage::Awake();
    if (!CDNRes.empty()) {
        LoadRes();
    }
    if (!FixedCDNResPath.empty()) {
        LoadFixedRes();
    }
}

void UINetRawImage::SetCDNRes(const std::string& tryUrl, std::function<void()> callBack, bool changeSize) {
    if (tryUrl.empty() || !IsSafeCdnName(tryUrl)) {
        return;
    }
    // The comparison must come before CDNRes is overwritten. A new name gets a full budget, while
    // setting the same name again goes on with what is left of the old one.
    if (tryUrl != CDNRes) {
        _retryCnt = kRetryBudget;
    }
    CDNRes = tryUrl;
    // The callback is stored before loading because LoadRes calls it at once when the local copy
    // is there.
    CallBack = std::move(callBack);
    _changePicSize = changeSize;
    LoadRes();
}

void UINetRawImage::SetCDNRes(const std::string& tryUrl, const std::string& oriUrl, std::function<void()> callback,
                              bool bSupLoc, int32_t retryCnt) {
    // A full address as the original takes over completely: tryUrl is not used, and the picture
    // goes the fixed address way with size fitting and automatic showing on.
    if (!oriUrl.empty() && IsFullAddress(oriUrl)) {
        SetFixedCDNRes(oriUrl, std::move(callback), true, false, true);
        return;
    }
    // Both names are checked up front, since ReqNetRes can later put the original into CDNRes,
    // from which the save path is built.
    if (tryUrl.empty() || !IsSafeCdnName(tryUrl) || (!oriUrl.empty() && !IsSafeCdnName(oriUrl))) {
        return;
    }
    if (tryUrl != CDNRes) {
        _retryCnt = kRetryBudget;
    }
    _originalCdnRes = oriUrl;
    _bTagSupLoc = bSupLoc;
    _supLocRetryCnt = retryCnt;
    CDNRes = tryUrl;
    CallBack = std::move(callback);
    LoadRes();
}

void UINetRawImage::AutoSetCDNRes(const std::string& res, std::function<void()> callBack, bool changeSize) {
    if (IsFullAddress(res)) {
        SetFixedCDNRes(res, std::move(callBack), changeSize, false, true);
    } else {
        SetCDNRes(res, std::move(callBack), changeSize);
    }
}

void UINetRawImage::SetMaxWidthHeight(int32_t mW, int32_t mH, bool bLoad) {
    _maxWidth = mW;
    _maxHeight = mH;
    if (bLoad) {
        LoadRes();
        LoadFixedRes();
    }
}

void UINetRawImage::LoadRes() {
    if (CDNRes.empty()) {
        return;
    }
    if (TryLoadRes(LocalPath())) {
        if (CallBack) {
            CallBack();
        }
        return;
    }
    // The widget is made transparent while it waits, unless a handler has already received bytes.
    // TryLoadRes sets the colour back to opaque on the texture path.
    if (!_bHasContent) {
        SetColor({1, 1, 1, 0});
    }
    ReqNetRes();
}

bool UINetRawImage::TryLoadRes(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // With a handler the raw bytes are handed over, and the widget's own texture, size and active
    // state are left alone.
    if (UserDefinedHandle) {
        const auto bytes = ResUtility::ReadAssestBytesExt(path, false, false);
        if (!bytes || bytes->empty()) {
            return false;
        }
        _bHasContent = true;
        UserDefinedHandle(*bytes);
        return true;
    }
    try {
        SetColor({1, 1, 1, 1});
        // The path alone does not prove that the picture is shown, as the helper may hold a path
        // whose file gave no texture; hence the test of texture() as well.
        if (texture() && LocalNetRawImageRefHelperExt::GetLocalTextureResPath(this) == path) {
            return true;
        }
        // Clearing first makes the null test below tell whether the new file loaded; otherwise the
        // previous picture would pass for it.
        SetTexture(nullptr);
        LocalNetRawImageRefHelperExt::SetLocalTextureDynamic(this, path);
        if (!texture()) {
            return false;
        }
        FitShown();
        GameObject().SetActive(true);
        return true;
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string("LoadNetRawImage Exception : \n") + e.what());
        // An exception counts as a missing copy, so LoadRes goes on to request a download.
        return false;
    }
}

void UINetRawImage::FitShown() {
    if (!_changePicSize || !texture()) {
        return;
    }
    const eng::Vector2 size = FitSize(texture()->width, texture()->height, _maxWidth, _maxHeight);
    if (eng::RectTransform* rt = rectTransform()) {
        rt->SetSizeDelta(size);
    }
}

// The smaller of the two ratios wins, which keeps the proportions. For 800 x 400 within 400 x 300
// the ratios are 0.5 and 0.75, giving 400 x 200; 100 x 50 keeps its size because s starts at 1. A
// zero width or height skips its division.
eng::Vector2 UINetRawImage::FitSize(int32_t w, int32_t h, int32_t mW, int32_t mH) {
    float s = 1;
    if (mW > 0 && w > 0) {
        s = std::min(s, static_cast<float>(mW) / static_cast<float>(w));
    }
    if (mH > 0 && h > 0) {
        s = std::min(s, static_cast<float>(mH) / static_cast<float>(h));
    }
    return {s * static_cast<float>(w), s * static_cast<float>(h)};
}

void UINetRawImage::ReqNetRes() {
    // Six calls pass, taking the counter from 6 down to 0; the seventh makes it -1 and ends the
    // retries.
    if (--_retryCnt < 0) {
        return;
    }
    // The second call of a fresh budget finds the counter at 4 and switches to the original name
    // instead of downloading. LoadRes then looks for that name's local copy and, if it is missing,
    // comes back here with the counter at 3, so the switch is not repeated.
    if (_bTagSupLoc && !_originalCdnRes.empty() && _retryCnt == kRetryBudget - 2) {
        CDNRes = _originalCdnRes;
        LoadRes();
        return;
    }
    auto ev = Download(CdnAddress(CDNRes), HVFile::FileDownloadMgr::Instance()->BaseSavePath() + LocalPath());
    // The callback holds a reference and tests it on each notice, so a notice that finds no widget
    // does nothing.
    ev->Callback = HVFile::NotiCallback([self = eng::Ref<UINetRawImage>(this)](const HVFile::NotiData& data) {
        if (UINetRawImage* p = self.get()) {
            p->OnFileDownload(data);
        }
    });
    HVFile::FileDownloadMgr::Instance()->AddEvent(ev);
}

void UINetRawImage::OnFileDownload(const HVFile::NotiData& notice) {
    const std::string savePath = HVFile::FileDownloadMgr::Instance()->BaseSavePath() + LocalPath();
    // The path is built from the current CDNRes, so the completion of a name that has been
    // replaced meanwhile does not match and is ignored.
    if (notice.evName == HVFile::NotiConst::UPDATE_FINISH_ONE && notice.ParamText() == savePath) {
        LoadRes();
    } else if (notice.evName == HVFile::NotiConst::UPDATE_ERROR) {
        ReqNetRes();
    }
}

void UINetRawImage::SetFixedCDNRes(const std::string& res, std::function<void()> callBack, bool changeSize,
                                   bool isUseTexture2D, bool needAutoShowThis) {
    if (res.empty()) {
        return;
    }
    if (res != FixedCNDPath) {
        fixedRetryCnt_ = kRetryBudget;
    }
    FixedCNDPath = res;
    // The path is derived here from the address and has to change together with it: loading uses
    // the path, downloading the address.
    FixedCDNResPath = FixedPathOf(res);
    CallBack = std::move(callBack);
    _changePicSize = changeSize;
    _isUseTexture2D = isUseTexture2D;
    _needAutoShowThis = needAutoShowThis;
    LoadFixedRes();
}

void UINetRawImage::LoadFixedRes() {
    if (FixedCDNResPath.empty()) {
        return;
    }
    if (UserDefinedHandle) {
        const auto bytes = ResUtility::ReadAssestBytesExt(FixedCDNResPath, false, false);
        if (bytes && !bytes->empty()) {
            _bHasContent = true;
            UserDefinedHandle(*bytes);
        }
        return;
    }
    if (texture() && LocalNetRawImageRefHelperExt::GetLocalTextureResPath(this) == FixedCDNResPath) {
        return;
    }
    SetTexture(nullptr);
    LocalNetRawImageRefHelperExt::SetLocalTextureDynamic(this, FixedCDNResPath);
    // The helper delivers the texture through OnResChange, so a texture still null here means that
    // no usable local copy was found.
    if (!texture()) {
        ReqNetFixedRes();
        return;
    }
    if (_needAutoShowThis) {
        GameObject().SetActive(true);
    }
    FitShown();
    if (CallBack) {
        CallBack();
    }
}

void UINetRawImage::ReqNetFixedRes() {
    // A fixed address gets the budget of a CDN name: an address that keeps failing is not
    // requested for ever.
    if (FixedCNDPath.empty() || --fixedRetryCnt_ < 0) {
        return;
    }
    auto ev = Download(FixedCNDPath, LocalFixedPath());
    ev->Callback = HVFile::NotiCallback([self = eng::Ref<UINetRawImage>(this)](const HVFile::NotiData& data) {
        if (UINetRawImage* p = self.get()) {
            p->OnFileDownloadFixedCDNRes(data);
        }
    });
    HVFile::FileDownloadMgr::Instance()->AddEvent(ev);
}

void UINetRawImage::OnFileDownloadFixedCDNRes(const HVFile::NotiData& notice) {
    if (notice.evName == HVFile::NotiConst::UPDATE_FINISH_ONE && notice.ParamText() == LocalFixedPath()) {
        LoadFixedRes();
    } else if (notice.evName == HVFile::NotiConst::UPDATE_ERROR) {
        ReqNetFixedRes();
    }
}

// Returns whether a copy is there now. With bDown a missing one is queued without a callback, and
// the answer is still false, so the caller has to ask again later.
bool UINetRawImage::CheckUrlFileInLocal(const std::string& resUrl, bool bDown) {
    if (resUrl.empty()) {
        return false;
    }
    return IsFullAddress(resUrl) ? CheckFixedCDNFileInLocal(resUrl, bDown) : CheckFileInLocal(resUrl, bDown);
}

bool UINetRawImage::CheckFileInLocal(const std::string& res, bool bDown) {
    if (res.empty() || !IsSafeCdnName(res)) {
        return false;
    }
    const bool there = HasBytes(GetLocalPath(res));
    if (!there && bDown) {
        HVFile::FileDownloadMgr::Instance()->AddEvent(
            Download(CdnAddress(res), HVFile::FileDownloadMgr::Instance()->BaseSavePath() + GetLocalPath(res)));
    }
    return there;
}

bool UINetRawImage::CheckFixedCDNFileInLocal(const std::string& res, bool bDown) {
    if (res.empty()) {
        return false;
    }
    const std::string path = FixedPathOf(res);
    const bool there = HasBytes(path);
    if (!there && bDown) {
        HVFile::FileDownloadMgr::Instance()->AddEvent(
            Download(res, HVFile::FileDownloadMgr::Instance()->BaseSavePath() + path));
    }
    return there;
}

// The widget is looked up on the first change and kept, as the helper sits on the same object.
void LocalNetRawImageRefHelper::OnResChange(const eng::TexturePtr& texture) {
    if (!_rawImage) {
        _rawImage = GameObject().GetComponent<UINetRawImage>();
    }
    if (_rawImage) {
        _rawImage->SetTexture(texture);
    }
}

void LocalNetRawImageRefHelperExt::SetLocalTextureDynamic(UINetRawImage* rawImage, const std::string& texPath) {
    if (!rawImage) {
        return;
    }
    eng::SceneObject& obj = rawImage->GameObject();
    // One helper per object is reused, so a new path replaces the previous one instead of adding a
    // second component.
    LocalNetRawImageRefHelper* helper = obj.GetComponent<LocalNetRawImageRefHelper>();
    if (!helper) {
        helper = obj.AddComponent<LocalNetRawImageRefHelper>();
    }
    helper->ResPath(texPath);
}

std::string LocalNetRawImageRefHelperExt::GetLocalTextureResPath(UINetRawImage* rawImage) {
    LocalNetRawImageRefHelper* helper =
        rawImage ? rawImage->GameObject().GetComponent<LocalNetRawImageRefHelper>() : nullptr;
    return helper ? helper->ResPath() : std::string();
}

}  // namespace wendle
