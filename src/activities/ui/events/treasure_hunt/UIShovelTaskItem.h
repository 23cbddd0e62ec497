// One treasure-hunt quest row: the current task's text, progress, rewards and claim button.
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

/// The row of the quest list; its widgets are set in the layout.
class UIShovelTaskItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/Common/";

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goReward;  ///< parent of the reward icons
    eng::Ref<UIPropItem> _rewardItem;      ///< reward icon template
    eng::Ref<eng::Button> _btnTask;
    eng::Ref<eng::Text> _txtButton;
    eng::Ref<eng::Text> _txtCount;  ///< progress

    /// A group for row `idx`; the same group with the same state and progress text is not redrawn.
    void SetFillParam(const AnyRef& p, int32_t idx) override;
    void RefreshContent();
    void ClearList();
    /// Claims the current task's reward when it waits; nothing in any other state.
    void OnClickTake();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Task() const { return _task; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardIcons() const { return _rewardList; }

protected:
    void Awake() override;

private:
    std::shared_ptr<TaskGroupData> _task;
    int32_t _idx = 0;
    std::vector<eng::Ref<UIPropItem>> _rewardList;
    int32_t _curState = -1;
};

}  // namespace wendle
