// One row of the season's rank rewards: a rank (or a range beyond 50) and the rewards that cover it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;

/// Set in the layout; the list tells it a zero-based rank (a `std::shared_ptr<int32_t>`), and it redraws only for a
/// different one.
class UISystemGlobalRewardItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int32_t kSingleRanks = 50;  ///< ranks up to this have a row each

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Destroys the reward icons made.
    void ClearList();

    [[nodiscard]] int32_t RankNumber() const { return _rankNumber; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardsList() const { return _rewardsList; }

    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::SceneObject> _goLayout;  ///< the icons' parent
    eng::Ref<UIPropItem> _propItem;        ///< the icon template

private:
    void RefreshContent();  ///< `_RefreshContent`

    int32_t _idx = 0;
    int32_t _rankNumber = -1;
    std::vector<eng::Ref<UIPropItem>> _rewardsList;
};

}  // namespace wendle
