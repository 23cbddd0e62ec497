// The self-animating pointer arrow of the guide layouts.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace wendle {

/// An arrow that squashes and bobs by itself, with a light that pulses; the layout sets its images and the
/// direction of the bob.
class UIGuideArrow : public eng::Component {
public:
    eng::Ref<eng::Image> _imgArrow;       ///< the arrow; may be none
    eng::Ref<eng::Image> _imgArrowLight;  ///< its light; may be none
    bool _right = false;                  ///< bobs to the left
    bool VerticalUp = false;              ///< bobs downwards (when not `_right`)
    bool VerticalDown = false;            ///< bobs upwards (when neither of the above)

protected:
    void Awake() override;
};

}  // namespace wendle
