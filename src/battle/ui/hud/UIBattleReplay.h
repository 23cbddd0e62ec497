// The heads-up display of a battle replay: stars and destruction, the fight clock, the fading tip, the speed steps
// and the way back, and the hero and weapon panels fed from the recorded placements.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/BattleEvents.gen.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Text;
class Tween;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIBattleHeroInfo;
class UIBattleWeaponInfo;
class HeroCardData;

/// Opened without context over a replay's battle.
class UIBattleReplay : public SingleInstanceUI<UIBattleReplay> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleReplay";  ///< layout
    static constexpr size_t kFirstStar = 6;  ///< the star group's children from here on are the star pictures
    static constexpr float kTipDelay = 3;    ///< seconds of fight before the tip fades
    static constexpr float kTipFade = 0.2f;  ///< seconds the tip takes to fade

    UIBattleReplay();
    ~UIBattleReplay() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
    /// Subscribes the building, phase and placement events, resets the display and hides both panels.
    void OnUIEnable() override;
    /// Drops every subscription.
    void OnUIDisable() override;

    /// Hands a hero placement and its cards to the hero panel.
    void DisplayHeroInfo(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& evt,
                         std::vector<std::shared_ptr<HeroCardData>> cardsList);
    /// Hands the attacker's weapons of unit group `t` (1 to 3), best first, to the weapon panel.
    void DisplayWeaponInfo(int32_t t);

    /// `_SpeedValueIndex`: the index of the current speed.
    [[nodiscard]] int32_t SpeedValueIndex() const { return speedValueIndex_; }
    /// `_isDeployed`: per unit group, whether the weapon panel was shown for it.
    [[nodiscard]] const std::array<int32_t, 3>& IsDeployed() const { return _isDeployed; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- widgets, in declaration order ----
    eng::Text* _txtSpeed = nullptr;
    eng::SceneObject* _goStars = nullptr;
    eng::Text* _textBreakPer = nullptr;
    eng::Text* _txtDelay = nullptr;  ///< the fight clock
    eng::Text* _txtTips = nullptr;
    UIBattleHeroInfo* _battleHeroInfo = nullptr;
    UIBattleWeaponInfo* _battleWeaponInfo = nullptr;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBattleReplay>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitView();         ///< `_Init`
    void UpdateBreakPer();   ///< `_UpdateBreakPer`
    void OnTimerStart();     ///< `_OnTimerStart`
    eng::Routine OnTimer();  ///< `OnTimer`: the one-second clock until the phase is over
    void StopTimer();
    void KillTipTween();
    void OnPlaceUnit(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& evt);  ///< `_OnPlaceUnitEventHandler`
    void OnClickBack();                                                        ///< `_OnClickBack`
    void OnClickSpeed();                                                       ///< `_OnClickSpeed`

    eng::RoutineHandle _coroutine;                     ///< the clock routine, when running
    eng::Ref<eng::Tween> tween_;                       ///< `Tween`: the tip's fade
    int32_t speedValueIndex_ = 0;                      ///< `_SpeedValueIndex`
    std::array<int32_t, 3> _speedValueArray{1, 2, 4};  ///< the speed steps
    std::array<int32_t, 3> _isDeployed{};              ///< per unit group 1, 2, 3
};

}  // namespace wendle
