// The full attribute block of a hero: name, type, level, five attributes, experience with its bar, and score.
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

/// Registered as "UIHeroAttrCom". Its labels and bar are set in the layout.
class UIHeroAttrCom : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtType;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtDPS;
    eng::Ref<eng::Text> _txtDamage;
    eng::Ref<eng::Text> _txtHealth;
    eng::Ref<eng::Text> _txtRange;
    eng::Ref<eng::Text> _txtSpend;
    eng::Ref<eng::Text> _txtExp;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Image> _sliderExp;  ///< a horizontal fill bar

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Fills the whole block; nothing for no hero.
    void ShowAttr(const std::shared_ptr<HeroData>& hero);
    /// All ten labels empty and the bar at 0.
    void SetEmpty();
};

}  // namespace wendle
