// One quest row of the fund: title, progress, payout, and its get button or marker.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskItemData;
class UIPropItem;
struct JCQuestData;

/// A component of the row template; its references are set in the template.
class UIFundMissionItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtProcess;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<UIPropItem> _comReward;
    eng::Ref<eng::Button> _btnGet;
    eng::Ref<eng::SceneObject> _goGotTip;
    eng::Ref<eng::SceneObject> _goUnCompleteTip;

    /// Binds the quest and fills the row; a quest without its quest row leaves the row as it was.
    void Show(std::shared_ptr<TaskItemData> mission, int32_t type);
    /// The title of a stage-numbered quest: the stage and the rest within it.
    void TitleCheckout();
    /// The marker or button of the quest's state.
    void SetState();
    /// `SetState` when the quest has its quest row.
    void UpdateState();
    /// Claims a claimable quest; before the fund is bought it starts the purchase.
    void OnClickGet();
    /// The row's purchase: the bag decides, then the confirmation.
    void OnClickBuy();

    /// The stage and the rest of a target: thresholds 20, 45 and 70.
    [[nodiscard]] static std::pair<int32_t, int32_t> Stage(int32_t target);
    /// True once the row type is known to layouts (see `UILimitPurchaseItem::Shipped`).
    static bool Shipped();

    [[nodiscard]] const std::shared_ptr<TaskItemData>& Mission() const { return _curMissionData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<TaskItemData> _curMissionData;
    std::shared_ptr<const JCQuestData> _missionCfg;
    int32_t _curFundType = 0;
};

}  // namespace wendle
