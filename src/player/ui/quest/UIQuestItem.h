// One quest row of the quest dialog: the shown task's text, progress, rewards and its go/claim button.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;
class UIPropItem;

/// A copy of the dialog's row template; a locked placeholder row carries no group.
class UIQuestItem : public eng::Component {
public:
    static constexpr const char* kBackgroundRoot = "Assets/ArtResources/Textures/Atlas/Quest/";
    static constexpr const char* kButtonRoot = "Assets/ArtResources/Textures/Atlas/Common/";

    /// Keeps `task` and draws it.
    void SetConfig(std::shared_ptr<TaskGroupData> task);
    void SetBackground(bool highlighted);
    void SetLock(bool locked);
    /// Draws the group's shown task: texts, the button by state, the reward icons.
    void UpdateUI();
    /// Destroys the reward icons of the last draw.
    void ClearList();
    /// Running: jumps to the task's feature; completed: claims it; anything else does nothing.
    void OnClickTake();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Task() const { return _task; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Rewards() const { return _rewardList; }
    /// The row's go or claim button.
    [[nodiscard]] eng::Button* TaskButton() const { return _btnTask.get(); }

    eng::Ref<eng::Image> _imgBackground;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goReward;
    eng::Ref<UIPropItem> _rewardItem;
    eng::Ref<eng::Button> _btnTask;
    eng::Ref<eng::Text> _txtButton;
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::SceneObject> _goUnlock;
    eng::Ref<eng::SceneObject> _goLock;

protected:
    void Awake() override;

private:
    std::shared_ptr<TaskGroupData> _task;
    std::vector<eng::Ref<UIPropItem>> _rewardList;
};

}  // namespace wendle
