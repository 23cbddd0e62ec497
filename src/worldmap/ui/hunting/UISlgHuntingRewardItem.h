// One rank band of the hunting rank rewards: the band's ranks and its reward cells.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCRankRewardData;
class UIPropItem;

/// Set in the layout; the reward list fills it through `SetFillParam`.
class UISlgHuntingRewardItem : public eng::Component, public IScrollViewFillItem {
public:
    /// A band other than the shown one is drawn; anything else is ignored.
    void SetFillParam(const AnyRef& param, int32_t index) override;

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Rewards() const { return _rewardsList; }

    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::SceneObject> _goLayout;
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::Image> _imgTop;

private:
    void Refresh();

    int32_t _idx = 0;
    std::vector<eng::Ref<UIPropItem>> _rewardsList;
    std::shared_ptr<const JCRankRewardData> _rewardData;
};

}  // namespace wendle
