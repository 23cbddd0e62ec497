// One possible reward of a creep with its chance: the item, its name and number, the chance, the row highlight.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace wendle {

struct JCItemData;

/// A row of the creep rewards of the march set-up dialog; its widgets are the children "goPropItem" (a
/// `UIPropItem`), "txtAwardDes", "txtP" and "goBg" of its own object.
class UISlgMonsterAwardCell : public eng::Component {
public:
    /// Shows `itemData` with its chance `p` in hundredths of a percent; the highlight per `isSelect`.
    void SetInfo(const JCItemData& itemData, int p, bool isSelect);

    /// The cell's widgets as rows of a layout table, under the cell's node `node` (a dialog's template cell).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& node);
};

}  // namespace wendle
