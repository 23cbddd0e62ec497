// Spins an image about its z axis continuously.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace wendle {

/// Each frame, while the image is enabled, turns it by `rotateSpeed` degrees per second; showing
/// it again starts from no rotation.
class ImageRotate : public eng::Component {
public:
    // ---- layout fields ----
    float rotateSpeed = -120;  ///< degrees per second (negative: clockwise)

    [[nodiscard]] eng::Image* ImageToRotate() const { return imageToRotate.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    eng::Ref<eng::Image> imageToRotate;  ///< the image on the same object
};

}  // namespace wendle
