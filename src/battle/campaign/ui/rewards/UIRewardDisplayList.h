// The rows of a reward list: one per reward band of a group.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/campaign/ui/rewards/UIRewardDisplayItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "ui/shared/RewardRowList.h"

namespace wendle {

/// Its references are set in the layout; the rows are copies of `_template`, each carrying a `UIRewardDisplayItem`.
class UIRewardDisplayList : public RewardRowList<UIRewardDisplayItem> {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void UpdateList(std::span<const JCRankRewardData> rows, int64_t score);

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _template;
    eng::Ref<eng::SceneObject> _goContent;

protected:
    [[nodiscard]] LayoutSlots Slots() const override { return {_template.get(), _goContent.get()}; }
};

}  // namespace wendle
