// The feature-guide overlay: it points at one widget or building per step and holds other dialogs back meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class GuideSysPathData;
class UIGuideFunctionUnlockCom;
class UIGuidePlotCom;
class UIGuideTipCom;
class UILink;

/// The full-screen overlay of one triggered feature guide. Each path step waits for the dialog that holds its
/// target, then lays a highlight over the target widget (or over a building of the home-base map, or plays a short
/// plot); the player's tap on the highlight reaches the widget underneath and moves to the next step. While it shows
/// only the dialogs of `GuideNeedUI` (and the loading screen) may open.
class UIGuide : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/GuideSys/UIGuide";  ///< layout

    /// Where a screen point lands in the plane of the highlight's container, in world space. The default reads the
    /// screen point as the point itself: a canvas drawn straight onto the screen has its world in screen pixels.
    using ScreenToPlane = std::function<eng::Vector3(const eng::RectTransform& plane, eng::Vector3 screenPoint)>;

    UIGuide();
    using CGameUI::Dispose;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Replaces the conversion of screen points into the highlight's plane (null: back to the default). Global
    /// state: a reset brings back the default.
    static void SetScreenToPlane(ScreenToPlane convert);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    // ---- fields, in the design's order ----

    std::vector<std::string> GuideNeedUI;  ///< the dialogs that may open while the overlay shows

    // ---- what tests and the hall's queue read ----

    [[nodiscard]] int32_t FuncID() const { return _funcID; }
    [[nodiscard]] int32_t TriggerGuideID() const { return _triggerGuideID; }
    [[nodiscard]] int32_t GuideID() const { return _guideID; }
    [[nodiscard]] float SkipTime() const { return _skipTime; }
    [[nodiscard]] CGameUI* TargetUI() const { return targetUI.get(); }
    [[nodiscard]] const GuideSysPathData* CurPathData() const { return _curPathData; }
    [[nodiscard]] eng::SceneObject* GuideObj() const { return _guideObj.get(); }
    [[nodiscard]] eng::SceneObject* GoArrow() const { return _goArrow.get(); }
    [[nodiscard]] eng::SceneObject* GoArrowAnim() const { return _goArrowAnim.get(); }
    [[nodiscard]] eng::SceneObject* GoSkip() const { return _goSkip.get(); }
    [[nodiscard]] UIGuideTipCom* TipCom() const { return _tipCom.get(); }
    [[nodiscard]] UIGuidePlotCom* PlotCom() const { return _plotCom.get(); }
    /// The unlock notice, `_unlockComCom` (sic).
    [[nodiscard]] UIGuideFunctionUnlockCom* UnlockCom() const { return _unlockComCom.get(); }

    /// The tap on the highlight, before the widget underneath gets it.
    void OnClickGuide();
    /// Ends the guide.
    void OnSkip();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIGuide>>& Bindings();
    [[nodiscard]] eng::Routine ShowInfo();
    void TipCallback();
    [[nodiscard]] eng::Routine InitAnim();
    void RunMove(eng::SceneObject& target);
    void StartShowGuide();
    [[nodiscard]] eng::Routine ShowGuide();
    /// Lets the dialog of step `pathID` open while the overlay shows (sic).
    void InitNeedUInfo(int32_t pathID);
    [[nodiscard]] eng::Routine InitTargetUI(const GuideSysPathData& step);
    [[nodiscard]] eng::Routine ShowClick(const GuideSysPathData& step);
    [[nodiscard]] eng::Routine MoveCamera(int32_t buildingType);
    void PlotCallback();
    void SetPos(eng::Vector3 position, eng::Vector2 size, const GuideSysPathData& step);
    [[nodiscard]] eng::Routine SkipClock();
    void Finish();
    void StopStep();
    /// What hiding the overlay undoes; once per showing.
    void Disable();

    eng::Ref<UIGuideFunctionUnlockCom> _unlockComCom;  ///< the unlock notice (sic)
    eng::Ref<UIGuideTipCom> _tipCom;
    eng::Ref<UIGuidePlotCom> _plotCom;
    eng::Ref<eng::SceneObject> _guideObj;
    eng::Ref<eng::SceneObject> _goArrow;
    eng::Ref<eng::SceneObject> _goArrowAnim;
    eng::Ref<eng::SceneObject> _goRect;
    eng::Ref<eng::SceneObject> _maskObj;
    eng::Ref<eng::SceneObject> _goSkip;
    eng::Ref<eng::SceneObject> _traAnimRoot;
    int32_t _funcID = -1;
    int32_t _triggerGuideID = -1;
    int32_t _guideID = -1;
    float _blockWaitTime = 30;
    float _blockTime = 0;
    float _skipWaitTime = 10;
    float _skipTime = 0;
    eng::Ref<CGameUI> targetUI;
    eng::RoutineHandle stepRoutine_;                   // the running `ShowGuide`, on the scheduler
    const GuideSysPathData* firstGuideData = nullptr;  // the step table outlives the overlay
    /// The map building a building step points at: what a tap on the highlight clicks.
    struct GuideBuilding {
        int64_t id = 0;                ///< the building's id
        eng::Vector2 ClickRectCenter;  ///< the centre of its click rectangle, world x and y
    };
    std::optional<GuideBuilding> _guideBuilding;
    const GuideSysPathData* _curPathData = nullptr;
    bool timedOut_ = false;  // the last wait for a target gave up
    bool closed_ = false;    // closed for good: nothing more starts
    bool shown_ = false;     // enabled and not yet disabled
};

}  // namespace wendle
