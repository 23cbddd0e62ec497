// One tier of the boss reward table: its rank, its two numbers and its reward cells.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCItemData;
struct JCRankRewardData;

/// Its references are set in the layout; the cells are copies of `_awardItem` under `_awardList`.
class UIAttackBossRewardListItem : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void RefreshInfo(const JCRankRewardData& info);
    /// One cell per reward after destroying the cells made before; a reward that gets no cell is logged.
    void UpdateList(const std::vector<JCItemData>& rewards);
    void ClearItem();

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTip1;
    eng::Ref<eng::Text> _txtTip2;
    eng::Ref<eng::Text> _txtTip3;
    eng::Ref<eng::SceneObject> _awardItem;
    eng::Ref<eng::SceneObject> _awardList;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
