// The ranking-event roads: the staged ranking event's dialog opened from its hall button, its total ranking from the
// left panel and the running stage's score rules from the stage panel, then the trigger gifts from theirs; and the
// same dialog once only the final stage is open, with the end panel's results. Pressed through the presser, with
// what each shows printed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankActivityEndPanel.h"
#include "activities/ui/onrank/UIOnRankActivityLeftPanel.h"
#include "activities/ui/onrank/UIOnRankActivityStagePanel.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "activities/ui/onrank/UIStageInfoItem.h"
#include "activities/ui/onrank/UIStageScoreList.h"
#include "engine/ui/Text.h"
#include "guide/FuncID.h"
#include "hall/UIHallMain.h"
#include "HallDialogSteps.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "player/ui/trigger/UITriggerGift.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::app {
namespace {

using namespace road;

UIOnRankActivity* Event() { return RoadSteps::Dialog<UIOnRankActivity>(); }

/// Whether the event's dialog shows with both of its sides filled.
bool Revealed() { return Event() && Event()->Alpha() == 1.0f; }

/// "stage 1 running: Stage one, 2 rewards, 2 tasks; total rewards 1" of the event's two sides.
std::string EventLine() {
    const UIOnRankActivity& event = *Event();
    const UIOnRankActivityStagePanel* stage = event.StagePanel();
    const UIOnRankActivityLeftPanel* left = event.LeftPanel();
    std::string line = "event: stage " + std::to_string(stage ? stage->CurTabIndex() : 0);
    if (stage) {
        line += ", " + RoadSteps::TextOf(stage->_txtStageName.get()) + ", " +
                std::to_string(stage->AwardList().size()) + " rewards, " + std::to_string(stage->Shown().size()) +
                " tasks";
    }
    if (left) {
        line += "; total rewards " + std::to_string(left->AwardList().size());
    }
    return line;
}

/// "end: Stage one 5 2100 | ...; Rank: 7, Score: 7300; total rewards 1" of the end panel: each stage row's name,
/// place and score, the total ranking's place and score, and the total ranking's rewards.
std::string EndLine() {
    const UIOnRankActivityEndPanel* end = Event()->EndPanel();
    if (!end || !end->GameObject().ActiveInHierarchy()) {
        return "end: no end panel";
    }
    std::string rows;
    for (const auto& row : end->StageRows()) {
        if (const UIStageInfoItem* item = row.get()) {
            rows += (rows.empty() ? "" : " | ") + RoadSteps::TextOf(item->_txtStageName.get()) + " " +
                    RoadSteps::TextOf(item->_txtRank.get()) + " " + RoadSteps::TextOf(item->_txtScore.get());
        }
    }
    return "end: " + rows + "; " + RoadSteps::TextOf(end->_txtRank.get()) + ", " +
           RoadSteps::TextOf(end->_txtScore.get()) + "; total rewards " + std::to_string(end->AwardList().size());
}

/// The rows the ranking dialog lists.
size_t RankedRows() {
    const UIOnRankResultList* list = RoadSteps::Dialog<UIOnRankResultList>();
    return list && list->List() ? static_cast<size_t>(list->List()->ItemsParams().Count()) : 0;
}

}  // namespace

int RankingEventRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "ranking-event");
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        HallPopUps::Settle,
        // The event's hall button, while a stage runs; the dialog shows once its two sides are filled.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, static_cast<int32_t>(FuncID::OnRankActivity)); },
        Wait(Revealed, "the event's filled sides"),
        Opened("UIOnRankActivity"),
        Line(EventLine),
        // The total ranking from the left panel.
        Press("UIOnRankActivity/goLeftPanel/_btnTotalRankList"),
        Opened("UIOnRankResultList"),
        Wait([] { return RankedRows() > 0; }, "the total ranking's rows"),
        Line([] { return "total ranking: " + std::to_string(RankedRows()) + " rows"; }),
        CloseBy<UIOnRankResultList>("UIOnRankResultList"),
        // The running stage's score rules.
        Press("UIOnRankActivity/goStagePanel/_btnDetail"),
        Opened("UIStageScoreList"),
        CloseBy<UIStageScoreList>("UIStageScoreList"),
        CloseBy<UIOnRankActivity>("UIOnRankActivity"),
        // The trigger gifts, whose button shows while an offer runs: a card per running offer.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, static_cast<int32_t>(FuncID::TriggerGift)); },
        Opened("UITriggerGift"),
        Line([] {
            return "trigger gifts: " + std::to_string(RoadSteps::Dialog<UITriggerGift>()->Cards().size()) + " cards";
        }),
        Press("UITriggerGift/imgMask"),
        Wait([] { return RoadSteps::Dialog<UITriggerGift>() == nullptr; }, "closed UITriggerGift"),
    });
}

int RankingEventRoad::RunFinalStage(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "ranking-event-end");
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        HallPopUps::Settle,
        // The event's hall button stays while the final stage is open; the dialog shows once its left side and the
        // end panel, which waits for the five rankings, are filled.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, static_cast<int32_t>(FuncID::OnRankActivity)); },
        Wait(Revealed, "the event's filled sides"),
        Opened("UIOnRankActivity"),
        Line(EndLine),
        CloseBy<UIOnRankActivity>("UIOnRankActivity"),
    });
}

}  // namespace wendle::app
