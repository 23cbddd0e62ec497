// UIVideoPlayer: source selection, the content-server download and its retries, the picture's
// render texture and fit, the sound, the reports of the engine's player and the full-screen hand-over.
#include "ui/common/media/UIVideoPlayer.h"

#include <array>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFields.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/design/CallbackList.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/common/resources/ComponentExtension.h"
#include "ui/common/resources/ResUtility.h"
#include "util/game/UtilityLayout.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Plays a video from a clip or an address into a render texture shown by a raw image. TryPlay
// resolves the source and starts preparation; the player's prepare report then sizes the texture,
// starts playback and reveals the picture. A content-server video missing from the cache is
// requested from the download manager, whose finish notice leads back to TryPlay when the mode
// waits for the file. Start must have run before TryPlay has an effect. Full-screen views share
// one global hook list, and existence checks on addresses use a blocking request.
struct FullScreenHooks {
    CallbackList<const VideoPlayData&> hooks;  // the views installed, oldest first
};

// Begins and ends with a slash, so CdnAddress joins base and name without adding one: "intro.mp4"
// becomes the base followed by /Res/NotVer/intro.mp4.
constexpr std::string_view kNotVer = "/Res/NotVer/";

/// A name that may be joined under the cache or the game-data folder: no way out of the folder
/// ("..", an absolute path, a drive or a back-slash) and no control character.
bool SafeName(std::string_view name) {
    // Two dots are refused anywhere, so "a..b.mp4" fails as well as "../b.mp4", while a subfolder
    // such as "clips/intro.mp4" passes. The colon test covers drive letters and address schemes
    // alike.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        return false;
    }
    for (char c : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and names
        // with UTF-8 letters would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIVideoPlayer;
    // Enum names are matched to enumerators by position, since the setters cast the number
    // directly; a new enumerator needs its name at the same place in the list. References are read
    // through get(), so one that is not set shows as null.
    table.Register<T>(
        "UIVideoPlayer",
        {String<T>(
             "Url", [](const T& u) { return u.Url; }, [](T& u, const std::string& v) { u.Url = v; }),
         Enum<T>(
             "UrlType", {"Full", "CDN", "StreamingAssets", "GameData"},
             [](const T& u) { return static_cast<int>(u.UrlType); },
             [](T& u, int v) { u.UrlType = static_cast<T::EnumUrlType>(v); }),
         Enum<T>(
             "PlayMode", {"PlayAfterLoaded", "PlayAndLoading", "PlayOnLine"},
             [](const T& u) { return static_cast<int>(u.PlayMode); },
             [](T& u, int v) { u.PlayMode = static_cast<T::EnumPlayMode>(v); }),
         Flag<T>(
             "Loop", [](const T& u) { return u.Loop; }, [](T& u, bool v) { u.Loop = v; }),
         Flag<T>(
             "PreviewIfNeedLoad", [](const T& u) { return u.PreviewIfNeedLoad; },
             [](T& u, bool v) { u.PreviewIfNeedLoad = v; }),
         Flag<T>(
             "IsAdaptiveVideo", [](const T& u) { return u.IsAdaptiveVideo; },
             [](T& u, bool v) { u.IsAdaptiveVideo = v; }),
         ComponentRef<T, eng::RectTransform>(
             "AdaptiveParent", "RectTransform", [](const T& u) { return u.AdaptiveParent.get(); },
             [](T& u, eng::RectTransform* r) { u.AdaptiveParent = r; }),
         ComponentRef<T, eng::Button>(
             "FullScreenSkinButton", "Button", [](const T& u) { return u.FullScreenSkinButton.get(); },
             [](T& u, eng::Button* b) { u.FullScreenSkinButton = b; }),
         Vector<T, 2>(
             "BorderSize",
             [](const T& u) {
                 return std::array<float, 2>{u.BorderSize.x, u.BorderSize.y};
             },
             [](T& u, std::array<float, 2> v) {
                 u.BorderSize = {v[0], v[1]};
             }),
         ComponentRef<T, eng::Button>(
             "MuteVoiceButton", "Button", [](const T& u) { return u.MuteVoiceButton.get(); },
             [](T& u, eng::Button* b) { u.MuteVoiceButton = b; }),
         ComponentRef<T, eng::Image>(
             "ImgVoice", "Image", [](const T& u) { return u.ImgVoice.get(); },
             [](T& u, eng::Image* i) { u.ImgVoice = i; }),
         Flag<T>(
             "VoiceMute", [](const T& u) { return u.VoiceMute; }, [](T& u, bool v) { u.VoiceMute = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    // Called during static initialisation, for its effect alone; the returned true is not read.
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

std::string CdnAddress(std::string_view name) {
    return HVFile::FileDownloadMgr::CDNBase() + std::string(kNotVer) + std::string(name);
}

}  // namespace

// Returns a modifiable reference to the global settings, so a changed time limit applies to the
// next UrlIsExist call.
UIVideoPlayerSettings& GetUIVideoPlayerSettings() { return eng::Global<UIVideoPlayerSettings>(); }

// ---------------------------------------------------------------- lifecycle

void UIVideoPlayer::Awake() {
    _rect = GetComponent<eng::RectTransform>();
    _rawImage = GetComponent<eng::RawImage>();
    _videoPlayer = GetComponent<eng::VideoPlayer>();
    if (!_rawImage || !_videoPlayer) {
        // The error is only logged. The component stays, and later code tests both references
        // before use, so a missing part leads to no picture or no playback rather than a crash.
        eng::Logger::Write(eng::LogType::Error, "UIVideoPlayer on " + GameObject().Path() +
                                                    " needs a raw image and a video player beside it");
    }
    if (_rawImage) {
        // Hidden until a video is prepared, so that the image does not show as a blank rectangle
        // first; _OnPlayPrepare sets the alpha back to 1.
        ComponentExtension::SetAlpha(*_rawImage, 0);
    }
    if (eng::Button* b = FullScreenSkinButton.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIVideoPlayer::_OnSkinFullScreen));
    }
    if (eng::Button* b = MuteVoiceButton.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIVideoPlayer::_OnClickSwitchVoiceMute));
    }
    // _RefreshVoiceState restores this value when not muted, and Start calls it, so it must hold
    // the initial volume by then.
    _preVoiceVolume = _volume;
}

void UIVideoPlayer::Start() {
    if (eng::VideoPlayer* p = _videoPlayer.get()) {
        p->SetDirectAudioVolume(0, _volume);
        p->playOnAwake = false;
        // The listeners are attached before TryPlay, because preparation started there reports its
        // outcome through them.
        p->errorReceived.AddListener(
            eng::Delegate<void(eng::VideoPlayer*, const std::string&)>(this, &UIVideoPlayer::_OnPlayError));
        p->prepareCompleted.AddListener(eng::Delegate<void(eng::VideoPlayer*)>(this, &UIVideoPlayer::_OnPlayPrepare));
        p->loopPointReached.AddListener(eng::Delegate<void(eng::VideoPlayer*)>(this, &UIVideoPlayer::_OnPlayComplete));
    }
    // Opens the gate in TryPlay. The first OnEnable comes before Start and so does nothing; from
    // now on each enabling starts playback again.
    _inited = true;
    TryPlay();
    _RefreshVoiceState();
}

void UIVideoPlayer::OnEnable() { TryPlay(); }

void UIVideoPlayer::OnDestroy() {
    TryStop();
    if (eng::VideoPlayer* p = _videoPlayer.get()) {
        p->errorReceived.RemoveListener(
            eng::Delegate<void(eng::VideoPlayer*, const std::string&)>(this, &UIVideoPlayer::_OnPlayError));
        p->prepareCompleted.RemoveListener(
            eng::Delegate<void(eng::VideoPlayer*)>(this, &UIVideoPlayer::_OnPlayPrepare));
        p->loopPointReached.RemoveListener(
            eng::Delegate<void(eng::VideoPlayer*)>(this, &UIVideoPlayer::_OnPlayComplete));
        // Only the component's own texture is detached, not one that others have set, and this
        // happens before ReleaseTexture frees it, so the player is not left drawing into a
        // released target.
        if (p->targetTexture == _rt) {
            p->targetTexture.reset();
        }
    }
    _callbackCmp = nullptr;
    _callbackError = nullptr;
    _callbackStart = nullptr;
    Clip.reset();
    // Tells _OnFileDownload not to start playback if a finish notice still arrives.
    _onDestory = true;
    ReleaseTexture();
}

// ---------------------------------------------------------------- playing

void UIVideoPlayer::Play(std::string url, Callback callbackCmp, Callback callbackError, Callback callbackStart) {
    // An empty address keeps the present one, so Play can restart the same video with new
    // callbacks.
    if (!url.empty()) {
        Url = std::move(url);
    }
    // All three callbacks are replaced, with empty ones clearing the old. This comes before
    // TryPlay, because a refused name calls the error callback from within it.
    _callbackCmp = std::move(callbackCmp);
    _callbackError = std::move(callbackError);
    _callbackStart = std::move(callbackStart);
    TryStop();
    TryPlay();
}

void UIVideoPlayer::TryPlay() {
    eng::VideoPlayer* player = _videoPlayer.get();
    // Quietly does nothing before Start, without a player, or with neither address nor clip. An
    // address wins when both are set, as the clip is used only if Url is empty.
    if (!_inited || (Url.empty() && !Clip) || !player) {
        return;
    }
    if (Url.empty()) {
        player->clip = Clip;
        _Prepare(true);
    } else {
        // Assumed true for each address; only the content-server case with no cached file takes it
        // back.
        _loaded = true;
        std::string path;
        switch (UrlType) {
            case EnumUrlType::Full:
                path = Url;
                break;
            case EnumUrlType::CDN: {
                if (!SafeName(Url)) {
                    return Refuse("a content-server video name that leaves its folder: " + Url);
                }
                std::string cache = HVFile::FileDownloadMgr::Instance()->BaseSavePath() +
                                    std::string(HVFile::FileDownloadMgr::NotVerFolder) + Url;
                if (ResUtility::Exists(cache, false)) {
                    path = std::move(cache);
                } else {
                    _loaded = false;
                    // The path stays empty here. PlayAfterLoaded then prepares nothing until the
                    // finish notice calls TryPlay again, which finds the cached file; the other
                    // modes stream from the server below while the download runs.
                    _LoadCurrentFileFromCDN();
                }
                break;
            }
            case EnumUrlType::StreamingAssets:
                path = eng::Application::Get().StreamingAssetsPath() + "/" + Url;
                break;
            case EnumUrlType::GameData:
                if (!SafeName(Url)) {
                    return Refuse("a game-data video name that leaves its folder: " + Url);
                }
                path = ResUtility::PackGameDataPath(Url);
                break;
        }
        if (!path.empty()) {
            player->url = std::move(path);
            _Prepare(false);
        } else if (PlayMode != EnumPlayMode::PlayAfterLoaded) {
            player->url = CdnAddress(Url);
            _Prepare(false);
        }
    }
    // A negative value means no start position is pending. Once used it becomes 0, so the next
    // TryPlay starts from the beginning instead of jumping to the old frame again.
    if (_firstPlayFrame >= 0) {
        player->SetFrame(_firstPlayFrame);
        _firstPlayFrame = 0;
    }
    if (_playTime >= 0) {
        player->SetTime(_playTime);
        _playTime = 0;
    }
}

void UIVideoPlayer::_Prepare(bool fromClip) {
    eng::VideoPlayer* player = _videoPlayer.get();
    player->source = fromClip ? eng::VideoSource::VideoClip : eng::VideoSource::Url;
    if (Loop) {
        player->isLooping = true;
    }
    // Preparation only starts here; playback begins in _OnPlayPrepare once the player reports
    // back. The source kind must be set first, so the player knows whether to read its clip or its
    // address.
    player->Prepare();
}

void UIVideoPlayer::Refuse(const std::string& why) {
    eng::Logger::Write(eng::LogType::Error, "UIVideoPlayer refused " + eng::PeerText(why));
    if (_callbackError) {
        // A copy is called because the callback may call Play, which replaces the member while it
        // is still running. The other callbacks here are called the same way.
        auto cb = _callbackError;
        cb();
    }
}

void UIVideoPlayer::TryStop() {
    if (eng::VideoPlayer* p = _videoPlayer.get(); p && p->isPlaying()) {
        // Stopping is a pause: address, clip and position stay, so TryResume can carry on from the
        // same place.
        p->Pause();
    }
}

void UIVideoPlayer::TryPause() { TryStop(); }

void UIVideoPlayer::TryResume() {
    // Acts only on a paused player, so a late call from a full-screen view cannot start one that
    // was never paused.
    if (eng::VideoPlayer* p = _videoPlayer.get(); p && p->isPaused()) {
        p->Play();
    }
}

void UIVideoPlayer::PauseReset() {
    if (eng::VideoPlayer* p = _videoPlayer.get()) {
        p->Pause();
        p->SetFrame(0);
    }
}

// With both sources cleared, TryPlay returns early until a new one is set. The callbacks stay in
// place.
void UIVideoPlayer::Reset() {
    TryStop();
    Url.clear();
    Clip.reset();
}

int64_t UIVideoPlayer::Frame() const {
    eng::VideoPlayer* p = _videoPlayer.get();
    return p ? p->frame() : 0;
}

void UIVideoPlayer::SetFrame(int64_t value) {
    _firstPlayFrame = value;
    // -1 cancels the pending start frame without moving the player. Another value goes to the
    // player at once and is also kept for the next TryPlay, so it works before the video is ready.
    if (value != -1) {
        if (eng::VideoPlayer* p = _videoPlayer.get()) {
            p->SetFrame(value);
        }
    }
}

double UIVideoPlayer::PlayTime() const {
    eng::VideoPlayer* p = _videoPlayer.get();
    return p ? p->time() : 0;
}

void UIVideoPlayer::SetPlayTime(double value) {
    _playTime = value;
    // A negative time is stored but not sent, which makes the next TryPlay leave the time alone.
    if (value >= 0) {
        if (eng::VideoPlayer* p = _videoPlayer.get()) {
            p->SetTime(value);
        }
    }
}

void UIVideoPlayer::SetVolume(float value) {
    // Stored even if the player has no audio track to set, so muting later saves the value last
    // asked for.
    _volume = value;
    if (eng::VideoPlayer* p = _videoPlayer.get(); p && p->controlledAudioTrackCount() > 0) {
        p->SetDirectAudioVolume(0, value);
    }
}

bool UIVideoPlayer::PreviewVailable() const {
    return PreviewIfNeedLoad && !_loaded && UrlType == EnumUrlType::CDN && PlayMode == EnumPlayMode::PlayAfterLoaded;
}

// ---------------------------------------------------------------- download

void UIVideoPlayer::_LoadCurrentFileFromCDN(bool loadWhenFail) {
    if (!loadWhenFail) {
        // A first request allows two retries. Each error notice lowers the count: 2 to 1 and 1 to
        // 0 send a new request, and the third failure reaches -1 and ends the series, so there are
        // at most three requests.
        _retryCnt = 2;
    } else if (--_retryCnt < 0) {
        return;
    }
    auto* mgr = HVFile::FileDownloadMgr::Instance();
    // Kept in a member so that _OnFileDownload can tell which file a finish notice is about.
    _localUrl = mgr->BaseSavePath() + std::string(HVFile::FileDownloadMgr::NotVerFolder) + Url;
    auto ev = std::make_shared<HVFile::ThreadEvent>();
    ev->Key = std::string(HVFile::NotiConst::UPDATE_DOWNLOAD);
    ev->evParams = {CdnAddress(Url), _localUrl};
    // The notice may come after this component is gone: it reaches it only while it lives.
    ev->Callback = HVFile::NotiCallback([self = eng::Ref<UIVideoPlayer>(this)](const HVFile::NotiData& data) {
        if (UIVideoPlayer* p = self.get()) {
            p->_OnFileDownload(data);
        }
    });
    mgr->AddEvent(ev);
}

void UIVideoPlayer::_OnFileDownload(const HVFile::NotiData& data) {
    if (!IsAlive()) {
        return;
    }
    // The path must match: if Url was changed during a download and a new request made, the notice
    // for the earlier file is ignored. An inactive object skips playback too, and its next
    // OnEnable finds the file in the cache.
    if (data.evName == HVFile::NotiConst::UPDATE_FINISH_ONE && data.ParamText() == _localUrl) {
        if (!_onDestory && GameObject().ActiveInHierarchy() && PlayMode == EnumPlayMode::PlayAfterLoaded) {
            TryPlay();
        }
    } else if (data.evName == HVFile::NotiConst::UPDATE_ERROR) {
        _LoadCurrentFileFromCDN(true);
    }
}

// ---------------------------------------------------------------- reports of the engine's player

void UIVideoPlayer::_OnPlayPrepare(eng::VideoPlayer* source) {
    eng::VideoPlayer* player = _videoPlayer.get();
    // A report from a player other than the one beside this component is ignored.
    if (!player || source != player) {
        return;
    }
    const eng::TexturePtr& out = player->texture();
    _resolution =
        out ? eng::Vector2{static_cast<float>(out->width), static_cast<float>(out->height)} : eng::Vector2{0, 0};
    if (IsAdaptiveVideo) {
        const eng::Rect bounds = eng::RectTransform::CalculateRelativeBounds(transform(), transform());
        // Adaptive mode scales the video's resolution against the rectangle's own bounds and lets
        // the enclosing frame follow; the other branch gives this rectangle the video's size
        // instead.
        _SetVideoSize(Utility::UniformScale({bounds.width, bounds.height}, _resolution), true);
    } else {
        _SetVideoSize(_resolution);
        if (eng::RectTransform* r = _rect.get()) {
            // With both anchors on the centre point, the size delta is the full size: a 1920 by
            // 1080 video makes a rectangle of just that size, whatever the parent measures.
            r->SetAnchorMin({0.5f, 0.5f});
            r->SetAnchorMax({0.5f, 0.5f});
            r->SetSizeDelta(_resolution);
        }
    }
    if (PreviewVailable()) {
        player->SetFrame(0);
        player->Play();
        if (eng::RawImage* raw = _rawImage.get()) {
            raw->SetTexture(player->texture());
        }
        player->Pause();
    } else {
        if (eng::RawImage* raw = _rawImage.get()) {
            raw->SetTexture(_rt);
        }
        player->Play();
    }
    // Taken before the callback, which may destroy this component. No member may be touched
    // afterwards until the token says that it is still alive.
    auto life = Life();
    if (_callbackStart) {
        auto cb = _callbackStart;
        cb();
    }
    if (life->IsAlive()) {
        if (eng::RawImage* raw = _rawImage.get()) {
            ComponentExtension::SetAlpha(*raw, 1);
        }
    }
}

void UIVideoPlayer::_SetVideoSize(eng::Vector2 size, bool selfAdaptionParent) {
    // The previous texture is released first, since a video can be prepared many times and each
    // one creates a new texture. The image and the player are then both pointed at the new one.
    ReleaseTexture();
    // The casts cut off fractions, so a scaled width of 1066.7 gives a texture 1066 pixels wide,
    // while the frame below keeps the exact size.
    _rt = eng::RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y), 0,
                                     eng::RenderTextureFormat::Default);
    if (eng::RawImage* raw = _rawImage.get()) {
        raw->SetTexture(_rt);
    }
    if (eng::VideoPlayer* p = _videoPlayer.get()) {
        p->targetTexture = _rt;
    }
    if (selfAdaptionParent) {
        eng::RectTransform* frame = AdaptiveParent.get();
        if (!frame) {
            // Without an assigned frame the direct parent serves, provided it is a rectangle;
            // otherwise no frame is resized.
            eng::Transform* parent = transform().parent();
            frame = parent && parent->HasKind(kKindRectTransform) ? static_cast<eng::RectTransform*>(parent) : nullptr;
        }
        if (frame) {
            frame->SetAnchorMin({0.5f, 0.5f});
            frame->SetAnchorMax({0.5f, 0.5f});
            // The border is taken off the total, not off each side: a 1280 by 720 picture with a
            // border of 20 by 10 gives a frame of 1260 by 710.
            frame->SetSizeDelta({size.x - BorderSize.x, size.y - BorderSize.y});
        }
    }
}

void UIVideoPlayer::ReleaseTexture() {
    if (_rt) {
        _rt->Release();
        _rt.reset();
    }
}

void UIVideoPlayer::_OnPlayComplete(eng::VideoPlayer* source) {
    (void)source;
    DebugLogger::Log("UIVideoPlayer _OnPlayComplete");
    eng::VideoPlayer* player = _videoPlayer.get();
    auto life = Life();
    // A player that loops by itself needs no restart; this covers Loop being switched on after
    // preparation. The completion callback below runs in both cases, at the end of every pass.
    if (Loop && player && !player->isLooping) {
        TryPlay();
    }
    // TryPlay can run the error callback through Refuse, and that may destroy the component, hence
    // the check before reading the member.
    if (life->IsAlive() && _callbackCmp) {
        auto cb = _callbackCmp;
        cb();
    }
}

void UIVideoPlayer::_OnPlayError(eng::VideoPlayer* source, const std::string& message) {
    (void)source;
    DebugLogger::LogError("UIVideoPlayer Play Error:" + message);
    if (eng::RawImage* raw = _rawImage.get()) {
        // Hides the picture again, so no stale or empty frame stays visible; the next successful
        // preparation shows it.
        ComponentExtension::SetAlpha(*raw, 0);
    }
    if (_callbackError) {
        auto cb = _callbackError;
        cb();
    }
}

// ---------------------------------------------------------------- sound

void UIVideoPlayer::_OnClickSwitchVoiceMute() {
    // The state and the volume are updated before the listener is told, so it sees the finished
    // change.
    VoiceMute = !VoiceMute;
    _RefreshVoiceState();
    if (MuteChangeDlg) {
        auto cb = MuteChangeDlg;
        cb(VoiceMute);
    }
}

void UIVideoPlayer::_RefreshVoiceState() {
    // Entry 0 is the sound-on look and entry 1 the muted one. Lists of another length than two are
    // left unused, which keeps the index in range.
    const size_t entry = VoiceMute ? 1 : 0;
    if (eng::Image* icon = ImgVoice.get()) {
        if (SprVoice.size() == 2) {
            icon->SetSprite(SprVoice[entry]);
        }
        if (ColVoice.size() == 2) {
            icon->SetColor(ColVoice[entry]);
        }
    }
    if (VoiceMute) {
        // The volume must be saved before SetVolume(0) overwrites it: from 0.8, muting keeps 0.8
        // aside and sets 0, and unmuting brings 0.8 back. Running this twice while muted would
        // save 0, so callers toggle first.
        _preVoiceVolume = _volume;
        SetVolume(0);
    } else {
        SetVolume(_preVoiceVolume);
    }
}

// ---------------------------------------------------------------- full screen

eng::Subscription UIVideoPlayer::InstallFullScreenHook(FullScreenHook hook) {
    // The returned subscription stands for the installed hook, and the caller should hold on to
    // it.
    return eng::Global<FullScreenHooks>().hooks.Add(std::move(hook));
}

void UIVideoPlayer::_OnSkinFullScreen() {
    // A video played from a clip has no address to hand over, so the button does nothing for it.
    if (Url.empty()) {
        return;
    }
    TryPause();
    auto& hooks = eng::Global<FullScreenHooks>().hooks;
    if (hooks.Empty()) {
        eng::Logger::Write(eng::LogType::Warning, "UIVideoPlayer: no full-screen video view is installed");
        return;
    }
    VideoPlayData data;
    eng::VideoPlayer* player = _videoPlayer.get();
    // The player's address is the resolved one, such as the cached file's path, which a view can
    // open directly; the raw Url may be only a name.
    data.url = player ? player->url : Url;
    data.onlySkip = true;
    // The view may finish after this component is gone, so the callback holds a checked reference.
    // Finish and error share it, so the small picture carries on either way.
    auto resume = [self = eng::Ref<UIVideoPlayer>(this)] {
        if (UIVideoPlayer* p = self.get()) {
            p->TryResume();
        }
    };
    data.finishCallback = resume;
    data.errorCallback = resume;
    data.isSkipTips = false;
    data.isShowCtrl = true;
    data.closePlayBgm = true;
    hooks.Invoke(data);
}

// ---------------------------------------------------------------- existence checks

bool UIVideoPlayer::UrlIsExist(std::string_view url) {
    // Sending needs a running engine; without one the answer is false, the same as for an address
    // that does not exist.
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) {
        return false;
    }
    eng::HttpClient client(*engine);
    eng::HttpRequest req;
    req.url = std::string(url);
    req.timeoutSeconds = GetUIVideoPlayerSettings().urlCheckTimeoutSeconds;
    req.tls = HVFile::GetFileDownloadSettings().tls;
    // Waits for the answer on the calling thread, up to the time limit set above. A HEAD request
    // asks for the headers only, so the video itself is not fetched.
    eng::HttpResponse r = client.HeadSync(std::move(req));
    if (r.error.empty() && r.status >= 200 && r.status < 300) {
        // Among the successes only 200 counts, so a 204 gives false.
        return r.status == 200;
    }
    if (r.status != 0) {
        // An answer other than 404 is taken as existing: 403 or 500 gives true, since the server
        // did not say the file is absent. Status 0 means no answer and falls through to false.
        return r.status != 404;  // a failure that carries an answer
    }
    return false;
}

std::string UIVideoPlayer::PackCNDPath(std::string_view res) {
    if (!SafeName(res)) {
        eng::Logger::Write(eng::LogType::Error,
                           "UIVideoPlayer refused a video name that leaves its folder: " + eng::PeerText(res));
        return {};
    }
    std::string local = ResUtility::DataPath() + std::string(res);
    std::error_code ec;
    // The error code overload turns a failed lookup into false instead of an exception, and the
    // search moves on to the server.
    if (std::filesystem::is_regular_file(local, ec)) {
        return local;
    }
    std::string remote = CdnAddress(res);
    // Reached only when no local file exists, so the blocking request is spared for local videos.
    // An empty result tells the caller that neither place has the file.
    if (UrlIsExist(remote)) {
        return remote;
    }
    return {};
}

}  // namespace wendle
