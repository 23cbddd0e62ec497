// The read-only medal piece of the hero book and fragment screens.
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

/// Registered as "UIHeroPieceMedal". Its hosts show it only for a hero with a medal while medals are unlocked.
class UIHeroPieceMedal : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Text> txtDes;

    /// Registers the layout type (once).
    static void RegisterClass();
    /// The hero's medal; nothing for no hero or no medal.
    void SetShowData(const std::shared_ptr<HeroData>& hero);
};

}  // namespace wendle
