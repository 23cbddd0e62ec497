// The newbie defend-target operation's dialog: its tasks, the final rewards, the countdown, and the raid and result
// after the deadline.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskItemData;
class UIBPAwardItem;
struct CJsonVar;
struct JCQuestData;
template <class Owner>
struct BoundWidget;

/// Opened by the hall's defend-target button and pop-up sequence (tab 0: the tasks and the countdown), by the
/// button's countdown at the deadline (tab 1 with the pre-tasks finished, tab 2 without: the raid first) and by the
/// story that introduces the operation. Every way out disposes it, which the hall's pop-up sequence waits for.
class UIOperationDefendTarget : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UIOperationDefendTarget";  ///< layout
    static constexpr int32_t UltimateTaskID = 1303;  ///< the final task; its reward ends the operation
    static constexpr int32_t kTaskList = 13;         ///< `EGroupIDType.OperationDefend`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Reads the operation's variable, duration and tasks, then redraws the state, the rows and the rewards.
    void RefreshUI();
    /// The widgets of the operation's situation: time remaining, final reward claimable, or target lost.
    void RefreshStateInfo();
    /// One row per task but the final one.
    void RefreshTaskList();
    /// One cell per reward of `taskCfg` (none without it), each in the unclaimed state.
    void RefreshRewardList(const JCQuestData* taskCfg);
    /// Destroys the reward cells.
    void ClearList();
    [[nodiscard]] bool IsTimeOver() const;
    /// The countdown's tick.
    void OnUpdateEndTime();
    /// The close button: a lost operation claims like the continue button; otherwise the dialog only goes.
    void OnClickClose();
    /// Claims `taskId` (the final task) and disposes the dialog.
    void OnRewardClick(int32_t taskId);
    /// A task row's go button: the task's jump.
    void OnBtnGoClick(TaskItemData& task);
    /// The raid has ended: the result panel comes.
    void OnAnimationDone();

    /// The dialog from its creation to its destruction, else null.
    [[nodiscard]] static UIOperationDefendTarget* Instance();
    /// Opens the dialog on tab 0 with the waiting screen and ends one frame after it exists.
    static eng::Routine ShowFace();

    [[nodiscard]] int32_t TabIndex() const { return _tabIndex; }
    [[nodiscard]] bool IsCanGetAward() const { return _isCanGetAward; }
    [[nodiscard]] bool TimeOver() const { return _isTimeOver; }
    [[nodiscard]] const std::vector<std::shared_ptr<TaskItemData>>& Tasks() const { return _tasks; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& TaskRows() const { return _uiTaskItemList; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& AwardCells() const { return _uiAwardItemList; }
    /// Seconds left (int64, so a far-off server time cannot wrap); meaningless without the variable.
    [[nodiscard]] int64_t RemainSeconds() const;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIOperationDefendTarget>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Re-binds `button`'s click to claiming the final task.
    void BindClaim(eng::Button* button);
    void StartCountdown();
    void StopCountdown();

    eng::Ref<eng::Image> _imgMask;
    eng::Ref<eng::Image> _imgBg;
    eng::Ref<eng::SceneObject> _goMainUI;
    eng::Ref<eng::SceneObject> _goAnimation;
    eng::Ref<eng::SceneObject> _goTitle;
    eng::Ref<eng::Text> _txtRemainTime;
    eng::Ref<eng::Button> _btnIncomplete;  ///< shown while the tasks are not all done
    eng::Ref<eng::Button> _btnReward;
    eng::Ref<eng::Button> _btnContinue;
    eng::Ref<eng::SceneObject> _goTip;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::SceneObject> _goTaskList;
    eng::Ref<eng::SceneObject> _goTaskItem;
    eng::Ref<eng::SceneObject> _goAwardList;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _goAwardItem;
    std::string _taskRefreshCntKey = "qg_" + std::to_string(kTaskList);  ///< the operation's variable
    std::shared_ptr<CJsonVar> _cJsonVar;
    int32_t _lastTime = 0;  ///< the duration in seconds
    std::vector<std::shared_ptr<TaskItemData>> _tasks;
    bool _isCanGetAward = false;
    std::vector<eng::Ref<eng::SceneObject>> _uiTaskItemList;
    std::vector<eng::Ref<eng::SceneObject>> _uiAwardItemList;
    int32_t _tabIndex = -1;
    bool _isTimeOver = false;
    bool countdown_ = false;  ///< the countdown task is registered
};

}  // namespace wendle
