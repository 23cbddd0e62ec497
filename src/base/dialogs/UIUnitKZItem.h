// One counter-strength swatch of a unit: a coloured image and its label.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Filled by the unit, super-item and turret information dialogs; it subscribes to nothing.
class UIUnitKZItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgColor;  ///< the swatch
    eng::Ref<eng::Text> txtLabel;   ///< the label

    /// The swatch takes `color`; the label the same colour with 1 added to its alpha (so it is drawn opaque over a
    /// translucent swatch) and the text `label`.
    void SetColorLabel(const eng::Color& color, const std::string& label);
};

}  // namespace wendle
