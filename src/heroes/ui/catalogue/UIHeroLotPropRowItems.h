// A item row of the recruitment pool information: up to eight item cells copied from the dialog's template on
// demand.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/catalogue/CatalogueRowCells.h"
#include "heroes/ui/catalogue/HeroLotRowData.h"
#include "heroes/ui/catalogue/UIHeroLotPropItem.h"

namespace eng {
class SceneObject;
}

namespace wendle {

/// Registered as "UIHeroLotPropRowItems". Its cells are made once and reused for every row it shows.
class UIHeroLotPropRowItems : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> goContainer;  ///< the parent of the cells

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows the row's items, one cell each, and hides the cells beyond; nothing more for the row shown already.
    void SetShowData(const std::shared_ptr<HeroLotRowData>& row, UIHeroLotPropItem* cellTemplate);

    [[nodiscard]] const std::vector<eng::Ref<UIHeroLotPropItem>>& Cells() const { return cells_.Cells(); }

private:
    CatalogueRowCells<UIHeroLotPropItem> cells_{HeroLotRowData::kPropRowSize};
};

}  // namespace wendle
