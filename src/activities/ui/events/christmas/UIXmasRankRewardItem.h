// One row of the Christmas rank reward dialog: a place (or a tier of places), its player and the place's rewards.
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

struct CJsonPlayerBase;
class UIPropItem;

/// Shows a `CJsonPlayerBase` whose `rank` is the 0-based place: the place, the name, a medal for places 1 to 3 and
/// the rewards of reward group 20022 for the place; from place 51 on, a tier's first and last place.
class UIXmasRankRewardItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtRank;                ///< place, or the tier's places
    eng::Ref<eng::Text> _txtPlayerName;          ///< the player's name
    eng::Ref<eng::Image> _imgTop;                ///< the medal of places 1 to 3
    eng::Ref<eng::SceneObject> _goRewardLayout;  ///< parent of the reward icons
    eng::Ref<UIPropItem> _imgIcon;               ///< template of one reward icon

    /// A `CJsonPlayerBase` for row `idx`; a null one does nothing, the same one again redraws nothing.
    void SetFillParam(const AnyRef& p, int32_t idx) override;

    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& Player() const { return _player; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardsList() const { return _rewardsList; }

    /// True once the row type is known to layouts.
    static bool Shipped();

private:
    void RefreshContent();

    int32_t _idx = 0;                                ///< `_idx`
    std::shared_ptr<CJsonPlayerBase> _player;        ///< `_player`
    std::vector<eng::Ref<UIPropItem>> _rewardsList;  ///< `_rewardsList`
};

}  // namespace wendle
