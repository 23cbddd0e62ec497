// One row view of the backpack grid: five boxes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/dialogs/backpack/UIBackpackRowItemData.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

class UIBackpackBoxItem;

/// Registered as "UIBackpackRowItem"; its boxes are set in the layout, in order.
class UIBackpackRowItem : public eng::Component {
public:
    // ---- layout fields ----
    /// The row's boxes, in order; the layout names them "_contentItem0" to "_contentItem4".
    std::array<eng::Ref<UIBackpackBoxItem>, UIBackpackRowData::kBoxes> _contentItems;

    /// Box i shows entry i, or the empty entry when the list is shorter.
    void Show(const BackpackEntries& showData);
    /// Box 0 acts as clicked when the row has an entry.
    void SelectFirstItem();
    /// Every box marks (and re-chooses) itself when it shows `id`.
    void SelectItem(int64_t id);

    [[nodiscard]] const BackpackEntries& ShowData() const { return _showData; }

private:
    BackpackEntries _showData;  ///< the row's entries
};

}  // namespace wendle
