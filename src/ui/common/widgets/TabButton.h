// One tab of a tab bar: switches objects, a sprite and text and graphic colours between a
// selected and an unselected look.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Graphic;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// A tab (its object carries a button). Used in a `TabButtonGroup` or alone, by dialogs that
/// set `Active` themselves. Every part of the look is optional.
class TabButton : public eng::Component {
public:
    /// A graphic with its colour in the two looks.
    struct GraphicColorItem {
        eng::Ref<eng::Graphic> Graphic;               ///< the graphic coloured
        eng::Color ColActive{1, 1, 1, 1};             ///< while selected
        eng::Color ColDeactive{0.5f, 0.5f, 0.5f, 1};  ///< while not selected
    };

    // ---- layout fields ----
    std::vector<eng::Ref<eng::SceneObject>> ActiveNodes;      ///< shown only while selected
    std::vector<eng::Ref<eng::SceneObject>> DeactiveNodes;    ///< shown only while not selected
    eng::Ref<eng::Image> Img;                                 ///< the tab's image, optional
    bool TagNative = false;                                   ///< the image takes its sprite's native size
    eng::SpritePtr ActiveSprite;                              ///< the image's sprite while selected
    eng::SpritePtr DeactiveSprite;                            ///< while not selected
    eng::Ref<eng::Text> Txt;                                  ///< the label, optional
    std::vector<eng::Ref<eng::Text>> Txts;                    ///< further texts coloured alike
    eng::Color ActiveTxtColor{1, 1, 1, 1};                    ///< text colour while selected
    eng::Color DeactiveTxtColor{0.5f, 0.5f, 0.5f, 1};         ///< while not selected
    eng::Color ActiveTxtOutlineColor{1, 1, 1, 1};             ///< text effect colour while selected
    eng::Color DeactiveTxtOutlineColor{0.5f, 0.5f, 0.5f, 1};  ///< while not selected
    std::vector<GraphicColorItem> Gcs;                        ///< graphics coloured by state

    /// The selected state.
    [[nodiscard]] bool Active() const { return _active; }
    /// Stores a changed state and applies its look; an equal value does nothing.
    void SetActive(bool value);
    /// Applies the look of the current state.
    void Refresh();

protected:
    void Awake() override;
    /// A copy takes the layout fields, references into the copied tree pointed at their copies.
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    bool _active = false;  ///< selected
};

}  // namespace wendle
