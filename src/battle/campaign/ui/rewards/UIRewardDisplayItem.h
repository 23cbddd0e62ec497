// One row of a reward list: its threshold and the icons of its rewards.
#pragma once

#include <cstdint>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout; the icons are copies of `_awardItem`, each carrying a `UIBPAwardItem`.
class UIRewardDisplayItem : public eng::Component {
public:
    /// The reward group whose thresholds are percentages.
    static constexpr int32_t kPercentGroup = 5017;

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Shows the row's threshold ("{0}%" for the percentage group) and its rewards; `score` is not used by a row.
    void RefreshInfo(const JCRankRewardData& row, int64_t score);
    void UpdateList(const std::vector<JCItemData>& rewards);
    /// Destroys the icons this row made.
    void ClearItem();
    /// Destroys every icon under the container but the template.
    void ClearDisplayItem();
    [[nodiscard]] eng::SceneObject* GetNewItem();

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _minValue;
    eng::Ref<eng::SceneObject> _awardItem;
    eng::Ref<eng::SceneObject> _awardList;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
