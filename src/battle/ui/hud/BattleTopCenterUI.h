// The battle HUD's top-centre panel: the phase countdown and the share of the enemy base destroyed.
#pragma once

#include <string>
#include <vector>

#include "battle/world/BattleTypes.h"
#include "engine/core/Life.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Counts the observation down, then the fight, at most one countdown at a time; from the fight on it shows the
/// destruction as a percentage and up to three stars (children 6 to 11 of `starinfo`, two per star).
class BattleTopCenterUI : public eng::Component, public CEventOwner {
public:
    static constexpr size_t kStarChildren = 12;  ///< children `starinfo` must have
    static constexpr size_t kFirstLitStar = 6;   ///< the first lit-star child
    static constexpr int32_t kMaxStars = 3;      ///< stars a battle can earn
    static constexpr float kRedSeconds = 60;     ///< the fight countdown turns red from here down

    // ---- layout fields ----
    eng::Ref<eng::Text> timeDelay;                 ///< fight countdown
    eng::Ref<eng::Text> timeDelay_reconnaissance;  ///< observation countdown
    eng::Ref<eng::Text> desc;                      ///< destruction caption
    eng::Ref<eng::Text> breakPer;                  ///< destruction percentage
    eng::Ref<eng::Text> txtTitle2;                 ///< countdown title
    eng::Ref<eng::SceneObject> starinfo;           ///< star group; children 6 to 11 are the lit stars
    eng::Ref<eng::SceneObject> infos;              ///< destruction group
    eng::Ref<eng::SceneObject> reconnaissance;     ///< observation group

    /// The widget rows of a made layout with this panel at `at`, `starinfo`'s twelve children included (for a
    /// dialog's widget table; an authored layout with fewer fails its check).
    [[nodiscard]] static std::vector<eng::WidgetRow> WidgetRows(const std::string& at);

    /// Prepares the panel for a battle of `mode`.
    void InitView(EBattleGroupType mode);

    [[nodiscard]] EBattleGroupType BattleMode() const { return _battleMode; }
    /// A countdown runs.
    [[nodiscard]] bool CountingDown() const { return counting_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateDestruction();
    void OnPhaseChange(BattlePhase phase);
    void StopTimer();
    eng::Routine ObserveCountdown();
    eng::Routine FightCountdown();

    EBattleGroupType _battleMode = EBattleGroupType::None;  ///< the mode `InitView` was given
    eng::RoutineHandle _curTimer;                           ///< the countdown that runs
    bool counting_ = false;                                 // `_curTimer` has not ended
};

}  // namespace wendle
