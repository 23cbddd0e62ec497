// The boss reward table: one row per tier of the boss's reward group.
#pragma once

#include <vector>

#include "battle/campaign/ui/attack/UIAttackBossRewardListItem.h"
#include "engine/core/Life.h"
#include "ui/shared/RewardRowList.h"

namespace wendle {

struct JCRankRewardData;

/// Its references are set in the layout; the rows are copies of `_itemPrefab` under `_goContent`, each carrying a
/// `UIAttackBossRewardListItem`. Our layouts place their sample tiers as active rows of this list's own kind.
class UIAttackBossRewardList : public RewardRowList<UIAttackBossRewardListItem> {
public:
    UIAttackBossRewardList() : RewardRowList({.onWake = true, .activeOnly = true}) {}

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// One row per tier, in order, after destroying the rows made before; a tier that gets no row is logged.
    void UpdateList(const std::vector<JCRankRewardData>& rows);
    void InitItemInfo(eng::SceneObject* row, const JCRankRewardData& info);

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _itemPrefab;
    eng::Ref<eng::SceneObject> _goContent;

protected:
    [[nodiscard]] LayoutSlots Slots() const override { return {_itemPrefab.get(), _goContent.get()}; }
};

}  // namespace wendle
