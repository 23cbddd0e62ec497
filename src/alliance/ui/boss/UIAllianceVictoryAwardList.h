// The alliance boss's victory rewards on its card: one reward cell per item.
#pragma once

#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout; the cells are copies of `_awardItem`, each carrying a `UIBPAwardItem`. The
/// layout's placeholder cells stay until the first fill.
class UIAllianceVictoryAwardList : public eng::Component {
public:
    /// Destroys the cells made before and the layout's placeholder cells, then one unclaimed cell per reward.
    void UpdateList(const std::vector<JCItemData>& rewards);
    void ClearItem();
    /// Destroys the reward cells the layout placed under the container (the template stays).
    void ClearDisplayItem();
    [[nodiscard]] eng::SceneObject* GetNewItem();
    void InitItemInfo(eng::SceneObject* row, const JCItemData& reward);

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _awardItem;
    eng::Ref<eng::SceneObject> _awardContent;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
