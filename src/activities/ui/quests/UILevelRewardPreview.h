// A small reward widget of the level rewards: the number and the picture of one reward.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCItemData;

/// A component available to layouts; its references are set in the layout.
class UILevelRewardPreview : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<eng::Image> _imgUnit;

    ~UILevelRewardPreview() override;

    /// Shows the reward's number and the picture of its kind and id, not at native size.
    void UpdateUI(const JCItemData& reward);

    /// True once the type is known to layouts.
    static bool Shipped();
};

}  // namespace wendle
