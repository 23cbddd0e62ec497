// The 2D shadow light.
#include "ui/common/render/Light2D.h"

#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Ties a shadow colour to the engine light found in `Awake`, and passes `Dirty` and `SetDirty`
// straight to the transform's changed flag, so clearing it here clears it for its other readers
// too.
void RegisterType(eng::UiTypeTable& table) {
    using T = Light2D;
    table.Register<T>("Light2D", {eng::fields::Colour<T>(
                                     "ShadowColor", [](const T& t) { return t.ShadowColor; },
                                     [](T& t, eng::Color c) { t.ShadowColor = c; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void Light2D::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::Light>(&o); }

void Light2D::Awake() { SceneLight = GetComponent<eng::Light>(); }

bool Light2D::Dirty() const { return transform().HasChanged(); }

void Light2D::SetDirty(bool dirty) { transform().SetHasChanged(dirty); }

bool Light2D::IsDirectional() const {
    // A reference not yet filled by `Awake`, or one to a destroyed light, counts as not
    // directional.
    const eng::Light* l = SceneLight.get();
    return l && l->type == eng::LightType::Directional;
}

}  // namespace wendle
