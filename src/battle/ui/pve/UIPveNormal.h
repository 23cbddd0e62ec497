// The stage-group PvE dialog: every stage of a group two to a row, the selected stage's rewards, the day's count
// against the limit and the battle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/pve/GroupLevelsData.h"
#include "battle/ui/pve/PveLevelsList.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class FunctionData;
class GrayGraphics;
class ScrollViewEx;
class UIPropItem;
template <class Owner>
struct BoundWidget;
struct PVEStageData;

/// Opened through its feature's jump (the group as decimal text); destroyed on close, so each opening reads the
/// variables and the limit again.
class UIPveNormal final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/PVE/UIPveNormal";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    using CGameUI::Dispose;
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void InitValues(FunctionData* funcData);
    void ShowContent();
    void ShowLevelsInfo();
    void OnClickLevels(const std::shared_ptr<GroupLevelsData>& data, int32_t listIndex);
    void OnClickBattle();

    // ---- state, for the tests
    [[nodiscard]] const PveLevelsList<GroupLevelsData>& Levels() const { return levels_; }
    [[nodiscard]] eng::Button* BattleButton() const { return btnBattle_.get(); }
    [[nodiscard]] GrayGraphics* BattleGray() const { return _grayGraphics.get(); }
    /// The day's count (sic).
    [[nodiscard]] eng::Text* CountText() const { return _gotGetTip.get(); }
    [[nodiscard]] eng::Text* Title() const { return _title.get(); }
    [[nodiscard]] int32_t LevelsLimit() const { return _levelsLimit; }
    [[nodiscard]] int32_t LimitType() const { return _limitType; }

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    static const std::vector<BoundWidget<UIPveNormal>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    [[nodiscard]] bool NoBattlesLeft() const { return _levelsLimit - _dayCompleteTimes < 1; }

    eng::Ref<eng::Text> _title;
    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::RectTransform> _temp;         ///< the row template
    eng::Ref<eng::SceneObject> _rewardContent;  ///< the reward container
    eng::Ref<UIPropItem> _rewardTemp;           ///< the reward icon template
    eng::Ref<eng::Text> _gotGetTip;             ///< the day's count against the limit (sic)
    eng::Ref<GrayGraphics> _grayGraphics;       ///< greys the battle button
    int32_t _showgroupID = -1;
    const PVEStageData* _levelStageData = nullptr;  ///< the selected stage, or null
    int32_t _funcID = 0;                            ///< the feature opened for (a `FuncID`)
    int32_t _curLevels = 1;                         ///< the player's current stage
    int32_t _dayCompleteTimes = 0;                  ///< battles done today
    int32_t _levelsLimit = 0;                       ///< battles allowed per day
    int32_t _limitType = -1;                        ///< -1: no limit configured
    eng::Ref<eng::Button> btnBattle_;
    /// The rows, the row pool, the selection, its row (`_curIndex`) and the reward icons.
    PveLevelsList<GroupLevelsData> levels_;
    std::vector<std::shared_ptr<GroupLevelsData>> stages_;  ///< the group's stages as levels, in table order
};

}  // namespace wendle
