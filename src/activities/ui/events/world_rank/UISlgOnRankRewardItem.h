// One place range of the world-map ranking's reward list: the range and its rewards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// The list's row template; its references are set in the layout. The parameter is a `JCRankRewardData`.
class UISlgOnRankRewardItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::SceneObject> goAwardList;
    eng::Ref<eng::SceneObject> goAwardItem;

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The rewards of `rank` in reward group `groupId`; empty when no row holds the place.
    [[nodiscard]] static std::vector<JCItemData> GetAwardList(int32_t groupId, int32_t rank);

    [[nodiscard]] int32_t Index() const { return _idx; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }

private:
    void RefreshContent();  ///< `_RefreshContent`

    int32_t _idx = 0;
    std::shared_ptr<const JCRankRewardData> _rankRewardData;
    onrank::AwardCells _awardList;
};

}  // namespace wendle
