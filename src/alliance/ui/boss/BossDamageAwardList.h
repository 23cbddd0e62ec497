// The alliance boss's damage tiers: one tier row per tier, each told the own damage.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCRankRewardData;

/// Its references are set in the layout; the rows are copies of `_goItemPrefab`, each carrying a
/// `BossDamageAwardItem`.
class BossDamageAwardList : public eng::Component {
public:
    /// Destroys the rows made before, then one row per tier in order.
    void UpdateList(const std::vector<JCRankRewardData>& tiers, int64_t damage);
    void ClearItem();
    /// Destroys the placeholder rows of the layout: the nodes under the container carrying a ranking row.
    void ClearDisplayItem();
    [[nodiscard]] eng::SceneObject* GetNewItem();
    void InitItemInfo(eng::SceneObject* row, const JCRankRewardData& tier, int64_t damage);

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goItemPrefab;
    eng::Ref<eng::SceneObject> _goContent;

protected:
    void Awake() override;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
