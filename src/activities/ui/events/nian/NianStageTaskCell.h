// One score stage of the year-beast event: its title, its score and, where the cell has one, its claim button.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "player/TaskItemData.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;

/// A list item of the shooting and main dialogs. It finds its children by path under itself; a cell without a
/// "btnGetAward" only displays.
class NianStageTaskCell : public eng::Component {
public:
    /// Keeps the task and draws it; the claim button shows only while the task can be claimed.
    void SetBaseInfo(const TaskItemPtr& taskItemData);
    /// The claim button: asks the task manager for this task's reward.
    void onClickGetAward();
    /// The claim's reply: on success the reward pop-up and the button hidden; anything else changes nothing.
    void OnGetAward(const std::shared_ptr<CSTcpMsg>& result);

    [[nodiscard]] const TaskItemPtr& Task() const { return task_; }

protected:
    void Awake() override { Bind(); }

private:
    void Bind();

    bool bound_ = false;
    TaskItemPtr task_;
    eng::Ref<eng::Text> txtDes_;         ///< "txtDes"
    eng::Ref<eng::Text> txtScore_;       ///< "txtScore"
    eng::Ref<eng::Button> btnGetAward_;  ///< "btnGetAward", optional
};

}  // namespace wendle
