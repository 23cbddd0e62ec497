// The daily sign-in road: the calendar the hall's pop-ups open, today's state and the sign button before and after
// the sign with its push, the close that lets the pop-ups go on, then the labour day's dialog from its hall entry and
// the claim of the waiting task on its daily task page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/DailySignMgr.h"
#include "activities/ui/events/common/UICommonDailyTask.h"
#include "activities/ui/events/common/UICommonDailyTaskItem.h"
#include "activities/ui/events/daily_sign/UIDailySignDialog.h"
#include "activities/ui/events/labour_day/UILaborDayDialog.h"
#include "activities/ui/offers/UIFaceMonthCard.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "HallRoad.h"
#include "player/TaskItemData.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "util/time/UtilityTime.h"

namespace wendle::app {
namespace {

constexpr const char* kConfig = "game.getActivityConfig";
constexpr const char* kSign = "game.monthLoginSign";
constexpr const char* kClaim = "game.receiveQuestReward";
constexpr int32_t kLaborDay = UILaborDayDialog::kLaborDay;
constexpr int32_t kDailyList = UILaborDayDialog::kDaily;
constexpr int32_t kLaborDayFunc = UILaborDayDialog::kRedDotFunc;  ///< the labour day's function, its hall entry
constexpr size_t kDailyTab = 1;

template <class C>
C* Widget(UIDailySignDialog& dialog, const char* name) {
    UILink* link = dialog.GameObject().GetComponent<UILink>();
    return link ? link->Get<C>(name) : nullptr;
}

std::string Label(UIDailySignDialog& dialog) { return RoadSteps::TextOf(Widget<eng::Text>(dialog, "txtSign")); }

/// "day 10: state 0; sign button "monthlogin_5" on": today's state and the sign button.
std::string TodayLine(UIDailySignDialog& dialog) {
    const int32_t today = Utility::GetServerDateTime(true).Day();
    const eng::Button* sign = Widget<eng::Button>(dialog, "btnSign");
    return "day " + std::to_string(today) + ": state " +
           std::to_string(static_cast<int32_t>(DailySignMgr::GetSignState(today))) + "; sign button \"" +
           Label(dialog) + "\" " + (sign && sign->interactable() ? "on" : "off");
}

/// The rows the page shows, in list order.
std::vector<UICommonDailyTaskItem*> Rows(UICommonDailyTask& page) {
    std::vector<UICommonDailyTaskItem*> rows;
    ScrollViewFiller* list = page.TaskList();
    for (size_t i = 0; list && i < list->ActiveItems.size(); ++i) {
        if (auto* row = list->ActiveItems[i].As<UICommonDailyTaskItem>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

/// "tasks of 20038: 2003801 state 1 "continue_purchase_get", 2003802 state 0 "newbie_goal_go_0"".
std::string TasksLine(UICommonDailyTask& page) {
    std::string out;
    for (UICommonDailyTaskItem* row : Rows(page)) {
        TaskItemPtr task = row->Config() ? row->Config()->CurShowTask() : nullptr;
        if (!task) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + std::to_string(task->id) + " state " + std::to_string(task->CurState());
        out += Shown(row->TaskButton()) ? " \"" + RoadSteps::TextOf(row->TaskLabel()) + "\"" : " done";
    }
    return "tasks of " + std::to_string(kDailyList) + ": " + out;
}

/// The sign's request and its answer's code: "game.monthLoginSign day 10 type 1 -> code 0".
std::string SignLine(RoadFrames& frames) {
    return std::string(kSign) + " day " + frames.RequestMember(kSign, "day") + " type " +
           frames.RequestMember(kSign, "type") + " -> code " + frames.LastCode(kSign);
}

/// Whether today shows signed on the calendar, redrawn with the sign variable's push.
bool SignedToday() {
    return UIDailySignDialog::Instance() && Label(*UIDailySignDialog::Instance()) != "" &&
           DailySignMgr::GetSignState(Utility::GetServerDateTime(true).Day()) == ESignState::Sign1;
}

UILaborDayDialog* LaborDay() { return RoadSteps::Dialog<UILaborDayDialog>(); }

/// The labour-day dialog's daily task page while the dialog is shown, else null.
UICommonDailyTask* DailyPage() {
    UILaborDayDialog* dialog = LaborDay();
    UILink* link = dialog ? dialog->GameObject().GetComponent<UILink>() : nullptr;
    return link ? link->Get<UICommonDailyTask>("UICommonDailyTask") : nullptr;
}

}  // namespace

int DailySignRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "daily-sign");
    RoadFrames& frames = steps.frames;
    UICommonDailyTask* page = nullptr;
    TaskItemPtr claimed;
    // The hall's pop-ups show the month-card offer first; it is closed once the activity configs are in, and the
    // pop-ups go on to the calendar, opened by name while its activity is open and it was not shown today.
    return steps.Run({
        Shown<UIFaceMonthCard>("month-card pop-up"),
        Wait([] { return ActivityMgr::Instance()->IsActivityTypeOpen(DailySignMgr::kDailySignKind); },
             kConfig + std::string(" reply")),
        Press("UIFaceMonthCard/btnClose"),
        Say("month-card pop-up closed"),
        Shown<UIDailySignDialog>("daily sign-in calendar"),
        Line([] { return TodayLine(*RoadSteps::Dialog<UIDailySignDialog>()); }),
        Press("UIDailySignDialog/btnSign"),
        Request(kSign),
        Wait([&] { return frames.Answered(kSign); }, kSign + std::string(" reply")),
        Line([&] { return SignLine(frames); }),
        // The sign variable's push came before the reply: the calendar redrew with it.
        Wait(SignedToday, "sign push"),
        Line([] { return TodayLine(*UIDailySignDialog::Instance()); }),
        Press("UIDailySignDialog/btnClose"),
        Wait([] { return UIDailySignDialog::Instance() == nullptr; }, "closed calendar"),
        Say("calendar closed"),
        // The labour day's entry in the hall's corner shows once its activity is open; its dialog opens on the tab
        // last selected, and its daily task tab shows the waiting task first.
        Wait([] { return !ActivityMgr::Instance()->GetLimitStoreConfigs(kLaborDay).empty(); }, "labour day configs"),
        [](RoadSteps& s) { return HallRoad::PressFunction(s, kLaborDayFunc); },
        Opened("UILaborDayDialog"),
        Wait([] { return LaborDay() && LaborDay()->Tabs().size() > kDailyTab; }, "labour-day tabs"),
        Press(
            []() -> const eng::SceneObject* {
                const eng::Button* tab = LaborDay() ? LaborDay()->Tabs()[kDailyTab].get() : nullptr;
                return tab ? &tab->GameObject() : nullptr;
            },
            "daily task tab"),
        Wait([&] { return (page = DailyPage()) != nullptr && Shown(page) && !Rows(*page).empty(); }, "task rows"),
        Line([&] { return TasksLine(*page); }),
        Do([&] {
            // The rows are views the list hands round as it sorts again: the task is taken before the claim.
            const UICommonDailyTaskItem* first = Rows(*page).front();
            claimed = first->Config() ? first->Config()->CurShowTask() : nullptr;
        }),
        Check([&] { return claimed != nullptr; }, "no task on the first row"),
        // The first row's button, by the row's place in the list.
        Press(
            [&]() -> const eng::SceneObject* {
                const std::vector<UICommonDailyTaskItem*> rows = Rows(*page);
                const eng::Button* claim = rows.empty() ? nullptr : rows.front()->TaskButton();
                return claim ? &claim->GameObject() : nullptr;
            },
            "first row's button"),
        Wait([&] { return frames.Answered(kClaim); }, kClaim + std::string(" reply")),
        Line([&] {
            return std::string(kClaim) + " task " + std::to_string(claimed->id) + " -> code " + frames.LastCode(kClaim);
        }),
        Wait(
            [&] {
                return claimed->CurState() == 2 && !Rows(*page).empty() && !Shown(Rows(*page).back()->TaskButton());
            },
            "task push"),
        Line([&] { return TasksLine(*page); }),
        Press("UILaborDayDialog/btnClose"),
        Wait([] { return LaborDay() == nullptr; }, "closed labour-day dialog"),
    });
}

}  // namespace wendle::app
