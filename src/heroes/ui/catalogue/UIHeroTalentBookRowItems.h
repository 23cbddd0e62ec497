// A row of the talent book: talent cells copied from the book's cell template on demand.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/catalogue/CatalogueRowCells.h"
#include "heroes/ui/catalogue/HeroTalentBookRowData.h"
#include "heroes/ui/catalogue/UIHeroTalentBookItem.h"

namespace eng {
class SceneObject;
}

namespace wendle {

/// Registered as "UIHeroTalentBookRowItems". Its cells are made once and reused for every row it shows.
class UIHeroTalentBookRowItems : public eng::Component {
public:
    static constexpr size_t kRowSize = 5;  ///< the widest row the cells are spread for in a layout without a group

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> goContainer;  ///< the parent of the cells

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows the row's talents, one cell each, and hides the cells beyond; nothing more for the row shown already.
    void SetShowData(const std::shared_ptr<HeroTalentBookRowData>& row, UIHeroTalentBookItem* cellTemplate);

    [[nodiscard]] const std::vector<eng::Ref<UIHeroTalentBookItem>>& Cells() const { return cells_.Cells(); }

private:
    CatalogueRowCells<UIHeroTalentBookItem> cells_{kRowSize};
};

}  // namespace wendle
