// One prize of an event draw's ring: its icon and, for a limited prize, the stock left.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;

/// A ring slot of `UICommonDraw`; the page hands it the prizes of its lottery's first pool.
class UICommonDrawItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::Text> _txtLimit;  ///< stock left of a limited prize

    ~UICommonDrawItem() override;

    /// Stores the prize and the lottery group and refreshes.
    void SetConfig(const JCItemData& reward, int32_t actType);
    /// Shows the prize and, when the lottery's one-draw row lists it as limited, its stock left.
    void Refresh();

    [[nodiscard]] const std::optional<JCItemData>& Config() const { return _config; }

    /// Two prizes are the same when kind, id, level and quality agree (the amount is not compared).
    [[nodiscard]] static bool SameReward(const JCItemData& a, const JCItemData& b);

private:
    int32_t actType_ = 0;
    std::optional<JCItemData> _config;
};

}  // namespace wendle
