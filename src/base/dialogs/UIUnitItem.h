// A cell of a unit the building can produce: its icon, counts, stars and type badge, an info button, and the press
// phases it reports (down, click, leaving, and repeat ticks while held).
#pragma once

#include <array>
#include <memory>

#include "base/dialogs/PressableUnitCell.h"
#include "engine/ui/Sprite.h"

namespace wendle {

class UnitData;

/// Filled by the production screens. A press reports `Down_Start`; held, a tick every 0.03 s from 0.2 s adds
/// `Press_Long`; a click or the pointer leaving (or sliding onto the info button) ends it with `Click_End` or
/// `Exit_End`. The callback gets the cell's unit and the flags.
class UIUnitItem : public PressableUnitCell, public eng::IPointerUpHandler {
public:
    static constexpr float kLongRate = 0.03f;  ///< seconds between repeat ticks

    UIUnitItem() : PressableUnitCell(kLongRate) {}

    // ---- layout fields (the icon, count, stars, badge and info button are the base's) ----
    std::array<eng::SpritePtr, 3> sprType;  ///< the badges by unit group - 1

    /// Binds `data` and `callback` and refreshes.
    void SetShowData(std::shared_ptr<UnitData> data, Callback callback);
    /// Whether the cell is greyed out (its unit is not researched).
    [[nodiscard]] bool Gray() const { return gray_; }

    void OnPointerUp(eng::PointerEventData& e) override;

protected:
    /// The information dialog, outside the tutorial fight.
    void OnClickInfo() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    bool gray_ = false;  ///< `_gray`
};

}  // namespace wendle
