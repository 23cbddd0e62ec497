// One day of the festival sign-in calendar: the day's reward, its claim button and its state marks.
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

class ItemIcon;
class TaskGroupData;
struct JCItemData;

/// A normal day of the calendar; its widgets are set in the layout. The day's task group is pushed in by the page;
/// the server completes the day's task and the player claims its reward through the button or the reward icon.
class UISignItem : public eng::Component {
public:
    static constexpr const char* kLockKey = "UISignEvent";  ///< the screen lock a claim holds
    static constexpr float kLockSeconds = 5;                ///< how long a claim without a reply may lock

    // ---- layout fields ----
    eng::Ref<eng::Button> gotButton_;          ///< `_GotButton`, the claim button
    eng::Ref<eng::SceneObject> _selectEffect;  ///< the claimable highlight
    eng::Ref<eng::Text> _txtDay;               ///< the day text
    eng::Ref<eng::Text> _txtGot;               ///< the claimed text
    eng::Ref<eng::Image> _imgLock;             ///< the lock image (may be missing)
    eng::Ref<ItemIcon> itenicon;               ///< the reward icon (sic)

    /// Takes the day's group and shows it by its current task's state.
    virtual void Init(std::shared_ptr<TaskGroupData> data);
    /// The claim-button handler.
    void OnBtnIConClickUp();
    /// Claims the day's reward while its task waits for the claim; nothing otherwise.
    void GetAward();

    /// The first award of the current task; null without a group, a task or an award.
    [[nodiscard]] const JCItemData* Award() const;
    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Group() const { return _taskGroupData; }
    /// The claim button; null without one.
    [[nodiscard]] const eng::Button* GotButton() const { return gotButton_.get(); }

protected:
    /// Wires the claim button.
    void Awake() override;
    virtual void TaskRunnig();  ///< (sic)
    virtual void TaskCompleted();
    virtual void TaskCompleted_Reward();
    /// The day's target shown, the claim button live and marked only when `claimable`, the lock otherwise.
    void ShowDayTarget(bool claimable);

    std::shared_ptr<TaskGroupData> _taskGroupData;  ///< `_taskGroupData`
};

}  // namespace wendle
