// The loading screen shown while the campaign screen builds its map: once per player and campaign the opening video,
// then a bar with a moving tank that follows the map items made; it ends the transition and closes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIVideoPlayer;

/// What may be set about the loading screen (global state).
struct UIWarLoadingSettings {
    /// The longest the screen waits for the campaign screen to show; then it ends the transition without it.
    double campaignWaitSeconds = 10;
};
[[nodiscard]] UIWarLoadingSettings& GetUIWarLoadingSettings();

/// Opened by the campaign function's jump before it opens the campaign screen.
class UIWarLoading final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/War/UIWarLoading";  ///< layout
    static constexpr float kBarWidth = 720;                                 ///< the tank's run along the bar

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Plays the campaign's video when this player has not seen it for this campaign; false when it plays none.
    bool ShowVideo();
    /// Ends the video (completed or tapped away) and starts following the map.
    void StopVideo();
    /// Waits for the campaign screen and its map file, then follows the map items made.
    eng::Routine InitMap();

    /// "{player id}_launch_video_": the video's setting key, less the activity id.
    [[nodiscard]] static std::string VideoPrefsKey();
    [[nodiscard]] float Fill() const;
    [[nodiscard]] bool RunLoading() const { return _runLoading; }
    [[nodiscard]] float MoveTime() const { return _moveTime; }

    eng::Ref<eng::Image> _imgProgress;
    eng::Ref<eng::Image> _imgTank;
    eng::Ref<eng::Image> _imgBg;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::SceneObject> _videoContent;
    eng::Ref<UIVideoPlayer> _goVideoPlayer;

protected:
    void Awake() override;
    void Update() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWarLoading>>& Bindings();
    void SetFill(float fill);

    float _moveTime = 1.5f;
    float _curTime = 0;
    bool _runLoading = false;
    bool _fired = false;
    eng::RoutineHandle initMap_;
};

}  // namespace wendle
