// The fight page of an event dialog: the current stage of the event's battle line, its rewards, the defending army
// and the fight button, optionally limited to a number of stages per event day.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "app/ports/CommonEventPagePorts.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonRewardIcon;
struct CJsonPlayer;

/// The row's `ActivityType` is the battle group of the stage line; its `args` hold, per event day, the stage number
/// at which that day's fighting ends.
class UICommonFight : public EventPage, public CommonFightPage {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::SceneObject> _goUnitContent;  ///< parent of the army icons
    eng::Ref<UICommonRewardIcon> _unit;         ///< army icon template
    eng::Ref<eng::SceneObject> _goSortReward;   ///< parent of the reward icons
    eng::Ref<UICommonRewardIcon> _reward;       ///< reward icon template
    eng::Ref<eng::Button> _btnFight;
    eng::Ref<eng::Text> _txtFight;

    static constexpr const char* kBlackButton = "v2_black_btn_normal";
    static constexpr const char* kYellowButton = "v2_yellow_btn_normal";
    static constexpr const char* kBattleAtlas = "Assets/ArtResources/Textures/Atlas/Battle2/";
    static constexpr const char* kBaseAtlas = "Assets/ArtResources/Textures/Atlas/Base/";

    ~UICommonFight() override;

    /// Stores the limit flag and the row, looks up the current stage and refreshes; a null row only logs.
    void SetConfig(const JCActivityData* config, bool limit) override;
    /// Rewards, the defender's request, the stage text and the button.
    void UpdateUI();
    /// The fight button.
    void OnClickFight();

    /// Whole 24-hour periods from `startTime` to `now`, both as local date-times, truncated toward zero.
    [[nodiscard]] static int64_t EventDay(int64_t startTime, int64_t now);
    /// The day's stages are used up: a day below the length of `args` whose stage number is reached.
    [[nodiscard]] static bool DayUsedUp(const std::vector<int32_t>& args, int64_t day, int32_t reached);

    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& Rewards() const { return _rewardList; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& Army() const { return _unitList; }

protected:
    void Awake() override;
    void OnShow() override;

    /// Takes the current stage of the battle line.
    void LookUpStage();

    // ---- what a fixed configuration of the page changes ----
    /// The battle group of the stage line: here the row's `ActivityType`.
    [[nodiscard]] virtual int32_t Group() const;
    /// The army icon a defending unit of `unitType` counts under: here its model; none without its config.
    [[nodiscard]] virtual std::optional<int32_t> UnitKey(int32_t unitType) const;
    /// The same for a defending hero of `heroType`.
    [[nodiscard]] virtual std::optional<int32_t> HeroKey(int32_t heroType) const;
    /// The fight button by the stage line: `passed` when every stage is passed, `limited` when the day's are used.
    virtual void ShowFightButton(bool passed, bool limited);

private:
    [[nodiscard]] bool LimitReached() const;
    void ClearIcons();
    void OnDefender(int64_t playerId);

    bool _levelLimit = false;
    std::optional<PVEStageData> _pveConfig;
    std::vector<eng::Ref<UICommonRewardIcon>> _rewardList;
    std::vector<eng::Ref<UICommonRewardIcon>> _unitList;
    std::optional<JCActivityData> _config;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the defender's reply
};

}  // namespace wendle
