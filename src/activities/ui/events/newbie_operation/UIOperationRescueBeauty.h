// The newbie rescue operation's dialog: its countdown, its four goals, the way to the current task and the claim.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/CSTcpMsg.h"
#include "player/TaskItemData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonVar;
template <class Owner>
struct BoundWidget;

/// Opened without a context by the hall's rescue button and after the rescue story. From the start time the
/// operation's player variable keeps, the player has a fixed number of seconds to finish the tasks of list 14; the
/// last of them holds the final reward, claimed here. Every way out destroys the dialog.
class UIOperationRescueBeauty : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UIOperationRescueBeauty";
    static constexpr int32_t kTaskList = 14;  ///< `EGroupIDType.OperationRescueBeauty`
    static constexpr size_t kGoalCells = 4;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Reads the variable and the tasks and draws the goals, the buttons and the time; closes without either.
    void SetInfo();
    /// The countdown step; at no time left the texts read "00" and the dialog is destroyed.
    void OnTimer();
    /// The way out: destroys the dialog.
    void OnClickClose() { Dispose(); }
    /// Leaves a finished battle, jumps to the running task's function and closes; nothing when claimable.
    void OnClickBattle();
    /// Claims the final task's reward; nothing unless it can be claimed.
    void OnClickRescue();
    /// The claim's reply: code 0 announces the end of the operation and closes; anything else keeps the dialog.
    void OnGetAward(const std::shared_ptr<CSTcpMsg>& result);

    // ---- what the hall button shares with the dialog ----
    /// "qg_14": the operation's player variable, there while the operation runs.
    [[nodiscard]] static std::string VarKey();
    /// The variable, when the player model exists; null otherwise.
    [[nodiscard]] static std::shared_ptr<CJsonVar> ReadVar();
    /// The operation's length in seconds: element 2 of row 1 of `newbieplayertarget`; 0 (logged) without it.
    [[nodiscard]] static int32_t ReadDuration();
    /// Seconds left of an operation started at `startTime` lasting `duration`.
    [[nodiscard]] static int64_t Remaining(int64_t startTime, int32_t duration);

    [[nodiscard]] const std::vector<TaskItemPtr>& Tasks() const { return tasks; }
    [[nodiscard]] int32_t Index() const { return index; }
    [[nodiscard]] bool IsCanGetAward() const { return isCanGetAward; }
    [[nodiscard]] bool Counting() const { return counting_; }
    /// The layout's widgets, for a reader of the dialog.
    [[nodiscard]] eng::Text* TxtTimeH() const { return _txtTimeH.get(); }
    [[nodiscard]] eng::Text* TxtTimeM() const { return _txtTimeM.get(); }
    [[nodiscard]] eng::Text* TxtTimeS() const { return _txtTimeS.get(); }
    [[nodiscard]] eng::Text* TxtTaskDes() const { return _txtTaskDes.get(); }
    [[nodiscard]] eng::Text* TxtTimeDone() const { return _txtTimeDone.get(); }
    [[nodiscard]] const std::array<eng::Ref<eng::SceneObject>, kGoalCells>& ObjList() const { return _objList; }
    [[nodiscard]] eng::Button* BtnBattle() const { return _btnBattle.get(); }
    [[nodiscard]] eng::Button* BtnRescue() const { return _btnRescue.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIOperationRescueBeauty>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void StartCountdown();
    void StopCountdown();
    void ShowTime(const std::string& h, const std::string& m, const std::string& s);

    std::string taskRefreshCntKey = VarKey();
    std::shared_ptr<CJsonVar> _cJsonVar;
    int32_t lastTime = 0;  ///< the duration in seconds
    std::vector<TaskItemPtr> tasks;
    bool isCanGetAward = false;
    int32_t index = 0;
    bool counting_ = false;
    bool loggedFewTasks_ = false;  ///< a list of fewer tasks than goal cells was logged

    eng::Ref<eng::SceneObject> _goTiimeNode;  ///< (sic) the countdown block, its widget's name left as it is
    eng::Ref<eng::Text> _txtTimeH;
    eng::Ref<eng::Text> _txtTimeM;
    eng::Ref<eng::Text> _txtTimeS;
    eng::Ref<eng::Text> _txtTaskDes;
    eng::Ref<eng::Text> _txtTimeDone;
    std::array<eng::Ref<eng::SceneObject>, kGoalCells> _objList;  ///< the goal cells, first to last
    eng::Ref<eng::Button> _btnBattle;
    eng::Ref<eng::Button> _btnRescue;
};

}  // namespace wendle
