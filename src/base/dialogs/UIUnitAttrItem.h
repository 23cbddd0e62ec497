// One attribute bar of the unit information dialog: its line, the current bar and the next level's preview.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UnitData;

/// Filled by the unit information dialog; it subscribes to nothing. The bars are widths of the full bar `imgBg`:
/// `imgTop` the current value, `imgMiddle` the next level's (shown only with the preview and a change).
class UIUnitAttrItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> txtAttr;     ///< the attribute's line
    eng::Ref<eng::Image> imgBg;      ///< the full-width bar
    eng::Ref<eng::Image> imgMiddle;  ///< the next level's bar
    eng::Ref<eng::Image> imgTop;     ///< the current bar
    eng::Ref<eng::Text> txtNextPec;  ///< the next level's gain ("+N")

    /// Fills the bar of attribute `idx` (0 speed, 1 HP, 2 range, 3 healing or damage rate, 4 population; a tower:
    /// 0 damage rate, 1 range, 2 power, others hidden) of `unit`, with the next level's preview when `bShowNext`.
    void SetShowContent(UnitData& unit, int32_t idx, bool bShowNext);

private:
    /// `_RefreshTower`: the tower's three bars.
    void RefreshTower(UnitData& unit, int32_t idx, bool bShowNext);
    /// Sets the line, the current bar and the preview from whole values.
    void ShowWhole(int64_t cur, int64_t next, int64_t max, bool bShowNext);
    /// Sets `imgTop` (or `imgMiddle` when `middle`) to `ratio` of the full width; the height stays.
    void SetBar(bool middle, float ratio);
    /// Shows or hides the preview bar and text.
    void ShowPreview(bool on);
};

}  // namespace wendle
