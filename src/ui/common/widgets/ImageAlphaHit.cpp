// Lets touches pass through the transparent pixels of an image.
#include "ui/common/widgets/ImageAlphaHit.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"

namespace wendle {

namespace {

// Gives an image its alpha hit-test threshold once, at creation, with the image and the value
// registered as layout fields.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<ImageAlphaHit>("ImageAlphaHit",
                                  {ComponentRef<ImageAlphaHit, eng::Image>(
                                       "Img", "Image", [](const ImageAlphaHit& a) { return a.Img.get(); },
                                       [](ImageAlphaHit& a, eng::Image* i) { a.Img = i; }),
                                   Number<ImageAlphaHit>(
                                       "ThresholdValue", [](const ImageAlphaHit& a) { return a.ThresholdValue; },
                                       [](ImageAlphaHit& a, double v) { a.ThresholdValue = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ImageAlphaHit::Awake() {
    // An image set before Awake wins over the object's own.
    if (!Img) {
        Img = GetComponent<eng::Image>();
    }
    // Without an image nothing happens. The value is handed over just this once, so a later change
    // of ThresholdValue does not reach the image by itself.
    if (eng::Image* img = Img.get()) {
        img->SetAlphaHitTestMinimumThreshold(ThresholdValue);
    }
}

}  // namespace wendle
