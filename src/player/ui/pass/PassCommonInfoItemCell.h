// One track of a common pass level row: the track's reward cells, copied from the row's template as needed, and
// its claim button.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/UIBaseBattlePassData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class UINewBpCamignAwardItem;  // (sic)

/// A track cell. Its `index` (the track the server expects as the claim's pass level) is a layout value. The reward
/// cells are made on demand and kept: surplus ones are hidden, never destroyed.
class PassCommonInfoItemCell : public eng::Component {
public:
    using AwardStatus = UIBaseBattlePassData::AwardStatus;

    /// The claim button (bound on demand) shows exactly when `isGetAward`.
    void SetGetAward(bool isGetAward);
    /// Shows `items` of the track at `level`, each with `awardStatus`, in cells copied from `templ` under "goGrid";
    /// nothing without a template. The cell class keeps its design spelling (sic).
    void Show(const std::vector<JCItemData>& items, const UINewBpCamignAwardItem* templ, AwardStatus awardStatus,
              int32_t level);
    /// Puts the track's rewards into the pass manager's claimed-rewards list and asks the open pass dialog to claim.
    void OnClickGetAward();

    /// The reward cells made so far (sic).
    [[nodiscard]] const std::vector<eng::Ref<UINewBpCamignAwardItem>>& Cells() const { return itemCellList; }
    [[nodiscard]] const std::vector<JCItemData>& Items() const { return _items; }
    [[nodiscard]] eng::Button* ClaimButton() const { return _btnGetAward.get(); }

    int32_t index = 0;  ///< the track number, from the layout

protected:
    void Awake() override;

private:
    void Bind();

    eng::Ref<eng::SceneObject> _goGrid;
    eng::Ref<eng::Button> _btnGetAward;
    std::vector<eng::Ref<UINewBpCamignAwardItem>> itemCellList;  ///< (sic)
    std::vector<JCItemData> _items;
    int32_t _level = 0;
    bool _bound = false;
};

}  // namespace wendle
