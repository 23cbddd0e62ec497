// The alliance boss's victory rewards on its card: one reward cell per item.
#pragma once

#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/shared/RewardRowList.h"
#include "ui/shared/UIBPAwardItem.h"

namespace wendle {

/// Its references are set in the layout; the cells are copies of `_awardItem`, each carrying a `UIBPAwardItem`. The
/// layout's placeholder cells stay until the first fill.
class UIAllianceVictoryAwardList : public RewardRowList<UIBPAwardItem> {
public:
    UIAllianceVictoryAwardList() : RewardRowList({.onWake = false}) {}

    /// Destroys the cells made before and the layout's placeholder cells, then one unclaimed cell per reward.
    void UpdateList(const std::vector<JCItemData>& rewards);
    void InitItemInfo(eng::SceneObject* row, const JCItemData& reward);

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _awardItem;
    eng::Ref<eng::SceneObject> _awardContent;

protected:
    [[nodiscard]] LayoutSlots Slots() const override { return {_awardItem.get(), _awardContent.get()}; }
};

}  // namespace wendle
