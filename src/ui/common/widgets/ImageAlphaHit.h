// Lets touches pass through the transparent pixels of an image.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace wendle {

/// Sets the alpha hit-test threshold of an image at creation: touches on pixels whose alpha is
/// below `ThresholdValue` go to whatever lies behind.
class ImageAlphaHit : public eng::Component {
public:
    eng::Ref<eng::Image> Img;     ///< the image; absent: the own object's
    float ThresholdValue = 0.1f;  ///< least alpha that takes a touch

protected:
    void Awake() override;
};

}  // namespace wendle
