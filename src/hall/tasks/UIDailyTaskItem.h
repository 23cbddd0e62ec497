// One row of the daily tasks list: a task's icon, text, progress, rewards, claim button and jump.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "foundation/design/AnyRef.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;

/// A list cell showing the current task of one daily group; the list fills it through `SetFillParam`.
class UIDailyTaskItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int kAwardSlots = 4;  ///< award slots a row holds

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;      ///< the task's icon
    eng::Ref<eng::Image> imgIconBG;    ///< its background, coloured by quality
    eng::Ref<eng::Text> txtContent;    ///< the task's text
    eng::Ref<eng::Text> txtProc;       ///< progress and target
    eng::Ref<eng::Text> txtTime;       ///< the linked activity's time left
    eng::Ref<eng::Button> btnGet;      ///< claims the reward
    eng::Ref<eng::SceneObject> goGot;  ///< shown once claimed
    eng::Ref<eng::Button> btnBg;       ///< jumps to where the task is done
    /// `goAwdObj`: the award slots, each one image ("goAwdObj{i}") with its text ("txtAwd{i}") beside it.
    std::array<eng::Ref<eng::Image>, kAwardSlots> goAwdObj;
    std::array<eng::Ref<eng::Text>, kAwardSlots> txtAwd;  ///< the slots' texts
    eng::Ref<eng::Image> SprAct;                          ///< the activity-point picture

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The group shown, or null.
    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Data() const { return _data; }
    /// The end (server seconds) of the linked activity; 0 without one.
    [[nodiscard]] int64_t TmpEndTime() const { return _tmpEndTime; }

    /// Claims the current task.
    void OnClickGet();
    /// Jumps to where the current task is done.
    void OnClickGoto();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshAll();
    void RefreshState();
    void RefreshTime();
    /// The repeating step of the time text.
    void UpdateTime();

    std::shared_ptr<TaskGroupData> _data;  ///< `_data`
    int64_t _tmpEndTime = 0;               ///< `_tmpEndTime`
};

}  // namespace wendle
