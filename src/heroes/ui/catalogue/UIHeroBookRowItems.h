// A hero row of the hero book: up to five hero cells copied from the book's cell template on demand.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/catalogue/CatalogueRowCells.h"
#include "heroes/ui/catalogue/HeroBookRowData.h"
#include "heroes/ui/catalogue/UIHeroBookItem.h"

namespace eng {
class SceneObject;
}

namespace wendle {

/// Registered as "UIHeroBookRowItems". Its cells are made once and reused for every row it shows.
class UIHeroBookRowItems : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> goContainer;  ///< the parent of the cells

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows the row's heroes, one cell each, and hides the cells beyond; nothing more for the row shown already.
    void SetShowData(const std::shared_ptr<HeroBookRowData>& row, UIHeroBookItem* heroItem);

    [[nodiscard]] const std::vector<eng::Ref<UIHeroBookItem>>& Cells() const { return cells_.Cells(); }

private:
    CatalogueRowCells<UIHeroBookItem> cells_{HeroBookRowData::kRowSize};
};

}  // namespace wendle
