// One row of the pay event dialog: a purchase task's description, reward picture, progress bar and claim.
#pragma once

#include <memory>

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

/// A component of the row template; its references are set in the layout.
class UIPayEventItem : public eng::Component {
public:
    static constexpr int32_t kCentsGroup = 20111;  ///< the event whose amounts are counted in cents

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnClaim;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Text> _txtProgress;
    eng::Ref<eng::Image> _imgProgress;          ///< the bar
    eng::Ref<eng::SceneObject> _imgProgressOb;  ///< the object holding the bar
    eng::Ref<eng::Image> _imgReward;

    float MaxProgress = 164;  ///< the bar's width at 100 %

    ~UIPayEventItem() override;

    /// Binds the task group and shows it.
    void SetConfig(std::shared_ptr<TaskGroupData> group);
    /// Shows the shown task by its state.
    void OnUpdateUI();
    /// Claims a completed task, without the reward tips.
    void OnBtnClaim();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& TaskData() const { return _taskData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<TaskGroupData> _taskData;
};

}  // namespace wendle
