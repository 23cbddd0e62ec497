// One cell of the report inbox's list: a report's icon, title, content, time, reward marker and badge.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class RedDotCom;
class SlgBattleLogData;
class UISLGBattleLog;

/// Shows the report at a manager index as one position of the inbox's list. Its widgets are set in the cell's
/// layout; its clicks go to the inbox that is open, through `TabLogClick`.
class UISLGBattleLogTab : public eng::Component {
public:
    eng::SpritePtr ActiveSprite;    ///< background while selected
    eng::SpritePtr DeactiveSprite;  ///< background while not selected

    /// Sets the inbox every cell reports its clicks to (`TabLogClick`, a static callback in the design). The cells
    /// hold it as a weak handle that the inbox clears when it goes, so a cell of a closed inbox calls nothing.
    static void SetTabLogClick(UISLGBattleLog* owner);
    /// The inbox the cells report to, or null.
    [[nodiscard]] static UISLGBattleLog* TabLogClick();

    /// Replaces the click handlers of the cell's button, when it has one, by `OnClickLog`.
    void InitBase();
    /// Shows the report at manager index `idx` as list position `tabIdx`; nothing more for an index without one.
    void Show(int32_t idx, int32_t tabIdx);
    /// The reward marker: shown with a reward, greyed once it is claimed.
    void SetRewardState();
    /// The badge, while the cell's object is active: 1 for a report to look at, else 0.
    void RefreshRedDot();
    /// The background: `ActiveSprite` when `tabIdx` is the cell's position, else `DeactiveSprite`.
    void SetSelect(int32_t tabIdx);
    /// The shown report's id; −1 without one.
    [[nodiscard]] int64_t LogUuid() const;
    /// Reports the click to the inbox when a report is shown.
    void OnClickLog();

    [[nodiscard]] int32_t TabIdx() const { return _tabIdx; }
    [[nodiscard]] const std::shared_ptr<SlgBattleLogData>& ShowData() const { return _showData; }

    eng::Ref<eng::Image> _imgSelect;     ///< the background that takes one of the two sprites
    eng::Ref<eng::Image> _imgTypeIcon;   ///< report kind icon
    eng::Ref<eng::Text> _txtTitle;       ///< title line
    eng::Ref<eng::Text> _txtContent;     ///< content line
    eng::Ref<eng::Text> _txtTime;        ///< time line
    eng::Ref<GrayGraphics> _grayReward;  ///< reward marker
    eng::Ref<RedDotCom> _redDot;         ///< badge

private:
    int32_t _tabIdx = 0;                          ///< position in the inbox's list
    std::shared_ptr<SlgBattleLogData> _showData;  ///< the report shown, or null
};

}  // namespace wendle
