// The alliance boss's damage ranking: one row per member, in the ranking's order.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// Its references are set in the layout; the rows are copies of `_goRankItemPrefab`, each carrying a
/// `UIAllianceBossRankListItem`.
class UIAllianceBossRankList : public eng::Component {
public:
    /// One row per entry in order, after destroying the rows made before; an entry that gets no row is logged.
    void UpdateList(const std::vector<std::shared_ptr<CJsonPlayerBase>>& entries);
    void ClearItem();
    /// Destroys the ranking rows the layout placed under the container (the template stays).
    void ClearDisplayItem();
    [[nodiscard]] eng::SceneObject* GetNewItem();
    void InitItemInfo(eng::SceneObject* row, const CJsonPlayerBase& entry);

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goRankItemPrefab;
    eng::Ref<eng::SceneObject> _goRankListContent;

protected:
    void Awake() override;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
