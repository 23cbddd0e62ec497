// The group header of the hero roster: one art object per group.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class HeroAltarRowData;

/// Registered as "UIHeroClassifyItem".
class UIHeroClassifyItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goHero;   ///< the heroes' art
    eng::Ref<eng::SceneObject> _goPiece;  ///< the fragments' art
    eng::Ref<eng::SceneObject> _goPower;  ///< the materials' art

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows the art of the line's group and hides the other two; nothing for a null line.
    void SetShowData(const HeroAltarRowData* line);
};

}  // namespace wendle
