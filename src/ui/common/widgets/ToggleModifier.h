// Mirrors a toggle's on/off state on sprites, colours and objects.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Graphic;
class Image;
class Toggle;
}  // namespace eng

namespace wendle {

/// Follows a toggle from creation to destruction: each change sets the listed sprites,
/// colours and objects to the toggle's state.
class ToggleModifier : public eng::Component {
public:
    /// An image's sprite in the two states.
    struct SpriteChangeInfo {
        eng::Ref<eng::Image> Img;  ///< the image
        eng::SpritePtr On;         ///< while on
        eng::SpritePtr Off;        ///< while off
    };
    /// A graphic's colour in the two states.
    struct ColorChangeInfo {
        eng::Ref<eng::Graphic> Graphic;  ///< the graphic
        eng::Color On{1, 1, 1, 1};       ///< while on
        eng::Color Off{0, 0, 0, 0};      ///< while off
    };

    // ---- layout fields ----
    eng::Ref<eng::Toggle> Toggle;                      ///< followed; the one on this object when unset
    std::vector<SpriteChangeInfo> Sprites;             ///< sprites switched
    std::vector<ColorChangeInfo> Colors;               ///< colours switched
    std::vector<eng::Ref<eng::SceneObject>> OnNodes;   ///< shown only while on
    std::vector<eng::Ref<eng::SceneObject>> OffNodes;  ///< shown only while off

    /// Applies the toggle's current state.
    void Refresh();

protected:
    void Awake() override;
    /// A copy takes the layout fields, references into the copied tree pointed at their copies.
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool on);

    eng::Ref<eng::Toggle> hooked_;  ///< the toggle whose event calls us
};

}  // namespace wendle
