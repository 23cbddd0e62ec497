// Narrows a full-screen panel so that it keeps clear of the screen notch, following the setting.
#pragma once

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}

namespace wendle {

/// Listens to the game settings' notch margin from its start to its destruction, and applies the
/// current margin each time it shows (at the end of that frame with `DelayRefresh`).
class UINotchRootAdjust : public eng::Component {
public:
    // ---- layout fields ----
    bool DelayRefresh = false;  ///< apply at the end of the showing frame
    bool UseAnchos = true;      ///< move the anchors in; else shrink the size offset (sic)
    bool TargetY = true;        ///< kept from the layout, not read

    /// With `UseAnchos` the anchors' x become `value` / screen width and 1 − that, the size
    /// offset (0, 0); else the size offset becomes (−`value`, 0).
    void AdjustNotch(float value);

    [[nodiscard]] eng::RectTransform* RectSelf() const { return Rect_Self.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine AdjustAtEndOfFrame();

    eng::Ref<eng::RectTransform> Rect_Self;  ///< the own rectangle
    eng::Subscription listener_;             ///< the settings' notch notification
};

}  // namespace wendle
