// The character shadow's tint and layout fields.
#include "ui/common/render/CharacterShadow2D.h"

#include "engine/ui/UiFields.h"
#include "ui/common/render/Light2D.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using T = CharacterShadow2D;
    table.Register<T>("CharacterShadow2D", {eng::fields::ComponentRef<T, eng::SpriteRenderer>(
                                               "Sprite", "SpriteRenderer", [](const T& t) { return t.Sprite.get(); },
                                               [](T& t, eng::SpriteRenderer* r) { t.Sprite = r; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// A light that is not directional returns early, so the sprite keeps the tint it had before.
void CharacterShadow2D::UpdateShadow(Light2D& light) {
    if (!light.IsDirectional()) {
        return;
    }
    // The sprite is optional, and without one the call does nothing. Otherwise its whole colour is
    // replaced, alpha included, so a tint set elsewhere lasts only until the next directional
    // update.
    if (eng::SpriteRenderer* r = Sprite.get()) {
        r->color = light.ShadowColor;
    }
}

}  // namespace wendle
