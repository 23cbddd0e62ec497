// One task row of the seven-day event: the task's text, count, rewards and its go or claim button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;
class UIPropItem;

/// An item of the dialog's recycling task list; its references are set in the layout.
class UISevenTaskItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kAtlasRoot =
        "Assets/ArtResources/Textures/Atlas/Common/";  ///< the button sprites' folder

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goReward;  ///< parent of the reward icons
    eng::Ref<UIPropItem> _rewardItem;      ///< reward icon template
    eng::Ref<eng::Button> _btnTask;
    eng::Ref<eng::Text> _txtButton;
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Text> _txtSale;  ///< hidden on creation; may be absent

    ~UISevenTaskItem() override;

    /// A `TaskGroupData` for row `idx`; the group already shown in the same state changes nothing.
    void SetFillParam(const AnyRef& p, int32_t idx) override;
    /// The take action: a running task jumps to its feature, a completed one claims.
    void OnClickTask();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Task() const { return _task; }
    [[nodiscard]] int32_t Index() const { return _idx; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardList() const { return _rewardList; }

protected:
    void Awake() override;

private:
    void Refresh();

    std::shared_ptr<TaskGroupData> _task;
    int32_t _idx = 0;
    std::vector<eng::Ref<UIPropItem>> _rewardList;  ///< the reward icons made
    int32_t _curState = -2;                         ///< the state last shown; none yet
};

}  // namespace wendle
