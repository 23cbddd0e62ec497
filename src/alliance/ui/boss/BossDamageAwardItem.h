// One damage tier of the alliance boss: its lowest damage, whether the own damage is in it, and its rewards.
#pragma once

#include <cstdint>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCRankRewardData;

/// Its widgets are set in the layout; the reward cells are copies of `_awardItem` under `_awardList`, each carrying a
/// `UIBPAwardItem`.
class BossDamageAwardItem : public eng::Component {
public:
    static constexpr const char* kBelowKey = "activity_20009_13";  ///< the damage has not reached the tier
    static constexpr const char* kInKey = "activity_20009_14";     ///< the damage lies in the tier

    /// The tier's lowest damage, the status of `damage` against it (red below it, green within it, empty above it)
    /// and its rewards. A tier with fewer than two numbers reads the missing ones as 0 (logged).
    void RefreshInfo(const JCRankRewardData& tier, int64_t damage);
    /// Destroys the reward cells this row made, then one unclaimed cell per reward.
    void UpdateList(const std::vector<JCItemData>& rewards);
    void ClearItem();
    /// Destroys the reward cells the layout placed under the container (the template stays).
    void ClearDisplayItem();
    [[nodiscard]] eng::SceneObject* GetNewItem();
    void InitItemInfo(eng::SceneObject* row, const JCItemData& reward);

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDamage;
    eng::Ref<eng::Text> _txtStatus;
    eng::Ref<eng::SceneObject> _awardItem;
    eng::Ref<eng::SceneObject> _awardList;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
