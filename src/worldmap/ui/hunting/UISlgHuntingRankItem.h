// One ranked player of the hunting ranking, also the own row: rank, name, alliance, points and the rank's rewards.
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

/// Set in the layout; the ranking list fills it through `SetFillParam`, the dialog the own row through `SetPlayer`
/// or `SetVisible`.
class UISlgHuntingRankItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int32_t kRewardGroup = 21004;

    /// A player other than the shown one is drawn; anything else is ignored.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Draws `player` (the own row).
    void SetPlayer(std::shared_ptr<CJsonPlayerBase> player);
    /// Not ranked: the empty text instead of the row.
    void SetVisible();

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Rewards() const { return _rewardsList; }

    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Text> _txtPlayer;
    eng::Ref<eng::Text> _txtPoint;
    eng::Ref<eng::Image> _imgTop;
    eng::Ref<eng::Text> _txtUnion;
    eng::Ref<eng::Image> _imgFlag;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIPropItem> _rewardItem;
    eng::Ref<eng::Text> _txtEmpty;
    eng::Ref<eng::SceneObject> _goInfo;

private:
    void Refresh();

    int32_t _idx = 0;
    std::shared_ptr<CJsonPlayerBase> _player;
    std::vector<eng::Ref<UIPropItem>> _rewardsList;
};

}  // namespace wendle
