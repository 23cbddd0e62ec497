// A day cell of the bandit chest's reward dialog: the day, its reward and the received mark.
#pragma once

#include <cstdint>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonReward;

class UIBanditRewardItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDay;           ///< "day N"
    eng::Ref<eng::Image> _imgDoneMask;     ///< the received mark
    eng::Ref<UICommonReward> _rewardIcon;  ///< the day's reward

    /// Stores the day (from 0) and its reward and redraws; `reward` null is a day without items: an empty cell.
    void SetReward(int32_t index, const JCItemData* reward);
    /// Shows or hides the received mark.
    void SetDone(bool done);

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const JCItemData& Reward() const { return _reward; }
    [[nodiscard]] bool Done() const;

private:
    void OnUpdateUI();

    int32_t _index = 0;  ///< the day, from 0
    JCItemData _reward;  ///< its first item
    bool empty_ = true;  ///< the day has no item
};

}  // namespace wendle
