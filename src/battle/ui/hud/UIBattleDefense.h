// The screen over a base-defence battle: the 3-2-1 start, the fight countdown and the destroyed share.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The screen the battle-run state opens over a PvE defence of the own base in place of the battle control HUD.
/// It plays the start sequence, counts the fighting time down, follows the destroyed share of the base and
/// offers the exit; it changes nothing in the battle but through the exit's events.
class UIBattleDefense : public SingleInstanceUI<UIBattleDefense> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleDefense";  ///< layout
    /// The sprite path of the big digit, followed by 3, 2 or 1.
    static constexpr const char* kNumberSprite = "Assets/ArtResources/Textures/Icons/Common/ccbpng_number_";
    static constexpr int kDefenseMode = 20005;  ///< `BattleGroupPolishDefense`, whose stage picks the arrows
    static constexpr int kArrowBlinks = 25;     ///< back-and-forth blinks of the arrows
    static constexpr float kTitleRise = 50;     ///< world units the title rises as it fades out

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The exit button: finishes the battle at once while fighting, else leaves through the clouds first.
    void OnClickExit();

protected:
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBattleDefense>>& Bindings();
    void InitView();               ///< `_Init`
    void UpdateBreakPer();         ///< `_UpdateBreakPer`
    eng::Routine DoPlay();         ///< `_DoPlay`, the start sequence
    void PlayTitle();              ///< the title's three tweens
    void BlinkArrows();            ///< the stage's arrow group
    static void FireExitToCity();  ///< `CommonOperationEvent{ExitToCity}`

    eng::Ref<eng::Text> txtBreak_;
    eng::Ref<eng::Text> txtDelay_;
    eng::Ref<eng::Text> txtTitle_;
    eng::Ref<eng::Image> imgTime_;
    eng::Ref<eng::Image> imgdefense_;       ///< the defence banner
    eng::Ref<eng::SceneObject> goArriws_;   ///< the even stages' arrows (sic)
    eng::Ref<eng::SceneObject> goArriws2_;  ///< the odd stages' arrows (sic)
    eng::Vector3 titlePos_{};               ///< the title's world position as laid out
    eng::RoutineHandle play_;               ///< the running start sequence
};

}  // namespace wendle
