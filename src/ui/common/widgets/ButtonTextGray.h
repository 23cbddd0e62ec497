// Greys a button's label (and its shadow or outline and an image) while the button is not interactable.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Shadow;
class Text;
}  // namespace eng

namespace wendle {

/// Follows its button's interactable state each frame and repaints the label of its own
/// object: its own colours while interactable, the disabled colours otherwise.
class ButtonTextGray : public eng::Component {
public:
    eng::Ref<eng::Button> Btn;                      ///< the button (set in the layout; else own, else the parent's)
    eng::Color DisableCol{0.75f, 0.75f, 0.75f, 1};  ///< text colour while not interactable
    eng::Color OutDisCol{0.5f, 0.5f, 0.5f, 1};      ///< shadow or outline colour while not interactable
    eng::Ref<eng::Image> Img;                       ///< recoloured with the state (set in the layout)

    /// Repaints from the current state (sic).
    void Refrsh() { refrsh(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void refrsh();

    bool _enable = false;        ///< the last seen interactable state; false until a button is known
    eng::Ref<eng::Text> _txt;    ///< the own text
    eng::Ref<eng::Shadow> _out;  ///< the own shadow or outline
    eng::Color _txtCol;          ///< the text's colour at creation
    eng::Color _effectCol;       ///< the effect's colour at creation
};

}  // namespace wendle
