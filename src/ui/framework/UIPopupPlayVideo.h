// The full-screen video dialog: plays one video over the whole screen with a control bar or a
// skip button, and tells its opener how the showing ended.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Sprite.h"
#include "ui/common/media/VideoPlayData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class RawImage;
class RectTransform;
class SceneObject;
class Slider;
class Text;
class VideoPlayer;
struct PointerEventData;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class VideoSlider;

/// A free dialog opened through the static `PlayVideo`. The request waits in a process-wide
/// record that every `PlayVideo` overwrites and nothing clears, so each enabling of the dialog
/// starts the last requested video. The scheduled preparation check and control toggle belong
/// to one showing: disabling cancels both.
class UIPopupPlayVideo final : public CGameUI {
public:
    /// The layout; the art keeps it in the video folder of the UI prefabs.
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Video/UIPopupPlayVideo";
    using Callback = std::function<void()>;

    /// Plays `url` full screen; an empty one calls `errorCallback` (when given) and opens nothing.
    static void PlayVideo(const std::string& url, bool onlySkip, Callback finishCallback = {},
                          Callback errorCallback = {}, bool isSkipTips = false, bool isShowCtrl = true,
                          Callback startCallback = {}, Callback videoCompleteCallback = {}, bool closePlayBgm = true);
    /// `PlayVideo(url, false)`, after the user agreed when the device is on mobile data and
    /// `b4GConfim` is set (sic); an empty `url` does nothing.
    static void PlayVideo2(const std::string& url, bool b4GConfim = true);
    /// The pending request, or null before the first `PlayVideo`.
    [[nodiscard]] static const VideoPlayData* _playData();
    /// Makes this dialog the inline players' full-screen view for as long as the handle lives.
    [[nodiscard]] static eng::Subscription InstallFullScreenHook();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- settings ----
    float DoubleClickInterval = 0.1f;  ///< seconds of real time within which a second tap is a double tap
    float VideoPrepareInterval = 10;   ///< seconds the preparation may take before the dialog gives up

    // ---- widgets, found on creation ----
    eng::VideoPlayer* VP = nullptr;             ///< plays the video
    eng::Button* BtnPlay = nullptr;             ///< play and pause
    eng::Slider* SliProcess = nullptr;          ///< progress, 0 to 1
    VideoSlider* SliCtrl = nullptr;             ///< seeking input
    eng::Text* TxtTime = nullptr;               ///< the time display
    eng::RectTransform* TraCtrl = nullptr;      ///< the control bar
    eng::RawImage* RawImg = nullptr;            ///< shows the render texture
    eng::SceneObject* goMiddlePlay = nullptr;   ///< the large play sign, shown while paused
    eng::RectTransform* PosCtrlShow = nullptr;  ///< the control bar shown
    eng::RectTransform* PosCtrlHide = nullptr;  ///< the control bar hidden
    eng::RectTransform* TraSkip = nullptr;      ///< the skip button
    eng::RectTransform* PosSkipShow = nullptr;  ///< the skip button shown
    eng::RectTransform* PosSkipHide = nullptr;  ///< the skip button hidden
    eng::SpritePtr SprPlay;                     ///< the layout's first sprite: the play sign
    eng::SpritePtr SprPause;                    ///< the layout's second sprite: the pause sign

    /// Plays (see `OnClickPlay`'s single tap for a paused video): prepares when not prepared,
    /// rewinds an ended video first.
    void Play();
    void Pause();
    void Stop();
    /// Double taps pause and resume; nothing in the game sets it.
    [[nodiscard]] bool CanDoublePause() const { return _canDoublePause; }
    /// Writing false also hides the large play sign.
    void SetCanDoublePause(bool value);
    void ShowMiddlePlay(bool bShow);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Starts one showing of `url`.
    void StartPlay(const std::string& url, bool onlySkip, Callback startCallback, Callback finishCallback,
                   Callback errorCallback, bool isSkipTips = false, bool isShowCtrl = true,
                   Callback onVideoCompleteCallBack = {}, bool closePlayBgm = true);

    // ---- reports of the player, scheduled steps and input ----
    void OnPrepareCompleted(eng::VideoPlayer* source);
    void CheckVideoPrepare();
    void OnLoopPointReached(eng::VideoPlayer* source);
    void OnErrorReceived(eng::VideoPlayer* source, const std::string& message);
    void OnStarted(eng::VideoPlayer* source);
    void OnFrameDropped(eng::VideoPlayer* source);
    void OnClockResyncOccurred(eng::VideoPlayer* source, double seconds);
    void OnSeekCompleted(eng::VideoPlayer* source);
    void OnFrameReady(eng::VideoPlayer* source, int64_t frameIdx);
    void CheckLowBattery();
    void RefreshCtrlAndMiddlePlay();
    /// Flips the controls and, once shown, hides them again after 3.5 s.
    void ChangeCtrl();
    void DelayChangeCtrl(float delay = 3.5f);
    void ShowCtrl(bool bShow);
    void OnClickPlay();
    void ClickSingle();
    void ClickDouble();
    void OnClickPlayPause();
    void OnClickStop();
    void OnSliCtrlValueChg(float v);
    void OnCtrlPointerDown(eng::PointerEventData& e);
    void OnCtrlPointerUp(eng::PointerEventData& e);
    void OnCtrlDrag(eng::PointerEventData& e);

    /// "{0:D2}:{1:D2}" of the whole minutes and seconds of `seconds`; minutes are unbounded.
    [[nodiscard]] static std::string TimeText(double seconds);

    // ---- what tests look at ----
    [[nodiscard]] const eng::RenderTexturePtr& RenderTex() const { return _renderTex; }
    [[nodiscard]] bool CtrlShown() const { return _bCtrlShow; }
    [[nodiscard]] double Duration() const { return _duration; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupPlayVideo>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void CallFinishAndClose();
    void CloseUnlessAskedAgain(uint64_t before);
    void Subscribe(bool on);
    void ReleaseRenderTex();
    void SeekTo(float v);

    bool _canDoublePause = false;
    bool _isShowCtrl = false;
    bool _closePlayBgm = true;
    bool _playEnd = false;
    double _duration = 0;
    bool _bOnlySkip = false;
    Callback _finishCallback;
    Callback _errorCallback;
    Callback _startCallback;
    Callback _videoCompleteCallBack;
    bool _bIsSkipTips = false;
    eng::RenderTexturePtr _renderTex;
    bool _bOriIsPaused = false;
    bool _bTagCtrlDraged = false;  // (sic)
    bool _bCtrlShow = false;
    float _preBatteryValue = 1;
    float _preClickTime = 0;
    bool subscribed_ = false;  // the player's reports reach this dialog
};

}  // namespace wendle
