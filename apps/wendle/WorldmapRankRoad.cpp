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

void Print(const std::string& line) { RoadSteps::PrintLine("worldmap-rank", line); }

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

}  // namespace

int WorldmapRankRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    RoadFrames& frames = steps.frames;

    // The hall shows its ranking button once the activity configs say the event is open.
    if (!steps.Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen") ||
        !steps.Wait([] { return SlgOnRankMgr::Instance()->IsActivityOpen(); }, "world-map ranking open") ||
        !steps.Wait([] { return Shown(UIHallMain::Instance()->BtnSlgOnRank()); }, "hall ranking button")) {
        return 1;
    }
    const size_t configsBefore = frames.Sent(kConfig);
    if (!steps.Press("UIHallMain/btnSlgOnRank") || !steps.Wait([] { return Event() != nullptr; }, "ranking dialog")) {
        return 1;
    }
    // The made-up layout's ranking list is one row high: every row is brought into view.
    UILink* link = Event()->GameObject().GetComponent<UILink>();
    if (auto* list = link ? link->Get<ScrollViewFiller>("goRank/goRank") : nullptr) {
        list->CellSize = 5;
    }
    if (!steps.Wait([&] { return frames.Sent(kConfig) > configsBefore && frames.Answered(kConfig); },
                    kConfig + std::string(" reply")) ||
        !steps.Request(kRank)) {
        return 1;
    }
    UISlgOnRank* d = nullptr;
    if (!steps.Wait([&] { return frames.Answered(kRank) && Event() && Event()->Rank()->ListBuilds() > 0; },
                    kRank + std::string(" rows"))) {
        return 1;
    }
    d = Event();
    Print(RankLine(*d->Rank()));
    const SlgOnRankPlace own = SlgOnRankPlace::Own(ERankType::RANK_TYPE_SLG_ONRANK, d->Rank()->AddEmpty());
    Print("own place " + std::to_string(own.shown) + ", score " + std::to_string(own.score) + " (\"" +
          Label(*d, "goRank/txtSelfRank") + "\"), " + std::to_string(d->Rank()->AwardList().size()) + " reward cells");

    // The score tasks: the completed one is claimed; the push that comes with the reply moves it to the claimed.
    if (!steps.Press("UISlgOnRank/goTabs/Tab1") || !steps.Wait([] { return Shown(Event()->Task()); }, "task tab")) {
        return 1;
    }
    UISlgOnRankTask* tasks = Event()->Task();
    Print(TasksLine(*tasks));
    std::vector<UISlgOnRankTaskItem*> rows = Rows<UISlgOnRankTaskItem>(tasks->_svf.get());
    eng::Button* take = rows.empty() ? nullptr : rows.front()->_btnGet.get();
    if (!take || !Shown(take)) {
        Print("no claim button on the first task");
        return 1;
    }
    // The first task's claim, by the row's place in the list.
    const std::string before = TasksLine(*tasks);
    if (!steps.Press(*take)) {
        return 1;
    }
    if (!steps.Request(kClaim) ||
        !steps.Wait([&] { return frames.Answered(kClaim); }, kClaim + std::string(" reply")) ||
        !steps.Wait([&] { return TasksLine(*Event()->Task()) != before; }, "task list rebuilt")) {
        return 1;
    }
    Print(std::string(kClaim) + " -> code " + frames.LastCode(kClaim) + "; " + TasksLine(*Event()->Task()));

    // The gift shop: the second sub-tab's row is bought after the confirmation.
    if (!steps.Press("UISlgOnRank/goTabs/Tab2") || !steps.Wait([] { return Shown(Event()->Shop()); }, "shop tab")) {
        return 1;
    }
    UISlgOnRankShop* shop = Event()->Shop();
    Print(ShopLine(*shop, 0));
    if (!steps.Press("UISlgOnRank/goShop/goTabs/Tab1")) {
        return 1;
    }
    shop = Event()->Shop();
    Print(ShopLine(*shop, 1));
    std::vector<UICommonStoreItem*> goods = Rows<UICommonStoreItem>(shop->List());
    eng::Button* pay = goods.empty() ? nullptr : goods.front()->_btnPay.get();
    if (!pay) {
        Print("no pay button on the second sub-tab");
        return 1;
    }
    const size_t messagesBefore = RoadSteps::Messages().size();
    if (!steps.Press(*pay)) {
        return 1;
    }
    if (!steps.Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); },
                    "purchase confirmation") ||
        !steps.Press("UIPopupDialog/btn0") || !steps.Request(kBuy) ||
        !steps.Wait([&] { return frames.Answered(kBuy); }, kBuy + std::string(" reply")) ||
        !steps.Wait([&] { return RoadSteps::Messages().size() >= messagesBefore + 2; }, "purchase messages")) {
        return 1;
    }
    Print(std::string(kBuy) + " -> code " + frames.LastCode(kBuy));
    const auto messages = RoadSteps::Messages();
    for (size_t i = messagesBefore; i < messages.size(); ++i) {
        Print("message " + std::to_string(messages[i].second) + ": " + messages[i].first);
    }

    if (!steps.Press("UISlgOnRank/btnClose") || !steps.Wait([] { return Event() == nullptr; }, "dialog closed")) {
        return 1;
    }
    Print("dialog closed; hall ranking button " +
          std::string(Shown(UIHallMain::Instance()->BtnSlgOnRank()) ? "shown" : "hidden"));
    return 0;
}

}  // namespace wendle::app
