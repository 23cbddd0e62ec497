// A reward icon of the online gift family: its picture, its count and its description on a tap.
#pragma once

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Its widgets are set in the layout; each is optional.
class UIBombRewardIcon : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;     ///< the picture
    eng::Ref<eng::Text> _txtCount;     ///< "X" and the number
    eng::Ref<eng::Button> _btnReward;  ///< the tap

    /// Keeps the reward and draws it.
    void SetReward(const JCItemData& reward);
    void InitUI();
    /// The item's description pop-up at the button, or the reward's name and description.
    void OnClickReward();

    [[nodiscard]] const JCItemData& Reward() const { return _reward; }

protected:
    void Awake() override;

private:
    JCItemData _reward;  ///< `_reward`
};

}  // namespace wendle
