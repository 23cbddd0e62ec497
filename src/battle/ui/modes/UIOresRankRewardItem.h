// One row of the cross-server ore-war ranking: the rank or rank range, the alliance with its server and flag, its
// points and the rewards of the rank.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonRewardIcon;

/// A list cell of the ranking; its widgets are references set in the layout. Rows at positions 0 to 49 are ranks 1
/// to 50; the rows after them stand for the reward ranges past rank 50, in table order.
class UIOresRankRewardItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int32_t kRankedRows = 50;  ///< rows of single ranks

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtRank;                ///< the rank, or "first - last"
    eng::Ref<eng::Text> _txtUnionName;           ///< the alliance
    eng::Ref<eng::Text> _txtPoint;               ///< its points
    eng::Ref<eng::Text> _txtServer;              ///< "[s{0}]" of its server
    eng::Ref<eng::Image> _imgTop;                ///< medal of ranks 1 to 3
    eng::Ref<eng::Image> _imgFlag;               ///< the alliance flag
    eng::Ref<eng::SceneObject> _goRewardLayout;  ///< parent of the reward icons
    eng::Ref<UICommonRewardIcon> _goIcon;        ///< the reward icon template

    void SetFillParam(const AnyRef& value, int32_t index) override;
    /// Destroys the reward icons.
    void ClearList();

    [[nodiscard]] int32_t Idx() const { return _idx; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& RewardsList() const { return _rewardsList; }

protected:
    void Awake() override;

private:
    /// `_RefreshContent`: draws the row.
    void RefreshContent();

    int32_t _idx = 0;                                        ///< the row's position in the list
    std::shared_ptr<CJsonUnionBase> _union;                  ///< the alliance shown
    std::vector<eng::Ref<UICommonRewardIcon>> _rewardsList;  ///< the cloned reward icons
};

}  // namespace wendle
