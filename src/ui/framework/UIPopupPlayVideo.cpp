// The full-screen video dialog.
#include "ui/framework/UIPopupPlayVideo.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "app/HallState.h"
#include "app/platform/PlatformBridge.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/media/UIVideoPlayer.h"
#include "ui/common/media/VideoSlider.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/game/UiCameraSlot.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Plays one video at a time in a full-screen dialog that static calls open. PlayVideo stores the
// request in static state and opens the dialog; OnUIEnable hands a copy to StartPlay, which makes
// the render texture and prepares the player. OnPrepareCompleted starts playback, Update refreshes
// progress and time, and the end, an error or the stop button runs a callback and then closes.
// Because a callback may request another video, a request counter is compared before closing.
// Player events must be subscribed before StartPlay. Seeking shares _bTagCtrlDraged, _bOriIsPaused
// and _playEnd with the refresh and play methods.
constexpr const char* kSeek = "goSliderCtrl";  ///< the seek bar

struct PlayVideoState {
    std::optional<VideoPlayData> _playData;  ///< the pending request; made by the first PlayVideo, never cleared
    uint64_t requests = 0;                   ///< PlayVideo calls that stored a request
};

PlayVideoState& State() { return eng::Global<PlayVideoState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupPlayVideo::RegisterClass();
    return true;
}();

constexpr float kCtrlMoveTime = 0.5f;  // seconds of a slide of the control bar or the skip button

float BatteryNow() {
    // A device that reports no level never warns: it counts as already low.
    std::optional<float> level = eng::SystemInfo::Get().BatteryLevel();
    return level ? *level : -1.0f;
}

void SetActive(eng::Component* c, bool on) {
    if (c && c->GameObject().ActiveSelf() != on) {
        c->GameObject().SetActive(on);
    }
}

/// One frame later the picture takes its canvas size, whatever the screen.
eng::Routine DelayRefreshRT(eng::Ref<eng::RawImage> raw) {
    // Taking a Ref lets the routine find out that the picture is gone when it resumes a frame
    // later.
    co_await eng::NextFrame{};
    if (eng::RawImage* r = raw.get()) {
        if (auto* rt = dynamic_cast<eng::RectTransform*>(&r->transform())) {
            rt->SetSizeDelta({1280, 720});
        }
    }
}

}  // namespace

// The dialog's widgets, each named once: the player, the play button, the progress, the seek control (a slider of its
// own type, its fill and handle its children as a slider's are), the time, the control bar, the movie, the large play
// sign, the bar's shown and hidden places, the skip button and its two places, the pause sign and the stop button.
const BindTable<UIPopupPlayVideo>& UIPopupPlayVideo::Bindings() {
    static const BindTable<UIPopupPlayVideo> table = [] {
        using K = eng::WidgetKind;
        using U = UIPopupPlayVideo;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"goPanel", K::Registered, "VideoPlayer"}, &U::VP),
            Bind::Button("btnPlay", &U::BtnPlay, &U::OnClickPlayPause),
            Bind::Widget(eng::WidgetRow{"goSlider", K::Slider, {}}, &U::SliProcess),
            Bind::Part(kSeek, &U::SliCtrl),
            Bind::Text("txtTime", &U::TxtTime),
            Bind::Object("goCtrl", &U::TraCtrl),
            Bind::Widget(eng::WidgetRow{"goRawMovie", K::Registered, "RawImage"}, &U::RawImg),
            Bind::Object("goMiddlePlay", &U::goMiddlePlay),
            Bind::Object("goPosShow", &U::PosCtrlShow),
            Bind::Object("goPosHide", &U::PosCtrlHide),
            Bind::Widget(eng::WidgetRow{"txtSkip", K::Txt, {}}, &U::TraSkip, &U::OnClickStop),
            Bind::Object("goPosShow2", &U::PosSkipShow),
            Bind::Object("goPosHide2", &U::PosSkipHide),
            Bind::OnClick(eng::WidgetRow{"goPause", K::Img, {}}, &U::OnClickPlay),
            Bind::OnClick("btnStop", &U::OnClickStop),
        };
    }();
    return table;
}

// How the widgets are laid out: the seek bar's fill and handle, wired to it.
const LayoutHintTable& UIPopupPlayVideo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string seek = kSeek;
        eng::WidgetRow seekRow = HintFor(seek);
        // The part names are built from the seek bar's own, goSliderCtrl/Fill and
        // goSliderCtrl/Handle, so these references and the two rows below must stay in step.
        seekRow.values = {{"fillRect", V::String(seek + "/Fill")}, {"handleRect", V::String(seek + "/Handle")}};
        return LayoutHintTable{
            std::move(seekRow),
            eng::WidgetRow{seek + "/Fill", K::Img, {}},
            eng::WidgetRow{seek + "/Handle", K::Img, {}},
        };
    }();
    return hints;
}

void UIPopupPlayVideo::RegisterClass() {
    RegisterBoundWithHints<UIPopupPlayVideo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// ---------------------------------------------------------------- the static entry points

void UIPopupPlayVideo::PlayVideo(const std::string& url, bool onlySkip, Callback finishCallback, Callback errorCallback,
                                 bool isSkipTips, bool isShowCtrl, Callback startCallback,
                                 Callback videoCompleteCallback, bool closePlayBgm) {
    if (url.empty()) {
        if (errorCallback) {
            errorCallback();
        }
        return;
    }
    // Counted with each stored request, so a method that runs a callback can compare the number
    // before and after to learn whether it asked for another video.
    ++State().requests;
    State()._playData =
        VideoPlayData{url,         onlySkip,   std::move(finishCallback), std::move(errorCallback),
                      isSkipTips,  isShowCtrl, std::move(startCallback),  std::move(videoCompleteCallback),
                      closePlayBgm};
    if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupPlayVideo>(nullptr, true);
    }
}

void UIPopupPlayVideo::PlayVideo2(const std::string& url, bool b4GConfim) {
    if (url.empty()) {
        return;
    }
    // Without a running engine the reachability is not asked and the connection counts as not
    // being carrier data.
    const bool carrier = eng::Engine::Current() && eng::Application::Get().InternetReachability() ==
                                                       eng::NetworkReachability::ReachableViaCarrierData;
    if (b4GConfim && carrier) {
        // The address is captured by value since the answer can come after this call has returned;
        // only Button2 starts the video, another answer drops the request.
        UIPopupDialog::Open2(Localization::GetText("Common_Prompt"), Localization::GetText("PlayVideo_4"),
                             Localization::GetText("PlayVideo_5"), Localization::GetText("PlayVideo_6"),
                             [url](EButtonType bt) {
                                 if (bt == EButtonType::Button2) {
                                     PlayVideo(url, false);
                                 }
                             });
        return;
    }
    PlayVideo(url, false);
}

const VideoPlayData* UIPopupPlayVideo::_playData() {
    const auto& d = State()._playData;
    return d ? &*d : nullptr;
}

eng::Subscription UIPopupPlayVideo::InstallFullScreenHook() {
    // The listener gets the request by const reference, so its callbacks are copied into the new
    // stored request.
    return UIVideoPlayer::InstallFullScreenHook([](const VideoPlayData& d) {
        PlayVideo(d.url, d.onlySkip, d.finishCallback, d.errorCallback, d.isSkipTips, d.isShowCtrl, d.startCallback,
                  d.videoCompleteCallback, d.closePlayBgm);
    });
}

// ---------------------------------------------------------------- creation and showing

void UIPopupPlayVideo::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        eng::Logger::Write(eng::LogType::Error, "UIPopupPlayVideo: the layout has no name list");
        return;
    }
    if (link->sprites.size() > 0) {
        SprPlay = link->sprites[0];
    }
    if (link->sprites.size() > 1) {
        SprPause = link->sprites[1];
    }
    if (VideoSlider* s = SliCtrl) {
        s->onValueChanged.AddListener([this](float v) { OnSliCtrlValueChg(v); });
        auto chain = [](std::function<void(eng::PointerEventData&)>& slot,
                        std::function<void(eng::PointerEventData&)> add) {
            // A plain assignment would lose a handler already in the slot; the wrapper runs that
            // one first, then the dialog's.
            slot = [old = slot, add = std::move(add)](eng::PointerEventData& e) {
                if (old) {
                    old(e);
                }
                add(e);
            };
        };
        // The dialog dies with its slider, so the handlers never outlive what they call.
        chain(s->PointerDownDlg, [this](eng::PointerEventData& e) { OnCtrlPointerDown(e); });
        chain(s->PointerUpDlg, [this](eng::PointerEventData& e) { OnCtrlPointerUp(e); });
        chain(s->DragDlg, [this](eng::PointerEventData& e) { OnCtrlDrag(e); });
    }
}

void UIPopupPlayVideo::OnUIEnable() {
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        // Holds a reference instead of a bare pointer, so an escape key that arrives after the
        // dialog is gone does nothing; OnUIDisable removes the callback under the same owner.
        bridge->AddEscapeKeyCB(this, [self = eng::Ref<UIPopupPlayVideo>(this)] {
            if (UIPopupPlayVideo* p = self.get()) {
                p->OnClickStop();
            }
        });
    }
    if (HallState::IsInstanceActive()) {
        HallState::Instance()->PlayBgm(false);
    }
    // Comes before StartPlay, so that an early prepareCompleted or error is not missed.
    Subscribe(true);
    _preBatteryValue = BatteryNow();
    if (const VideoPlayData* d = _playData()) {
        const VideoPlayData data = *d;  // a callback may overwrite the request while it runs
        // The order differs from PlayVideo: here the start callback comes first, then finish and
        // error. They share one type, so a swap would compile unnoticed.
        StartPlay(data.url, data.onlySkip, data.startCallback, data.finishCallback, data.errorCallback, data.isSkipTips,
                  data.isShowCtrl, data.videoCompleteCallback, data.closePlayBgm);
    }
}

void UIPopupPlayVideo::OnUIDisable() {
    if (PlatformBridge::HasInstance()) {
        PlatformBridge::Instance()->RemoveEscapeKeyCB(this);
    }
    // The request's flag decides whether the music, switched off in OnUIEnable, is switched on
    // again.
    if (_closePlayBgm && HallState::IsInstanceActive()) {
        HallState::Instance()->PlayBgm(true);
    }
    ReleaseRenderTex();
    Subscribe(false);
    // The scheduled check and toggle belong to this showing: a later one must not see them.
    CancelInvoke(&UIPopupPlayVideo::CheckVideoPrepare);
    CancelInvoke(&UIPopupPlayVideo::ChangeCtrl);
}

// Adds or removes the handlers of eight player events. The subscribed_ flag makes a repeated call
// with the same value do nothing, so no handler is added twice. Removal builds delegates for the
// same object and method pairs, so a handler added in one branch needs its counterpart in the
// other. Without a player the flag stays as it was.
void UIPopupPlayVideo::Subscribe(bool on) {
    eng::VideoPlayer* p = VP;
    if (!p || on == subscribed_) {
        return;
    }
    subscribed_ = on;
    using D1 = eng::Delegate<void(eng::VideoPlayer*)>;
    const D1 started(this, &UIPopupPlayVideo::OnStarted), dropped(this, &UIPopupPlayVideo::OnFrameDropped),
        seek(this, &UIPopupPlayVideo::OnSeekCompleted), loop(this, &UIPopupPlayVideo::OnLoopPointReached),
        prepared(this, &UIPopupPlayVideo::OnPrepareCompleted);
    const eng::Delegate<void(eng::VideoPlayer*, const std::string&)> error(this, &UIPopupPlayVideo::OnErrorReceived);
    const eng::Delegate<void(eng::VideoPlayer*, double)> resync(this, &UIPopupPlayVideo::OnClockResyncOccurred);
    const eng::Delegate<void(eng::VideoPlayer*, int64_t)> ready(this, &UIPopupPlayVideo::OnFrameReady);
    if (on) {
        p->started.AddListener(started);
        p->frameDropped.AddListener(dropped);
        p->errorReceived.AddListener(error);
        p->clockResyncOccurred.AddListener(resync);
        p->seekCompleted.AddListener(seek);
        p->loopPointReached.AddListener(loop);
        p->frameReady.AddListener(ready);
        p->prepareCompleted.AddListener(prepared);
    } else {
        p->started.RemoveListener(started);
        p->frameDropped.RemoveListener(dropped);
        p->errorReceived.RemoveListener(error);
        p->clockResyncOccurred.RemoveListener(resync);
        p->seekCompleted.RemoveListener(seek);
        p->loopPointReached.RemoveListener(loop);
        p->frameReady.RemoveListener(ready);
        p->prepareCompleted.RemoveListener(prepared);
    }
}

void UIPopupPlayVideo::ReleaseRenderTex() {
    if (_renderTex) {
        _renderTex->Release();
        _renderTex.reset();
    }
}

// Sets up a request on the dialog, also when another one is already showing. The texture is fitted
// to the screen at 16:9: a screen of 2400 by 1080 gives 1920 by 1080, and 2048 by 1536 gives 2048
// by 1152, while an exact 16:9 screen keeps 1280 by 720. Playback does not start here but in
// OnPrepareCompleted, once the player reports that it is ready.
void UIPopupPlayVideo::StartPlay(const std::string& url, bool onlySkip, Callback startCallback, Callback finishCallback,
                                 Callback errorCallback, bool isSkipTips, bool isShowCtrl,
                                 Callback onVideoCompleteCallBack, bool closePlayBgm) {
    _closePlayBgm = closePlayBgm;
    // Single precision throughout, as the picture's size has always been worked out.
    const float w = static_cast<float>(eng::Screen::Get().width);
    const float h = static_cast<float>(eng::Screen::Get().height);
    const float ratio = 16.0f / 9.0f;
    const float screenRatio = w / h;
    int texW = 1280, texH = 720;
    if (screenRatio > ratio) {
        texW = static_cast<int>(std::floor(h * ratio));
        texH = static_cast<int>(h);
    } else if (screenRatio < ratio) {
        texW = static_cast<int>(w);
        texH = static_cast<int>(std::floor(w / ratio));
    }
    ReleaseRenderTex();  // a new request while shown replaces the texture
    _renderTex = eng::RenderTexture::Create(texW, texH, 16, eng::RenderTextureFormat::Default);
    if (RawImg) {
        RawImg->SetTexture(_renderTex);
    }
    _startCallback = std::move(startCallback);
    _finishCallback = std::move(finishCallback);
    _errorCallback = std::move(errorCallback);
    _videoCompleteCallBack = std::move(onVideoCompleteCallBack);
    _bOnlySkip = onlySkip;
    _bIsSkipTips = isSkipTips;
    if (eng::VideoPlayer* p = VP) {
        p->targetCamera = UiCameraSlot::Get();
        p->playOnAwake = false;
        p->source = eng::VideoSource::Url;
        p->url = url;
        p->targetTexture = _renderTex;
        p->Prepare();
    }
    _isShowCtrl = isShowCtrl;
    ChangeCtrl();
    StartRoutine(DelayRefreshRT(eng::Ref<eng::RawImage>(RawImg)));
    // An earlier request's check must not judge this one before its own time has passed.
    CancelInvoke(&UIPopupPlayVideo::CheckVideoPrepare);
    Invoke(&UIPopupPlayVideo::CheckVideoPrepare, VideoPrepareInterval);
}

// ---------------------------------------------------------------- outcomes

void UIPopupPlayVideo::OnPrepareCompleted(eng::VideoPlayer* source) {
    if (disposed() || !VP) {
        return;
    }
    _duration = source ? source->length() : VP->length();
    if (_startCallback) {
        // A copy runs, because the callback may request another video and so replace
        // _startCallback while it is executing.
        Callback cb = _startCallback;
        cb();
    }
    if (!IsShow() || !VP) {
        return;  // the start callback closed the dialog
    }
    VP->Play();
    _playEnd = false;
    RefreshCtrlAndMiddlePlay();
}

// Scheduled by StartPlay to run after VideoPrepareInterval: a video that is still unprepared by
// then gets a notice and the dialog closes.
void UIPopupPlayVideo::CheckVideoPrepare() {
    if (VP && !VP->isPrepared()) {
        UIPopupTips::ShowLocalized("PlayVideo_7");
        Close();
    }
}

void UIPopupPlayVideo::OnLoopPointReached(eng::VideoPlayer* source) {
    (void)source;
    if (disposed()) {
        return;
    }
    // Makes the refresh show a full bar and makes the next play stop the player first.
    _playEnd = true;
    CancelInvoke(&UIPopupPlayVideo::ChangeCtrl);
    // Copies: a callback may ask for another video, which replaces them.
    Callback complete = _videoCompleteCallBack, finish = _finishCallback;
    const uint64_t before = State().requests;
    if (complete) {
        complete();
    }
    // The completion callback takes the place of the finish callback, which runs here only when
    // there is no completion callback.
    if (finish && !complete) {
        finish();
    }
    CloseUnlessAskedAgain(before);
}

// Closes after a callback unless it stored a new request. With the counter at 3 before, a
// PlayVideo inside the callback makes it 4 and a shown dialog stays open; if it is still 3, or the
// dialog is no longer shown, Close runs.
void UIPopupPlayVideo::CloseUnlessAskedAgain(uint64_t before) {
    // A callback that asked for another video started it on this dialog: closing now would end
    // the new showing before it began.
    if (State().requests != before && IsShow()) {
        return;
    }
    Close();
}

void UIPopupPlayVideo::OnErrorReceived(eng::VideoPlayer* source, const std::string& message) {
    (void)source;
    DebugLogger::LogError("OnErroeReceived: " + message);
    UIPopupTips::ShowLocalized("PlayVideo_7");
    const uint64_t before = State().requests;
    if (_errorCallback) {
        // Moved out and cleared before the call: a second error then cannot run it again, and a
        // callback set by a new request during the call is not wiped afterwards.
        Callback cb = std::move(_errorCallback);
        _errorCallback = nullptr;
        cb();
    }
    CloseUnlessAskedAgain(before);
}

void UIPopupPlayVideo::OnStarted(eng::VideoPlayer* source) {
    (void)source;
    DebugLogger::LogError("OnStarted");
}

void UIPopupPlayVideo::OnFrameDropped(eng::VideoPlayer* source) { (void)source; }

void UIPopupPlayVideo::OnClockResyncOccurred(eng::VideoPlayer* source, double seconds) {
    (void)source;
    DebugLogger::LogError("OnClockResyncOccurred: " + text::Format("{0}", seconds));
}

void UIPopupPlayVideo::OnSeekCompleted(eng::VideoPlayer* source) {
    (void)source;
    DebugLogger::LogError("OnSeekCompleted");
}

void UIPopupPlayVideo::OnFrameReady(eng::VideoPlayer* source, int64_t frameIdx) {
    (void)source;
    DebugLogger::LogError("OnFrameReady: " + std::to_string(frameIdx));
}

// ---------------------------------------------------------------- each frame

void UIPopupPlayVideo::Update() {
    if (!VP) {
        return;
    }
    if (VP->isPrepared()) {
        RefreshCtrlAndMiddlePlay();
    }
    // This test limits the warning to one per showing: once a level of 0.2 or less is stored, the
    // battery is not read again until OnUIEnable.
    if (VP && VP->isPlaying() && _preBatteryValue > 0.2f) {
        CheckLowBattery();
    }
}

void UIPopupPlayVideo::CheckLowBattery() {
    const float level = BatteryNow();
    // A fall from 0.25 to 0.18 warns and pauses; a showing that starts at 0.18 does not, since the
    // earlier value must lie above the limit.
    if (level <= 0.2f && _preBatteryValue > 0.2f) {
        UIPopupTips::ShowLocalized("PlayVideo_9");
        Pause();
    }
    _preBatteryValue = level;
}

std::string UIPopupPlayVideo::TimeText(double seconds) {
    // Fractions are cut off and negative values count as zero. 125.9 gives 02:05, and minutes are
    // not split into hours, so 3725 gives 62:05.
    const int64_t s = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    return text::Format("{0:D2}:{1:D2}", s / 60, s % 60);
}

void UIPopupPlayVideo::RefreshCtrlAndMiddlePlay() {
    eng::VideoPlayer* p = VP;
    if (!p) {
        return;
    }
    ShowMiddlePlay(p->isPaused());
    if (BtnPlay) {
        if (auto* img = BtnPlay->GameObject().GetComponent<eng::Image>()) {
            img->SetSprite(p->isPlaying() ? SprPause : SprPlay);
        }
    }
    const float ctrlValue = SliCtrl ? SliCtrl->value() : 0;
    if (_duration > 0 && SliProcess) {
        // While the bar is dragged, the progress and the time follow the seek bar, not the player:
        // with a duration of 200 and the bar at 0.25 the text reads 00:50/03:20.
        if (_bTagCtrlDraged) {
            SliProcess->SetValue(ctrlValue);
        } else {
            // At the end the bar is put at 1 whatever time the player reports.
            SliProcess->SetValue(_playEnd ? 1.0f : static_cast<float>(p->time() / _duration));
        }
    }
    if (TxtTime) {
        const double t = _bTagCtrlDraged ? _duration * ctrlValue : p->time();
        std::string txt = TimeText(t);
        if (_duration > 0) {
            txt += "/" + TimeText(_duration);
        }
        TxtTime->SetText(txt);
    }
}

// ---------------------------------------------------------------- the controls

void UIPopupPlayVideo::ChangeCtrl() {
    if (disposed()) {
        return;
    }
    // A pending toggle would flip the bar back soon after this one, so it is cancelled first.
    CancelInvoke(&UIPopupPlayVideo::ChangeCtrl);
    _bCtrlShow = !_bCtrlShow;
    ShowCtrl(_bCtrlShow);
    // A shown bar hides itself through a later toggle; during a drag none is scheduled here, and
    // OnCtrlPointerUp does that instead.
    if (_bCtrlShow && !_bTagCtrlDraged) {
        DelayChangeCtrl();
    }
}

void UIPopupPlayVideo::DelayChangeCtrl(float delay) { Invoke(&UIPopupPlayVideo::ChangeCtrl, delay); }

// Slides the element that the request allows: the skip button when only skipping is offered,
// otherwise the control bar if it is enabled. The element first jumps to the opposite place, so
// the slide covers the whole distance whatever an earlier one left behind. With neither allowed,
// or a place missing, nothing moves, but the active states have been set by then.
void UIPopupPlayVideo::ShowCtrl(bool bShow) {
    _bCtrlShow = bShow;
    SetActive(TraCtrl, !_bOnlySkip && _isShowCtrl);
    SetActive(TraSkip, _bOnlySkip);
    eng::RectTransform* moving = nullptr;
    eng::RectTransform *shown = nullptr, *hidden = nullptr;
    if (_bOnlySkip) {
        moving = TraSkip, shown = PosSkipShow, hidden = PosSkipHide;
    } else if (_isShowCtrl) {
        moving = TraCtrl, shown = PosCtrlShow, hidden = PosCtrlHide;
    }
    if (!moving || !shown || !hidden) {
        return;
    }
    eng::RectTransform* from = bShow ? hidden : shown;
    eng::RectTransform* to = bShow ? shown : hidden;
    moving->SetLocalPosition(from->LocalPosition());
    eng::DOKill(&moving->transform());
    eng::DOLocalMove(moving->transform(), to->LocalPosition(), kCtrlMoveTime);
}

void UIPopupPlayVideo::SetCanDoublePause(bool value) {
    _canDoublePause = value;
    if (!value) {
        ShowMiddlePlay(false);
    }
}

void UIPopupPlayVideo::ShowMiddlePlay(bool bShow) {
    if (goMiddlePlay && goMiddlePlay->ActiveSelf() != bShow) {
        goMiddlePlay->SetActive(bShow);
    }
}

// ---------------------------------------------------------------- taps and buttons

void UIPopupPlayVideo::OnClickPlay() {
    const float now = static_cast<float>(eng::Time::RealtimeSinceStartup());
    // The time is stored for each tap, so a third quick tap counts as double as well. The first
    // tap of a pair has already run ClickSingle.
    const bool isDouble = now - _preClickTime <= DoubleClickInterval;
    _preClickTime = now;
    if (isDouble) {
        ClickDouble();
    } else {
        ClickSingle();
    }
}

void UIPopupPlayVideo::ClickSingle() {
    if (!VP) {
        return;
    }
    const bool wasPaused = VP->isPaused();
    if (wasPaused) {
        Play();
    }
    // A paused video whose bar is hidden just resumes. Paused with the bar showing, the tap
    // resumes and hides the bar; while playing, it only toggles the bar.
    if (!(wasPaused && !_bCtrlShow)) {
        ChangeCtrl();
    }
}

void UIPopupPlayVideo::ClickDouble() {
    if (!_canDoublePause || !VP) {
        return;
    }
    if (VP->isPlaying()) {
        Pause();
    } else if (VP->isPaused()) {
        Play();
    }
}

void UIPopupPlayVideo::OnClickPlayPause() {
    eng::VideoPlayer* p = VP;
    if (!p) {
        return;
    }
    // A video that is not prepared yet ignores this button, unlike Play, which then asks for
    // preparation.
    if (p->isPlaying()) {
        p->Pause();
    } else if (p->isPrepared()) {
        if (_playEnd) {
            p->Stop();
        }
        _playEnd = false;
        p->Play();
    }
}

void UIPopupPlayVideo::Play() {
    eng::VideoPlayer* p = VP;
    if (!p) {
        return;
    }
    // A paused player resumes at once. Otherwise a playing one is left alone, and an unprepared
    // one is prepared, with OnPrepareCompleted starting the playback later.
    if (!p->isPaused()) {
        if (p->isPlaying()) {
            return;
        }
        if (!p->isPrepared()) {
            p->Prepare();
            return;
        }
        if (_playEnd) {
            p->Stop();
        }
    }
    _playEnd = false;
    p->Play();
}

void UIPopupPlayVideo::Pause() {
    if (VP) {
        VP->Pause();
    }
}

void UIPopupPlayVideo::Stop() {
    if (VP) {
        VP->Stop();
    }
}

void UIPopupPlayVideo::CallFinishAndClose() {
    Callback cb = _finishCallback;  // a copy: it may ask for another video
    // Read before the callback runs, as a request made inside it must show up as a difference.
    const uint64_t before = State().requests;
    if (cb) {
        cb();
    }
    CloseUnlessAskedAgain(before);
}

void UIPopupPlayVideo::OnClickStop() {
    eng::VideoPlayer* p = VP;
    // No question is asked when the request waives it or when the player is neither playing nor
    // paused, for instance while the video is still being prepared.
    if (_bIsSkipTips || !p || (!p->isPlaying() && !p->isPaused())) {
        CallFinishAndClose();
        return;
    }
    const bool wasPlaying = p->isPlaying();
    if (wasPlaying) {
        p->Pause();
    }
    UIPopupDialog::Open2(Localization::GetText("Common_Prompt"), Localization::GetText("PlayVideo_0"),
                         Localization::GetText("PlayVideo_2"), Localization::GetText("PlayVideo_1"),
                         [self = eng::Ref<UIPopupPlayVideo>(this), wasPlaying](EButtonType bt) {
                             // The answer may come after the dialog was destroyed or hidden, so
                             // both are checked. An answer other than Button2 resumes a video that
                             // this method paused and leaves alone one that was already paused.
                             UIPopupPlayVideo* dlg = self.get();
                             if (!dlg || !dlg->IsShow()) {
                                 return;
                             }
                             if (bt == EButtonType::Button2) {
                                 dlg->CallFinishAndClose();
                             } else if (wasPlaying && dlg->VP) {
                                 dlg->VP->Play();
                             }
                         });
}

// ---------------------------------------------------------------- seeking

void UIPopupPlayVideo::OnCtrlPointerDown(eng::PointerEventData& e) {
    (void)e;
    if (disposed()) {
        return;
    }
    // The bar must stay in place during the press: the pending toggle goes, and the slide is
    // killed before the position is set, since a running tween would overwrite it.
    CancelInvoke(&UIPopupPlayVideo::ChangeCtrl);
    if (TraCtrl) {
        eng::DOKill(&TraCtrl->transform());
        if (PosCtrlShow) {
            TraCtrl->SetLocalPosition(PosCtrlShow->LocalPosition());
        }
    }
    // Recorded now, because OnCtrlDrag pauses the player and the earlier state could not be read
    // afterwards.
    _bOriIsPaused = VP && VP->isPaused();
}

// Moves playback to the fraction v of the duration: 0.25 of 200 seconds is 50. A target of zero or
// less, as with a duration not yet known, is ignored. A playing or finished video goes on playing
// from there; a paused one resumes only if it was not paused when the press began.
void UIPopupPlayVideo::SeekTo(float v) {
    eng::VideoPlayer* p = VP;
    const float t = static_cast<float>(_duration) * v;
    if (!p || t <= 0) {
        return;
    }
    if (_playEnd) {
        p->Stop();
    }
    const bool ended = _playEnd;
    p->SetTime(t);
    if (p->isPlaying() || ended) {
        _playEnd = false;
        p->Play();
    } else if (p->isPaused() && !_bOriIsPaused) {
        p->Play();
    }
}

void UIPopupPlayVideo::OnSliCtrlValueChg(float v) {
    // During a drag the values are ignored here, and OnCtrlPointerUp seeks once with the last one.
    // A change without a drag seeks from here right away.
    if (disposed() || _bTagCtrlDraged || !VP || !VP->isPrepared()) {
        return;
    }
    SeekTo(v);
}

void UIPopupPlayVideo::OnCtrlDrag(eng::PointerEventData& e) {
    (void)e;
    _bTagCtrlDraged = true;
    if (VP && VP->isPlaying()) {
        VP->Pause();
    }
}

void UIPopupPlayVideo::OnCtrlPointerUp(eng::PointerEventData& e) {
    (void)e;
    if (_bTagCtrlDraged) {
        const float v = SliCtrl ? SliCtrl->value() : 0;
        if (SliProcess) {
            SliProcess->SetValue(v);
        }
        _bTagCtrlDraged = false;
        SeekTo(v);
        // Comes after SeekTo, which may start playback; a video that was paused before the drag
        // thus ends up paused.
        if (_bOriIsPaused && VP) {
            VP->Pause();
            _bOriIsPaused = false;
        }
    }
    // Schedules anew the toggle that OnCtrlPointerDown cancelled, also when nothing was dragged.
    DelayChangeCtrl();
}

void UIPopupPlayVideo::OnApplicationPause(bool paused) {
    // Coming back from the pause does not resume the video; the viewer has to start it again.
    if (paused) {
        Pause();
    }
}

}  // namespace wendle
