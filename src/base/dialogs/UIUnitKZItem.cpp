// One counter-strength swatch of a unit.
#include "base/dialogs/UIUnitKZItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Registers a swatch's image and label for layouts and colours the two together from one call.
// Both references may be empty, and the one that is present is still updated.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIUnitKZItem;
    table.Register<T>("UIUnitKZItem", {ComponentRef<T, eng::Image>(
                                           "imgColor", "Image", [](const T& t) { return t.imgColor.get(); },
                                           [](T& t, eng::Image* i) { t.imgColor = i; }),
                                       ComponentRef<T, eng::Text>(
                                           "txtLabel", "Text", [](const T& t) { return t.txtLabel.get(); },
                                           [](T& t, eng::Text* x) { t.txtLabel = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIUnitKZItem::SetColorLabel(const eng::Color& color, const std::string& label) {
    if (imgColor) {
        imgColor->SetColor(color);
    }
    if (txtLabel) {
        eng::Color opaque = color;
        // The sum is not clamped here: an alpha of 0.4 becomes 1.4, so for any alpha from 0 up the
        // label's value is at least 1. Only the copy changes, and the swatch keeps the alpha it
        // was given.
        opaque.a += 1;
        txtLabel->SetColor(opaque);
        txtLabel->SetText(label);
    }
}

}  // namespace wendle
