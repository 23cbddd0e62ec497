// One row of a boss's trait list: the trait's icon and name, and the pop-up of its name and description.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Its widgets are set in the layout. A tap on the icon explains the trait once a trait was given.
class UIAllianceBossAttributeItem : public eng::Component {
public:
    /// One trait of a boss.
    struct BossAttributeInfo {
        std::string icon;  ///< sprite in the skill atlas
        std::string desc;  ///< text key of the description
        std::string name;  ///< text key of the name
    };

    /// The icon from the skill atlas and the text of the trait's name; keeps `info`.
    void RefreshInfo(const BossAttributeInfo& info);
    /// The icon's tap: the item pop-up at the icon with the name's text, a line break and the description's text.
    void OnIconClick();

    [[nodiscard]] const BossAttributeInfo& Info() const { return _info; }
    [[nodiscard]] bool Initialized() const { return _initialized; }

    // ---- layout fields ----
    eng::Ref<eng::Image> _attributeIcon;
    eng::Ref<eng::Text> _txtDesc;  ///< shows the trait's name
    eng::Ref<eng::Button> _attributeIconBtn;

    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Skill/";  ///< the icons' atlas

protected:
    void Awake() override;

private:
    BossAttributeInfo _info;
    bool _initialized = false;
};

}  // namespace wendle
