// The spinning image.
#include "ui/framework/widgets/ImageRotate.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Turns the image on the same object a little further each frame. Awake finds the image, OnEnable
// puts it back to no rotation and Update adds the step.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<ImageRotate>("ImageRotate",
                                {Number<ImageRotate>(
                                    "rotateSpeed", [](const ImageRotate& r) { return r.rotateSpeed; },
                                    [](ImageRotate& r, double v) { r.rotateSpeed = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ImageRotate::Awake() { imageToRotate = GetComponent<eng::Image>(); }

void ImageRotate::OnEnable() {
    if (eng::Image* img = imageToRotate.get()) {
        img->transform().SetLocalRotation(eng::Quaternion{});
    }
}

void ImageRotate::Update() {
    eng::Image* img = imageToRotate.get();
    // An object without an image, or one whose image is disabled, keeps its present rotation.
    if (!img || !img->enabled()) {
        return;
    }
    const auto dt = static_cast<float>(eng::Engine::Current()->GetClock().DeltaTime());
    eng::Transform& t = img->transform();
    // Scaling by the frame time makes the speed independent of the frame rate: at -120 a frame of
    // 0.05 seconds adds -6 degrees.
    t.SetLocalRotation(t.LocalRotation() * eng::Quaternion::AngleAxis(rotateSpeed * dt, {0, 0, 1}));
}

}  // namespace wendle
