// One row of the event task pages: a task group's current task with its icon, texts, rewards and action button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;

/// The row of both task pages; its widgets are set in the layout. The action button has a child "RedDot" carrying
/// a `RedDotCom`; a reward icon is a copy of `_goRewardItem` with a child image "imgRes" holding a text "txtRes".
class UICommonDailyTaskItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Common/";
    static constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/Common/";

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgProp;             ///< task icon
    eng::Ref<eng::Text> _txtName;              ///< task text
    eng::Ref<eng::Text> _txtNumber;            ///< progress text
    eng::Ref<eng::Text> _txtTask;              ///< the action button's label
    eng::Ref<eng::Button> _btnTask;            ///< the action button
    eng::Ref<eng::Image> _imgDone;             ///< reward-taken mark
    eng::Ref<eng::SceneObject> _goReward;      ///< parent of the reward icons
    eng::Ref<eng::SceneObject> _goRewardItem;  ///< template of one reward icon

    /// A group (a `TaskGroupData`) for row `idx`; the same group again redraws nothing, a null one does nothing.
    void SetFillParam(const AnyRef& p, int32_t idx) override;
    /// Redraws the row from its bound group.
    void UpdateUI();
    /// The action button: jumps to the task's feature (running) or claims its reward (reward waiting).
    void OnClickTask();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Config() const { return _config; }
    [[nodiscard]] int32_t Index() const { return _index; }
    /// The action button (`_btnTask`) and its label (`_txtTask`), null while the layout has none.
    [[nodiscard]] eng::Button* TaskButton() const { return _btnTask.get(); }
    [[nodiscard]] const eng::Text* TaskLabel() const { return _txtTask.get(); }
    /// The reward icon copies of the current content (`_listItem`).
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& RewardIcons() const { return _listItem; }

protected:
    /// Shows the current task's awards: one copy of `_goRewardItem` per award under `_goReward`.
    virtual void ShowRewards();

private:
    std::vector<eng::Ref<eng::SceneObject>> _listItem;  ///< `_listItem`
    int32_t _index = 0;                                 ///< `_index`
    std::shared_ptr<TaskGroupData> _config;             ///< `_config`
};

}  // namespace wendle
