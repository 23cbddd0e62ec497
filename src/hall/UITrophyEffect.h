// The trophy fly effect's dialog: the trophy that flies to the achievement button and pulses there.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The transparent overlay a trophy flies across to the achievement button. The hall screen
/// closes it when it leaves the home view (`EffectLocked`) and opens it again on the way back
/// (`EffectUnlock`). `ShowEffect` asks for one flight: the trophy waits 2 s, flies 1 s from the
/// layout's centre to the hall's achievement button (to its target widget without a hall screen),
/// pulses six times 0.3 s and hides, 4.8 s after the request.
class UITrophyEffect : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UITrophyEffect";  ///< layout
    static constexpr float kDelaySeconds = 2.0f;    ///< the wait before the flight
    static constexpr float kFlySeconds = 1.0f;      ///< the flight to the button
    static constexpr float kPulseScale = 1.2f;      ///< the pulse's largest scale
    static constexpr float kPulseSeconds = 0.3f;    ///< one way of the pulse
    static constexpr int32_t kPulseLoops = 6;       ///< there and back three times
    static constexpr int32_t kNothing = 0;          ///< `LoadingType`: nothing requested
    static constexpr int32_t kLoading = 1;          ///< `LoadingType`: opened for a play request
    static constexpr int32_t kLoadedAndPlayed = 2;  ///< `LoadingType`: opened and played

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    /// Hides the trophy; no sequence is on screen.
    void OnUIEnable() override;
    /// Ends what is on screen (`_OnTimeClose`), its tweens with it.
    void OnUIDisable() override;

    /// `instance`: the effect dialog made last, or null once it is destroyed.
    [[nodiscard]] static UITrophyEffect* instance();
    /// `LoadingType`: 0 nothing requested, 1 the dialog is being opened for a play request, 2 it
    /// was opened and played; back to 0 when the dialog is destroyed.
    [[nodiscard]] static int32_t LoadingType();
    /// `ShowEffect()`: asks for one flight. A shown effect dialog plays it; a hidden one ignores
    /// it; without one the first request opens it and plays once it exists, later ones until
    /// then are dropped.
    static void ShowEffect();
    /// `EffectLocked()`: closes the effect dialog.
    void EffectLocked();
    /// `EffectUnlock()`: opens the effect dialog through the dialog manager (no context, no wait).
    void EffectUnlock();
    /// `_DoPlay()`: stops the running steps and starts the sequence anew.
    void DoPlay();
    /// `_OnTimeClose()`: no sequence on screen, the trophy hidden.
    void OnTimeClose();
    /// `_Playing`: a sequence is on screen.
    [[nodiscard]] bool Playing() const { return playing_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Image* _imgEffect = nullptr;         ///< the flying trophy
    eng::RectTransform* _goTarget = nullptr;  ///< where it flies without a hall screen

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UITrophyEffect>>& Bindings();
    /// `_DoDelayShow()`: the wait, the flight, the pulse and the close.
    eng::Routine DoDelayShow();
    /// `WaitingInstanceLoad()`: opens the dialog and plays on it once it exists.
    static eng::Routine WaitingInstanceLoad();
    /// Ends a sequence on screen at once: its tweens go, the trophy hides at its starting scale.
    void StopShownSequence();

    bool playing_ = false;              ///< `_Playing`
    eng::Vector3 startScale_{1, 1, 1};  ///< the trophy's scale before its pulse
};

}  // namespace wendle
