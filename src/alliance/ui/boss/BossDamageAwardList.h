// The alliance boss's damage tiers: one tier row per tier, each told the own damage.
#pragma once

#include <cstdint>
#include <vector>

#include "alliance/ui/boss/UIAllianceBossRankListItem.h"
#include "engine/core/Life.h"
#include "ui/shared/RewardRowList.h"

namespace wendle {

struct JCRankRewardData;

/// Its references are set in the layout; the rows are copies of `_goItemPrefab`, each carrying a
/// `BossDamageAwardItem`. The layouts of this list hold ranking rows as their placeholders, not tier rows.
class BossDamageAwardList : public RewardRowList<UIAllianceBossRankListItem> {
public:
    /// Destroys the rows made before, then one row per tier in order.
    void UpdateList(const std::vector<JCRankRewardData>& tiers, int64_t damage);
    void InitItemInfo(eng::SceneObject* row, const JCRankRewardData& tier, int64_t damage);

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goItemPrefab;
    eng::Ref<eng::SceneObject> _goContent;

protected:
    [[nodiscard]] LayoutSlots Slots() const override { return {_goItemPrefab.get(), _goContent.get()}; }
};

}  // namespace wendle
