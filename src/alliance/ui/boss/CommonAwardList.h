// A plain reward list: one reward cell per item.
#pragma once

#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout; the cells are copies of `_goItemPrefab`, each carrying a `UIBPAwardItem`.
class CommonAwardList : public eng::Component {
public:
    /// Destroys the cells made before, then one cell per reward (the cell's state is left as it is).
    void UpdateList(const std::vector<JCItemData>& rewards);
    void ClearItem();
    /// Destroys the placeholder rows of the layout: the nodes under the container carrying a ranking row.
    void ClearDisplayItem();
    [[nodiscard]] eng::SceneObject* GetNewItem();
    void InitItemInfo(eng::SceneObject* row, const JCItemData& reward);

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
