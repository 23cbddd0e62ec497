// One row of the festival's activity-task list: a task group's current task, its rewards, progress and claim button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ItemIcon;
class TaskGroupData;

/// (sic) The row of `UIActivationEvent`; its widgets are set in the layout. Reward icons are copies of
/// `_awardItem` under `_content`, reused by position.
class ActivationTaslItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _imgBg;           ///< the row background, also a button
    eng::Ref<eng::Text> _txtName;           ///< the task text
    eng::Ref<eng::Text> _txtProgress;       ///< the progress text
    eng::Ref<ItemIcon> _awardItem;          ///< the reward icon template
    eng::Ref<eng::SceneObject> _content;    ///< the reward icons' container
    eng::Ref<eng::Button> _btnGot;          ///< the claim button
    eng::Ref<eng::SceneObject> _txtGotted;  ///< the claimed mark

    /// A `TaskGroupData` for row `index`: the row's own group only redraws its state, another is taken and drawn.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Texts, rewards and state of the current task.
    void RefreshItem();
    /// The claim button, the background's grey and the claimed mark by the current task's state.
    void RefreshState();
    /// Claims the current task's reward.
    void GetAward();
    /// Jumps to the task's feature while its reward is not claimed.
    void OnClickBg();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Data() const { return _data; }
    /// The reward icons made so far, in position order.
    [[nodiscard]] int32_t IconCount() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::shared_ptr<TaskGroupData> _data;  ///< `_data`
};

}  // namespace wendle
