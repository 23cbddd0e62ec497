// A card row of the hero roster: up to five wide cards copied from the dialog's template on demand.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class HeroAltarRowData;
class UIHeroBagItem2;

/// Registered as "UIHeroRowItems". Its cards are made once and reused for every line it shows.
class UIHeroRowItems : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> goContainer;  ///< the parent of the cards

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows the line's entries, one card each, and hides the cards beyond; nothing for the line shown already, a
    /// null line or a line without entries.
    void SetShowData(const std::shared_ptr<HeroAltarRowData>& line, UIHeroBagItem2* bagItem);

    [[nodiscard]] const std::vector<eng::Ref<UIHeroBagItem2>>& BagItems() const { return _bagItems; }

private:
    eng::Ref<UIHeroBagItem2> _bagItem;                ///< the card template
    std::shared_ptr<HeroAltarRowData> _rowData;       ///< the line shown
    std::vector<eng::Ref<UIHeroBagItem2>> _bagItems;  ///< the cards made so far
};

}  // namespace wendle
