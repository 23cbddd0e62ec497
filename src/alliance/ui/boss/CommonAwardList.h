// A plain reward list: one reward cell per item.
#pragma once

#include <vector>

#include "alliance/ui/boss/UIAllianceBossRankListItem.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/shared/RewardRowList.h"

namespace wendle {

/// Its references are set in the layout; the cells are copies of `_goItemPrefab`, each carrying a `UIBPAwardItem`.
/// The layouts of this list hold ranking rows as their placeholders, not reward cells.
class CommonAwardList : public RewardRowList<UIAllianceBossRankListItem> {
public:
    /// Destroys the cells made before, then one cell per reward (the cell's state is left as it is).
    void UpdateList(const std::vector<JCItemData>& rewards);
    void InitItemInfo(eng::SceneObject* row, const JCItemData& reward);

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goItemPrefab;
    eng::Ref<eng::SceneObject> _goContent;

protected:
    [[nodiscard]] LayoutSlots Slots() const override { return {_goItemPrefab.get(), _goContent.get()}; }
};

}  // namespace wendle
