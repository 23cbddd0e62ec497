// The world-map ranking road: the hall's ranking button, the event dialog's three tabs and their requests.
#include <string>
#include <vector>

#include "activities/ui/events/common/UICommonStoreItem.h"
#include "activities/ui/events/world_rank/SlgOnRankPlace.h"
#include "activities/ui/events/world_rank/UISlgOnRank.h"
#include "activities/ui/events/world_rank/UISlgOnRankItem.h"
#include "activities/ui/events/world_rank/UISlgOnRankRank.h"
#include "activities/ui/events/world_rank/UISlgOnRankShop.h"
#include "activities/ui/events/world_rank/UISlgOnRankTask.h"
#include "activities/ui/events/world_rank/UISlgOnRankTaskItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "player/TaskItemData.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupDialog.h"
#include "worldmap/season/SlgOnRankMgr.h"

namespace wendle::app {
namespace {

constexpr const char* kConfig = "game.getActivityConfig";
constexpr const char* kRank = "game.getRank";
constexpr const char* kClaim = "game.receiveQuestReward";
constexpr const char* kBuy = "game.shopPurchase";

UISlgOnRank* Event() { return RoadSteps::Dialog<UISlgOnRank>(); }

std::string Label(UISlgOnRank& d, const char* path) {
    UILink* link = d.GameObject().GetComponent<UILink>();
    return RoadSteps::TextOf(link ? link->Get<eng::Text>(path) : nullptr);
}

/// The row views a list shows, in index order.
template <class Row>
std::vector<Row*> Rows(ScrollViewFiller* list) {
    std::vector<Row*> rows;
    for (size_t i = 0; list && i < list->ActiveItems.size(); ++i) {
        if (auto* r = list->ActiveItems[i].As<Row>()) {
            rows.push_back(r);
        }
    }
    return rows;
}

/// "rank rows: 1 Scout 5000, 2 - -, ...": place, name and score of every shown row ("-" for a blank).
std::string RankLine(UISlgOnRankRank& page) {
    std::string out;
    for (UISlgOnRankItem* row : Rows<UISlgOnRankItem>(page.List())) {
        const auto blank = [](const eng::Text* t) {
            const std::string s = RoadSteps::TextOf(t);
            return s.empty() ? std::string("-") : s;
        };
        out += (out.empty() ? "" : ", ") + blank(row->txtRank.get()) + " " + blank(row->txtUserName.get()) + " " +
               blank(row->txtScore.get());
    }
    return "rank rows: " + out + " (reserved places left empty: " + std::to_string(page.AddEmpty()) + ")";
}

/// "tasks: 2100202 state 1, ...", the score tasks in list order.
std::string TasksLine(const UISlgOnRankTask& page) {
    std::string out;
    for (const auto& group : page.Groups()) {
        if (TaskItemPtr task = group ? group->CurShowTask() : nullptr) {
            out += (out.empty() ? "" : ", ") + std::to_string(task->id) + " state " + std::to_string(task->CurState());
        }
    }
    return "tasks: " + out;
}

std::string ShopLine(const UISlgOnRankShop& page, int32_t tab) {
    std::string out;
    for (const auto& row : page.GiftShops()) {
        out += (out.empty() ? "" : ", ") + std::to_string(row->id);
    }
    return "gift sub-tab " + std::to_string(tab) + ": " + (out.empty() ? "none" : out);
}

/// "own place 1, score 5000 ("1"), 3 reward cells": the own place, its label and the rank tab's reward cells.
std::string OwnLine() {
    UISlgOnRank& d = *Event();
    const SlgOnRankPlace own = SlgOnRankPlace::Own(ERankType::RANK_TYPE_SLG_ONRANK, d.Rank()->AddEmpty());
    return "own place " + std::to_string(own.shown) + ", score " + std::to_string(own.score) + " (\"" +
           Label(d, "goRank/txtSelfRank") + "\"), " + std::to_string(d.Rank()->AwardList().size()) + " reward cells";
}

/// The first task row's claim button while it is shown; null (after its line) when there is none.
const eng::SceneObject* ClaimButton(RoadSteps& s) {
    std::vector<UISlgOnRankTaskItem*> rows = Rows<UISlgOnRankTaskItem>(Event()->Task()->List());
    eng::Button* take = rows.empty() ? nullptr : rows.front()->ClaimButton();
    if (!take || !Shown(take)) {
        s.Say("no claim button on the first task");
        return nullptr;
    }
    return &take->GameObject();
}

/// The first good's pay button on the shop's sub-tab; null (after its line) when there is none.
const eng::SceneObject* PayButton(RoadSteps& s) {
    std::vector<UICommonStoreItem*> goods = Rows<UICommonStoreItem>(Event()->Shop()->List());
    eng::Button* pay = goods.empty() ? nullptr : goods.front()->PayButton();
    if (!pay) {
        s.Say("no pay button on the second sub-tab");
        return nullptr;
    }
    return &pay->GameObject();
}

/// Presses the widget `find` gives, stopping (after `find`'s line) when it gives none.
RoadStep PressFound(const eng::SceneObject* (*find)(RoadSteps&)) {
    return [find](RoadSteps& s) {
        const eng::SceneObject* widget = find(s);
        return widget && s.Press(*widget);
    };
}

}  // namespace

int WorldmapRankRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "worldmap-rank");
    RoadFrames& frames = steps.frames;
    size_t configsBefore = 0;
    std::string before;
    size_t messagesBefore = 0;
    // The hall shows its ranking button once the activity configs say the event is open.
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Wait([] { return SlgOnRankMgr::Instance()->IsActivityOpen(); }, "world-map ranking open"),
        Wait([] { return Shown(UIHallMain::Instance()->BtnSlgOnRank()); }, "hall ranking button"),
        Do([&] { configsBefore = frames.Sent(kConfig); }),
        Press("UIHallMain/btnSlgOnRank"),
        Wait([] { return Event() != nullptr; }, "ranking dialog"),
        Do([] {
            // The made-up layout's ranking list is one row high: every row is brought into view.
            UILink* link = Event()->GameObject().GetComponent<UILink>();
            if (auto* list = link ? link->Get<ScrollViewFiller>("goRank/goRank") : nullptr) {
                list->CellSize = 5;
            }
        }),
        Wait([&] { return frames.Sent(kConfig) > configsBefore && frames.Answered(kConfig); },
             kConfig + std::string(" reply")),
        Request(kRank),
        Wait([&] { return frames.Answered(kRank) && Event() && Event()->Rank()->ListBuilds() > 0; },
             kRank + std::string(" rows")),
        Line([] { return RankLine(*Event()->Rank()); }),
        Line(OwnLine),

        // The score tasks: the completed one is claimed; the push that comes with the reply moves it to the claimed.
        Press("UISlgOnRank/goTabs/Tab1"),
        Wait([] { return Shown(Event()->Task()); }, "task tab"),
        Line([] { return TasksLine(*Event()->Task()); }),
        // The first task's claim, by the row's place in the list.
        Do([&] { before = TasksLine(*Event()->Task()); }),
        PressFound(ClaimButton),
        Request(kClaim),
        Wait([&] { return frames.Answered(kClaim); }, kClaim + std::string(" reply")),
        Wait([&] { return TasksLine(*Event()->Task()) != before; }, "task list rebuilt"),
        Line([&] {
            return std::string(kClaim) + " -> code " + frames.LastCode(kClaim) + "; " + TasksLine(*Event()->Task());
        }),

        // The gift shop: the second sub-tab's row is bought after the confirmation.
        Press("UISlgOnRank/goTabs/Tab2"),
        Wait([] { return Shown(Event()->Shop()); }, "shop tab"),
        Line([] { return ShopLine(*Event()->Shop(), 0); }),
        Press("UISlgOnRank/goShop/goTabs/Tab1"),
        Line([] { return ShopLine(*Event()->Shop(), 1); }),
        [&](RoadSteps& s) {
            const eng::SceneObject* pay = PayButton(s);
            messagesBefore = RoadSteps::Messages().size();
            return pay && s.Press(*pay);
        },
        Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, "purchase confirmation"),
        Press("UIPopupDialog/btn0"),
        Request(kBuy),
        Wait([&] { return frames.Answered(kBuy); }, kBuy + std::string(" reply")),
        Wait([&] { return RoadSteps::Messages().size() >= messagesBefore + 2; }, "purchase messages"),
        Line([&] { return std::string(kBuy) + " -> code " + frames.LastCode(kBuy); }),
        Lines([&](RoadSteps& s) {
            const auto messages = RoadSteps::Messages();
            for (size_t i = messagesBefore; i < messages.size(); ++i) {
                s.Say("message " + std::to_string(messages[i].second) + ": " + messages[i].first);
            }
        }),

        Press("UISlgOnRank/btnClose"),
        Wait([] { return Event() == nullptr; }, "dialog closed"),
        Line([] {
            return "dialog closed; hall ranking button " +
                   std::string(Shown(UIHallMain::Instance()->BtnSlgOnRank()) ? "shown" : "hidden");
        }),
    });
}

}  // namespace wendle::app
