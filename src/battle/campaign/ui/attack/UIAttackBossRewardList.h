// The boss reward table: one row per tier of the boss's reward group.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCRankRewardData;

/// Its references are set in the layout; the rows are copies of `_itemPrefab` under `_goContent`, each carrying a
/// `UIAttackBossRewardListItem`.
class UIAttackBossRewardList : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// One row per tier, in order, after destroying the rows made before; a tier that gets no row is logged.
    void UpdateList(const std::vector<JCRankRewardData>& rows);
    void ClearItem();
    /// Destroys at once the placeholder rows the layout holds under the container (the template stays).
    void ClearDisplayItem();
    [[nodiscard]] eng::SceneObject* GetNewItem();
    void InitItemInfo(eng::SceneObject* row, const JCRankRewardData& info);

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _itemPrefab;
    eng::Ref<eng::SceneObject> _goContent;

protected:
    void Awake() override;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
