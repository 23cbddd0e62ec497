// Blinks a UI subtree: fades its canvas group and draws its default-material graphics with a
// colour-blend material while it blinks.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

namespace eng {
class CanvasGroup;
class Graphic;
class SceneObject;
}  // namespace eng

namespace wendle {

/// While enabled the canvas group's alpha falls from 1 to 0.5 during the first `Interval`, stays
/// at 0.5 during the second, then starts over; graphics below that draw with the toolkit's
/// default material draw with one blend material of "UI/ColorBlend" meanwhile (only the alpha
/// blinks when that shader is missing). Disabling puts alpha 1 and the default material back and
/// destroys the blend material at once, so a blinker never leaves a material behind.
class UIBlinker : public eng::Component {
public:
    /// A blinker needs the canvas group on its object.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    float Interval = 0.1f;  ///< seconds of one half of a blink (0 or less: no blinking)

    /// Takes `go`'s blinker (adding one), sets its interval and, when `duration` > 0, replaces any
    /// stop pending for it with one `duration` seconds from now; the stop destroys the blinker at once.
    /// Null for a missing object.
    static UIBlinker* AddBlink(eng::SceneObject* go, float interval, float duration);
    /// Destroys `go`'s blinker at once when it has one.
    static void RemoveBlink(eng::SceneObject* go);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StopBlink();  // the scheduled stop
    void Apply();

    float ratio_ = 1;                               ///< blink ratio, 0..2
    eng::Ref<eng::CanvasGroup> canvasGroup_;        ///< the group faded
    eng::MaterialPtr material_;                     ///< the blend material while enabled, or null
    std::vector<eng::Ref<eng::Graphic>> graphics_;  ///< every graphic found at enabling
};

}  // namespace wendle
