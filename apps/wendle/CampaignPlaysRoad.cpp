// The campaign-plays road: the cross-server campaign entered from its hall button, and every play and panel of its
// running stage opened from its item on the campaign map, pressed through the presser, each dialog its campaign
// function row names printed once it shows and closed by its button.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/campaign/CampaignTaskMgr.h"
#include "battle/campaign/ui/attack/UIAttackEnemy.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/pass/UINewBPCampaignDialog.h"
#include "battle/campaign/ui/plays/UICampaignDefendFight.h"
#include "battle/campaign/ui/popup/UICampaignPopularScience.h"
#include "battle/campaign/ui/rank/UICampaignRank.h"
#include "battle/campaign/ui/rank/UICampaignRankReward.h"
#include "battle/campaign/ui/rank/UICampaignTopRank.h"
#include "battle/campaign/ui/screen/UICampaign.h"
#include "battle/campaign/ui/tasks/UICampaignTask.h"
#include "battle/campaign/ui/tasks/UICampaignTaskChooseHero.h"
#include "battle/campaign/ui/tasks/UIcampaignTaskItem.h"
#include "battle/campaign/ui/transition/UIWarLoading.h"
#include "battle/campaign/ui/transition/UIWarNextPart.h"
#include "battle/campaign/ui/war/UIWarBomb.h"
#include "battle/campaign/ui/war/UIWarDefenseWheel.h"
#include "engine/app/LocalSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "HallDialogSteps.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "Roads.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr int32_t kCampaignFunc = 11002;  // campaign 8's entry among the campaign functions: the cross-server screen

UICampaign_CS* Screen() { return RoadSteps::Dialog<UICampaign_CS>(); }

/// Presses the map item of campaign function `play` and prints dialog `T` (`name`) its jump opens and, with `count`,
/// "WHAT: N" of what it lists, then closes it by its close button.
template <class T>
RoadStep Play(int32_t play, std::string name, std::string what = {}, std::function<size_t(const T&)> count = {}) {
    return [play, name, what, count](RoadSteps& s) {
        return s.Go({
            Press("Play" + std::to_string(play) + "(Clone)/btnItem"),
            Opened(name),
            Lines([what, count](RoadSteps& r) {
                if (count) {
                    r.Say(what + ": " + std::to_string(count(*RoadSteps::Dialog<T>())));
                }
            }),
            CloseBy<T>(name),
        });
    };
}

UICampaignTask* Tasks() { return RoadSteps::Dialog<UICampaignTask>(); }
UICampaignTaskChooseHero* Chooser() { return RoadSteps::Dialog<UICampaignTaskChooseHero>(); }

/// Whether `widget` shows.
template <class W>
bool Shows(const eng::Ref<W>& widget) {
    return widget.get() && widget->GameObject().ActiveInHierarchy();
}

/// The shown rows of the dispatch tasks, in their order.
std::vector<UIcampaignTaskItem*> TaskRows() {
    std::vector<UIcampaignTaskItem*> rows;
    for (const auto& row : Tasks()->Rows()) {
        if (row.get() && row->GameObject().ActiveInHierarchy()) {
            rows.push_back(row.get());
        }
    }
    return rows;
}

/// "task 2 to collect" of a row: its task and what its shown buttons offer.
std::string TaskRowLine(const UIcampaignTaskItem& row) {
    const auto& task = row.Task();
    std::string line = "task " + std::to_string(task && task->jCCampaignTaskData ? task->jCCampaignTaskData->id : 0);
    if (Shows(row._btnDispatch)) {
        line += " to dispatch";
    } else if (Shows(row._btnGet)) {
        line += " to collect";
    } else if (Shows(row._btnUpSpeed)) {
        line += " running";
    }
    return line;
}

/// The first shown row whose dispatch button shows.
UIcampaignTaskItem* DispatchRow() {
    for (UIcampaignTaskItem* row : TaskRows()) {
        if (Shows(row->_btnDispatch)) {
            return row;
        }
    }
    return nullptr;
}

/// The heroes the task manager holds as sent on task `id` once it runs; empty while it does not.
std::string RunningHeroes(int32_t id) {
    for (const auto& [slot, task] : CampaignTaskMgr::Instance()->GetCampaignTaskDataDic()) {
        const auto& record = task ? task->cJsonCampaignTaskItemData : nullptr;
        if (record && record->id == id && record->state == 1) {
            std::string heroes;
            for (int64_t hero : record->heroIds) {
                heroes += (heroes.empty() ? "" : ", ") + std::to_string(hero);
            }
            return heroes;
        }
    }
    return {};
}

/// The dispatch tasks' play: its rows, then the first task waiting for heroes sent with the automatic choice of the
/// hero selection its dispatch button opens, until the server's push has it running.
RoadStep DispatchTasks() {
    return [](RoadSteps& s) {
        int32_t sent = 0;
        return s.Go({
            Press("Play3(Clone)/btnItem"),
            Opened("UICampaignTask"),
            Wait([] { return !TaskRows().empty(); }, "the dispatch tasks' rows"),
            Line([] {
                std::string line = "dispatch tasks: " + std::to_string(Tasks()->Tasks().size());
                for (const UIcampaignTaskItem* row : TaskRows()) {
                    line += (row == TaskRows().front() ? "; " : " | ") + TaskRowLine(*row);
                }
                return line;
            }),
            Check([&] { return DispatchRow() != nullptr; }, "no dispatch task waits for heroes"),
            [&](RoadSteps& r) {
                UIcampaignTaskItem* row = DispatchRow();
                sent = row->Task()->jCCampaignTaskData->id;
                return r.Press(*row->_btnDispatch);
            },
            Opened("UICampaignTaskChooseHero"),
            Line([] {
                return "hero choice: " + std::to_string(Chooser()->AllHeroDatas().size()) + " heroes, " +
                       std::to_string(Chooser()->Slots().size()) + " slots";
            }),
            [](RoadSteps& r) { return r.Press(*Chooser()->_textBtnChoose); },
            Line([] { return "chosen: " + std::to_string(Chooser()->Selection().Count()) + " heroes"; }),
            [](RoadSteps& r) { return r.Press(*Chooser()->_textBtnSure); },
            Request("game.startCampaignDispatchTask"),
            Reply("game.startCampaignDispatchTask"),
            Wait([] { return Chooser() == nullptr; }, "closed UICampaignTaskChooseHero"),
            Wait([&] { return !RunningHeroes(sent).empty(); }, "the running task's push"),
            Line([&] { return "task " + std::to_string(sent) + " running with heroes " + RunningHeroes(sent); }),
            CloseBy<UICampaignTask>("UICampaignTask"),
        });
    };
}

}  // namespace

int CampaignPlaysRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "campaign-plays");
    UICampaignMap* map = nullptr;
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        // The day's opening text shows once a day on a device: the road forgets the day, so every run shows it.
        Do([] { eng::LocalSettings::Get().SetString("WarOpening", "0"); }),
        HallPopUps::Settle,
        // The campaign's entry: the hall's campaign button, shown while the campaign is on; its screen is the
        // cross-server one.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, kCampaignFunc); },
        Opened("UICampaign_CS"),
        Check([&] { return (map = Screen()->MapContent()) != nullptr; }, "the campaign screen has no map"),
        Wait([&] { return !map->Loading() && RoadSteps::Dialog<UIWarLoading>() == nullptr; }, "the map's items"),
        Wait([&] { return !map->Focusing(); }, "map focus"),
        // The stage's plays.
        Play<UIAttackEnemy>(50, "UIAttackEnemy", "enemy battles",
                            [](const UIAttackEnemy& d) { return d.Rows().size(); }),
        Play<UICampaignDefendFight>(51, "UICampaignDefendFight", "defence battles",
                                    [](const UICampaignDefendFight& d) { return d.Rows().size(); }),
        Play<UIWarDefenseWheel>(52, "UIWarDefenseWheel"),
        Play<UIWarBomb>(4, "UIWarBomb"),
        DispatchTasks(),
        // The campaign's panels.
        Play<UIWarNextPart>(6, "UIWarNextPart"),
        Play<UINewBPCampaignDialog>(7, "UINewBPCampaignDialog", "pass levels",
                                    [](const UINewBPCampaignDialog& d) { return d.DataItemInfoList().size(); }),
        Play<UICampaignPopularScience>(1003, "UICampaignPopularScience"),
        Play<UICampaignTopRank>(1004, "UICampaignTopRank", "top-rank page",
                                [](const UICampaignTopRank& d) { return static_cast<size_t>(d.CurTabIndex()); }),
        Play<UICampaignRank>(1005, "UICampaignRank", "ranking tabs",
                             [](const UICampaignRank& d) { return d.ShowInfoKey().size(); }),
        Play<UICampaignRankReward>(1006, "UICampaignRankReward", "reward tabs",
                                   [](const UICampaignRankReward& d) { return d.ShowInfoKey().size(); }),
    });
}

}  // namespace wendle::app
