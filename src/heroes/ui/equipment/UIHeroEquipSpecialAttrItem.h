// One attribute line of exclusive equipment: the label, the current value and, when it changes, the next.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class HeroSpecialEquipAttrData;

/// Registered as "UIHeroEquipSpecialAttrItem"; its references are set in the layout.
class UIHeroEquipSpecialAttrItem final : public eng::Component {
public:
    /// Registers the layout type (once).
    static void RegisterClass();

    /// Hides the line for no data or an attribute without effect; before activation (level 0) it shows the value
    /// activation gives.
    void SetShowData(const std::shared_ptr<HeroSpecialEquipAttrData>& data);

    eng::Ref<eng::Text> txtAttrLabel;
    eng::Ref<eng::Text> txtAttrValue;
    eng::Ref<eng::Text> txtAttrAdd;
};

}  // namespace wendle
