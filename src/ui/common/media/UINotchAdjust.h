// Moves or widens a rectangle clear of the display cut-out, for one screen orientation.
#pragma once

#include <cstdint>

#include "engine/app/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}

namespace wendle {

/// Adds the cut-out height (times `Scale`, in root-canvas units) to the rectangle's size,
/// anchored position or inset on the cut-out side: at the top in portrait, at the bottom upside
/// down, on the left in landscape left and on the right in landscape right. It follows every
/// turn of the screen while enabled. Also works while a layout editor shows the layout, where it
/// refreshes at once.
class UINotchAdjust : public eng::Component {
public:
    /// What the cut-out height is added to.
    enum class AdjustMode : int32_t {
        Size = 0,         ///< the size along the cut-out axis
        Pos = 1,          ///< the anchored position
        StretchSize = 2,  ///< the insets of a stretched rectangle from its anchors
    };

    // ---- layout fields ----
    /// The orientation the element is laid out for; auto-rotation switches the component off.
    eng::ScreenOrientation Orientation = eng::ScreenOrientation::AutoRotation;
    AdjustMode Mode = AdjustMode::Size;  ///< what is adjusted
    float OrgVal = 0;                    ///< the layout value without a cut-out
    float Scale = 1;                     ///< multiplier of the cut-out height
    bool DelayRefresh = true;            ///< while the game runs, adjust at the end of the enabling frame
    bool ResetOnDisable = false;         ///< restore the layout value when disabled

    /// Applies the adjustment for the current orientation.
    void Refresh();
    /// Restores the layout value.
    void Revert();
    /// The monitor's listener: refreshes.
    void OnOrientationChange();

    /// The cut-out height to apply at orientation `o`: 0 unless `o` is `Orientation` or, in
    /// `StretchSize`, on the same axis; in root-canvas units when a canvas is above.
    [[nodiscard]] float NotchHeightFor(eng::ScreenOrientation o) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The own transform as a rectangle, or null.
    [[nodiscard]] eng::RectTransform* OwnRect() const;
    eng::Routine RefreshAtEndOfFrame();
};

}  // namespace wendle
