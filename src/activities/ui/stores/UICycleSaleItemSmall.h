// One reward cell of a cycle-sale pack: its count, icon and quality background.
#pragma once

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// A component of the reward-cell template; its references are set in the template.
class UICycleSaleItemSmall : public eng::Component {
public:
    static constexpr int32_t kIconSize = 50;  ///< the icon fits this square, never enlarged

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Image> _imgBackground;
    eng::Ref<eng::Image> _imgIcon;

    /// Shows the reward.
    void SetConfig(const JCItemData& data);
    /// True once the cell type is known to layouts (see `UILimitPurchaseItem::Shipped`).
    static bool Shipped();

private:
    JCItemData _reward;
};

}  // namespace wendle
