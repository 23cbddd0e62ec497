// One milestone reward of an event's points or draws track: its award, the points it needs, the claim and the mask.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;
class UIPropItem;

/// A plain component bound to one reward task group; its references are set in the layout.
class UISevenPointItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIPropItem> _rewardItem;  ///< the first award of the current task
    eng::Ref<eng::Button> _btnClaim;
    eng::Ref<eng::Image> _imgMask;   ///< shown once claimed
    eng::Ref<eng::Text> _txtNumber;  ///< the points the task needs

    ~UISevenPointItem() override;

    /// Binds a reward task group and refreshes.
    void SetConfig(std::shared_ptr<TaskGroupData> group);
    /// Shows the bound group's current task; without a group logs "task is null".
    void Refresh();
    /// Claims the current task's reward while it waits to be claimed.
    void OnClickClaim();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Task() const { return _task; }

protected:
    void Awake() override;

private:
    std::shared_ptr<TaskGroupData> _task;
};

}  // namespace wendle
