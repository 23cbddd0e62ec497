// The labour-day road: the dialog opened by name and pressed through its tabs, its ranking, its daily task page, its
// bomb lottery and its store, with what they send and show printed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/UICommonDailyTask.h"
#include "activities/ui/events/common/UICommonDailyTaskItem.h"
#include "activities/ui/events/common/UICommonStore.h"
#include "activities/ui/events/common/UICommonStoreItem.h"
#include "activities/ui/events/labour_day/UILaborDayBomb.h"
#include "activities/ui/events/labour_day/UILaborDayDialog.h"
#include "activities/ui/events/labour_day/UILaborDayRankDialog.h"
#include "activities/ui/events/labour_day/UILaborDayRankItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "player/TaskItemData.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupDialog.h"

namespace wendle::app {
namespace {

constexpr const char* kRank = "game.getRank";
constexpr const char* kClaim = "game.receiveQuestReward";
constexpr const char* kLottery = "game.lottery";
constexpr const char* kBuy = "game.shopPurchase";
constexpr size_t kDailyTab = 1;
constexpr size_t kBombTab = 4;
constexpr size_t kStoreTab = 5;

void Print(const std::string& line) { RoadSteps::PrintLine("labour-day", line); }

UILaborDayDialog* Dialog() { return RoadSteps::Dialog<UILaborDayDialog>(); }

template <class C>
C* Part(const char* name) {
    UILaborDayDialog* d = Dialog();
    UILink* link = d ? d->GameObject().GetComponent<UILink>() : nullptr;
    return link ? link->Get<C>(name) : nullptr;
}

/// The items the last answer to `command` lists (each carries one "number").
size_t ItemsOf(const RoadFrames& frames, const std::string& command) {
    const auto it = frames.replies.find(command);
    if (it == frames.replies.end() || it->second.empty()) {
        return 0;
    }
    size_t n = 0;
    const std::string& text = it->second.back();
    for (size_t at = text.find("\"number\""); at != std::string::npos; at = text.find("\"number\"", at + 1)) {
        ++n;
    }
    return n;
}

/// Presses tab `index` of the dialog (the tabs are copies of one template).
bool Tab(RoadSteps& steps, size_t index) {
    UILaborDayDialog* d = Dialog();
    if (!d || index >= d->Tabs().size() || !d->Tabs()[index]) {
        Print("no tab " + std::to_string(index));
        return false;
    }
    return steps.Press(*d->Tabs()[index]);
}

/// "tabs: Ranking, Daily tasks, ...; selected 0".
std::string TabsLine(UILaborDayDialog& d) {
    std::string out;
    for (size_t i = 0; i < d.Tabs().size(); ++i) {
        eng::SceneObject* label = d.Strip().Part(i, "txtTab");
        out += (out.empty() ? "" : ", ") + RoadSteps::TextOf(label ? label->GetComponent<eng::Text>() : nullptr);
    }
    return "tabs: " + out + "; selected " + std::to_string(d.IndexClicking());
}

/// The list's row views of type `R`, in list order.
template <class R>
std::vector<R*> Rows(ScrollViewFiller* list) {
    std::vector<R*> rows;
    for (size_t i = 0; list && i < list->ActiveItems.size(); ++i) {
        if (auto* row = list->ActiveItems[i].As<R>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

/// "rank 1 "Ann" 600, 1 reward", a rank row as it reads.
std::string RankRowLine(const UILaborDayRankItem& row) {
    return "rank " + RoadSteps::TextOf(row._txtRank.get()) + " \"" + RoadSteps::TextOf(row._txtPlayerName.get()) +
           "\" " + RoadSteps::TextOf(row._txtPoint.get()) + ", " + std::to_string(row.RewardsList().size()) +
           (row.RewardsList().size() == 1 ? " reward" : " rewards");
}

/// The ranking's lines: its rows, the visible ones, and the own row.
bool PrintRanking(RoadSteps& steps) {
    if (!steps.Press("UILaborDayDialog/UICommonRank/_btnReward") ||
        !steps.Wait([] { return RoadSteps::Dialog<UILaborDayRankDialog>() != nullptr; }, "labour-day ranking")) {
        return false;
    }
    UILaborDayRankDialog* rank = RoadSteps::Dialog<UILaborDayRankDialog>();
    UILink* link = rank->GameObject().GetComponent<UILink>();
    Print("ranking: " + RoadSteps::TextOf(link->Get<eng::Text>("txtTitle")) + ", " +
          std::to_string(rank->Rows().size()) + " rows");
    for (UILaborDayRankItem* row : Rows<UILaborDayRankItem>(link->Get<ScrollViewFiller>("svfScrollView"))) {
        Print(RankRowLine(*row));
    }
    if (const UILaborDayRankItem* own = link->Get<UILaborDayRankItem>("goSelfRank")) {
        Print("own row: " + RankRowLine(*own) + (Shown(own->_txtEmptyRank.get()) ? ", unranked" : ""));
    }
    return steps.Press("UILaborDayRankDialog/btnClose") &&
           steps.Wait([] { return RoadSteps::Dialog<UILaborDayRankDialog>() == nullptr; }, "closed ranking");
}

/// Claims the first task the daily page offers.
bool ClaimDailyTask(RoadSteps& steps) {
    auto* page = Part<UICommonDailyTask>("UICommonDailyTask");
    if (!Tab(steps, kDailyTab) || !page ||
        !steps.Wait([&] { return !Rows<UICommonDailyTaskItem>(page->_svfScrollView.get()).empty(); }, "task rows")) {
        return false;
    }
    UICommonDailyTaskItem* first = Rows<UICommonDailyTaskItem>(page->_svfScrollView.get()).front();
    // The rows are views the list hands round as it sorts again: the task is taken before the claim.
    const TaskItemPtr task = first->Config() ? first->Config()->CurShowTask() : nullptr;
    if (!task || !first->_btnTask) {
        Print("no task on the first row");
        return false;
    }
    // The first row's button, by the row's place in the list.
    if (!steps.Press(*first->_btnTask)) {
        return false;
    }
    if (!steps.Wait([&] { return steps.frames.Answered(kClaim); }, kClaim + std::string(" reply"))) {
        return false;
    }
    Print(std::string(kClaim) + " task " + std::to_string(task->id) + " of " + std::to_string(task->Group()) +
          " -> code " + steps.frames.LastCode(kClaim));
    return steps.Wait([&] { return task->CurState() == 2; }, "task push");
}

/// Draws ten of pool A and waits for the bombs to land and go.
bool DrawBombs(RoadSteps& steps) {
    auto* page = Part<UILaborDayBomb>("UILaborDayBomb");
    if (!Tab(steps, kBombTab) || !page || !steps.Press("UILaborDayDialog/UILaborDayBomb/_btnTenA") ||
        !steps.Request(kLottery)) {
        return false;
    }
    if (!steps.Wait([&] { return steps.frames.Answered(kLottery) && page->EffectCount() > 0; },
                    kLottery + std::string(" bombs"))) {
        return false;
    }
    Print(std::string(kLottery) + " 1104 -> " + std::to_string(ItemsOf(steps.frames, kLottery)) + " rewards, " +
          std::to_string(page->EffectCount()) + " bombs");
    if (!steps.Wait(
            [&] {
                for (const eng::Ref<eng::SceneObject>& b : page->Bombs()) {
                    if (b && b->ActiveSelf()) {
                        return false;
                    }
                }
                return true;
            },
            "bombs landed")) {
        return false;
    }
    Print("bombs landed; milestone progress " + RoadSteps::TextOf(page->_txtPoint.get()));
    return true;
}

/// Buys the store page's first row after its confirmation.
bool BuyFromStore(RoadSteps& steps) {
    auto* page = Part<UICommonStore>("UICommonStore");
    if (!Tab(steps, kStoreTab) || !page ||
        !steps.Wait([&] { return !Rows<UICommonStoreItem>(page->_svfScrollView.get()).empty(); }, "store rows")) {
        return false;
    }
    std::vector<UICommonStoreItem*> rows = Rows<UICommonStoreItem>(page->_svfScrollView.get());
    std::string line;
    for (UICommonStoreItem* row : rows) {
        line += (line.empty() ? "" : ", ") + std::to_string(row->Config() ? row->Config()->id : 0) + " " +
                RoadSteps::TextOf(row->_txtPay.get());
    }
    Print("store: " + RoadSteps::TextOf(page->_txtStore1.get()) + " rows " + line);
    UICommonStoreItem* first = rows.front();
    if (!first->_btnPay) {
        Print("no buy button");
        return false;
    }
    // The first row's buy button, by the row's place in the list.
    if (!steps.Press(*first->_btnPay)) {
        return false;
    }
    if (!steps.Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); },
                    "purchase confirmation") ||
        !steps.Press("UIPopupDialog/btn0") || !steps.Request(kBuy) ||
        !steps.Wait([&] { return steps.frames.Answered(kBuy); }, kBuy + std::string(" reply"))) {
        return false;
    }
    Print(std::string(kBuy) + " -> code " + steps.frames.LastCode(kBuy));
    return true;
}

}  // namespace

int LabourDayRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    RoadFrames& frames = steps.frames;

    // The hall asks for the activity configs on showing; the dialog hands its pages the event's sub-activities.
    if (!steps.Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen") ||
        !steps.Wait(
            [] {
                return ActivityMgr::Instance()->GetConfigFromServerType(UILaborDayDialog::kFight,
                                                                        UILaborDayDialog::kLaborDay) != nullptr;
            },
            "labour day configs")) {
        return 1;
    }
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    Print("open UILaborDayDialog");
    ui->OpenUI("UILaborDayDialog", nullptr, false);
    if (!steps.Wait([] { return Dialog() != nullptr && Dialog()->Tabs().size() == UILaborDayDialog::kPages; },
                    "labour-day dialog")) {
        return 1;
    }
    Print(TabsLine(*Dialog()));
    Print("timer shown: " + std::string(Shown(Part<eng::Text>("txtTimer")) ? "yes" : "no"));

    // The rank page, selected first, asks for the labour ranking; its reward button opens the full ranking.
    if (!steps.Request(kRank) || !steps.Wait([&] { return frames.Answered(kRank); }, kRank + std::string(" reply")) ||
        !PrintRanking(steps)) {
        return 1;
    }
    if (!ClaimDailyTask(steps) || !DrawBombs(steps) || !BuyFromStore(steps)) {
        return 1;
    }
    if (!steps.Press("UILaborDayDialog/btnClose") ||
        !steps.Wait([] { return Dialog() == nullptr; }, "closed labour-day dialog")) {
        return 1;
    }
    Print("labour-day dialog closed");
    return 0;
}

}  // namespace wendle::app
