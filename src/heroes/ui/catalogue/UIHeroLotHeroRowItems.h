// A hero row of the recruitment pool information: up to five hero cells copied from the dialog's template on
// demand.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/catalogue/CatalogueRowCells.h"
#include "heroes/ui/catalogue/HeroLotRowData.h"
#include "heroes/ui/catalogue/UIHeroLotHeroItem.h"

namespace eng {
class SceneObject;
}

namespace wendle {

/// Registered as "UIHeroLotHeroRowItems". Its cells are made once and reused for every row it shows.
class UIHeroLotHeroRowItems : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> goContainer;  ///< the parent of the cells

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows the row's heroes, one cell each, and hides the cells beyond; nothing more for the row shown already.
    void SetShowData(const std::shared_ptr<HeroLotRowData>& row, UIHeroLotHeroItem* cellTemplate);

    [[nodiscard]] const std::vector<eng::Ref<UIHeroLotHeroItem>>& Cells() const { return cells_.Cells(); }

private:
    CatalogueRowCells<UIHeroLotHeroItem> cells_{HeroLotRowData::kHeroRowSize};
};

}  // namespace wendle
