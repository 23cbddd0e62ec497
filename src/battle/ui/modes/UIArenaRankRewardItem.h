// One row of the arena ranking: a rank or a reward range, its player and its rewards.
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

class UICommonRewardIcon;
struct CJsonPlayerBase;

/// A ranking row: ranks 1 to 3 with their medal and colour, from 51 the range its reward row covers.
class UIArenaRankRewardItem final : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Text> _txtPlayerName;
    eng::Ref<eng::Image> _imgTop;                ///< the medal of ranks 1 to 3
    eng::Ref<eng::SceneObject> _goRewardLayout;  ///< parent of the reward icons
    eng::Ref<UICommonRewardIcon> _imgIcon;       ///< the reward icon template

    /// A row handed the player it shows already keeps its content.
    void SetFillParam(const AnyRef& value, int32_t index) override;
    /// Destroys the reward icons.
    void ClearList();

    [[nodiscard]] int32_t Index() const { return _idx; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& Player() const { return _player; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& Rewards() const { return _rewardsList; }
    /// The rank and name labels and the medal; null without one.
    [[nodiscard]] const eng::Text* RankText() const { return _txtRank.get(); }
    [[nodiscard]] const eng::Text* PlayerNameText() const { return _txtPlayerName.get(); }
    [[nodiscard]] const eng::Image* TopImage() const { return _imgTop.get(); }

protected:
    void OnDestroy() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    int32_t _idx = 0;
    std::shared_ptr<CJsonPlayerBase> _player;
    std::vector<eng::Ref<UICommonRewardIcon>> _rewardsList;
};

}  // namespace wendle
