// The read-only skill piece of the hero book and fragment screens.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;

/// Registered as "UIHeroPieceSkill".
class UIHeroPieceSkill : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Text> txtLv;
    eng::Ref<eng::Text> txtDes;

    /// Registers the layout type (once).
    static void RegisterClass();
    /// The hero's skill; nothing for no hero.
    void SetShowData(const std::shared_ptr<HeroData>& hero);
};

}  // namespace wendle
