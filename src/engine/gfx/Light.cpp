// The light's layout fields.
#include "engine/gfx/Light.h"

#include "engine/ui/UiFields.h"

namespace eng {
namespace {

void RegisterTypes(UiTypeTable& table) {
    table.Register<Light>(
        "Light", {fields::Enum<Light>(
                      "type", {"Spot", "Directional", "Point"}, [](const Light& l) { return static_cast<int>(l.type); },
                      [](Light& l, int v) { l.type = static_cast<LightType>(v); }),
                  fields::Colour<Light>(
                      "color", [](const Light& l) { return l.color; }, [](Light& l, Color c) { l.color = c; }),
                  fields::Number<Light>(
                      "intensity", [](const Light& l) { return l.intensity; },
                      [](Light& l, double v) { l.intensity = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// Out of line, so the type's layout registration is linked wherever the type is used.
Light::~Light() = default;

}  // namespace eng
