// The labour-day road: the dialog opened from its hall button and pressed through its tabs, its ranking, its daily task
// page, its bomb lottery and its store, with what they send and show printed.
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
#include "guide/FuncID.h"
#include "hall/UIHallMain.h"
#include "HallRoad.h"
#include "player/TaskItemData.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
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

UILaborDayDialog* Dialog() { return RoadSteps::Dialog<UILaborDayDialog>(); }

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
RoadStep Tab(size_t index) {
    return road::Press(
        [index]() -> const eng::SceneObject* {
            UILaborDayDialog* d = Dialog();
            const eng::Button* tab = d && index < d->Tabs().size() ? d->Tabs()[index].get() : nullptr;
            return tab ? &tab->GameObject() : nullptr;
        },
        "tab " + std::to_string(index));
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

/// "rank 1 "Ann" 600, 1 reward", a rank row as it reads; "rank 4 no one, 1 reward" for a place nobody holds.
std::string RankRowLine(const UILaborDayRankItem& row) {
    const std::string place = RoadSteps::TextOf(row.RankText());
    const std::string name = RoadSteps::TextOf(row.NameText());
    return "rank " + (place.empty() ? std::string("-") : place) +
           (name.empty() ? std::string(" no one") : " \"" + name + "\" " + RoadSteps::TextOf(row.PointText())) + ", " +
           std::to_string(row.RewardsList().size()) + (row.RewardsList().size() == 1 ? " reward" : " rewards");
}

/// The ranking's lines: its title and row count, the rows it shows, and the own row.
void PrintRanking(RoadSteps& s) {
    UILaborDayRankDialog* rank = RoadSteps::Dialog<UILaborDayRankDialog>();
    s.Say("ranking: " + RoadSteps::TextOf(rank->TitleText()) + ", " + std::to_string(rank->Rows().size()) + " rows");
    for (UILaborDayRankItem* row : Rows<UILaborDayRankItem>(rank->List())) {
        s.Say(RankRowLine(*row));
    }
    if (const UILaborDayRankItem* own = rank->SelfRank()) {
        s.Say("own row: " + RankRowLine(*own) + (Shown(own->EmptyRankText()) ? ", unranked" : ""));
    }
}

/// Whether the dialog's page `page` is there; says it is not (`what`) when it is not.
bool Found(const void* page, const std::string& what, RoadSteps& s) {
    if (!page) {
        s.Say("no " + what);
    }
    return page != nullptr;
}

UICommonDailyTask* DailyPage() { return Dialog() ? Dialog()->DailyTaskPage() : nullptr; }
UILaborDayBomb* BombPage() { return Dialog() ? Dialog()->BombPage() : nullptr; }
UICommonStore* StorePage() { return Dialog() ? Dialog()->StorePage() : nullptr; }

/// Claims the first task the daily page offers.
bool ClaimDailyTask(RoadSteps& steps) {
    using namespace road;
    UICommonDailyTask* page = nullptr;
    TaskItemPtr task;
    return steps.Go({
        Tab(kDailyTab),
        [&](RoadSteps& s) { return Found(page = DailyPage(), "daily task page", s); },
        Wait([&] { return !Rows<UICommonDailyTaskItem>(page->TaskList()).empty(); }, "task rows"),
        [&](RoadSteps& s) {
            UICommonDailyTaskItem* first = Rows<UICommonDailyTaskItem>(page->TaskList()).front();
            // The rows are views the list hands round as it sorts again: the task is taken before the claim.
            task = first->Config() ? first->Config()->CurShowTask() : nullptr;
            if (!task || !first->TaskButton()) {
                s.Say("no task on the first row");
                return false;
            }
            // The first row's button, by the row's place in the list.
            return s.Press(*first->TaskButton());
        },
        Wait([&] { return steps.frames.Answered(kClaim); }, kClaim + std::string(" reply")),
        Line([&] {
            return std::string(kClaim) + " task " + std::to_string(task->id) + " of " + std::to_string(task->Group()) +
                   " -> code " + steps.frames.LastCode(kClaim);
        }),
        Wait([&] { return task->CurState() == 2; }, "task push"),
    });
}

/// Whether every bomb of `page` has landed and gone.
bool BombsLanded(const UILaborDayBomb& page) {
    for (const eng::Ref<eng::SceneObject>& b : page.Bombs()) {
        if (b && b->ActiveSelf()) {
            return false;
        }
    }
    return true;
}

/// Draws ten of pool A and waits for the bombs to land and go.
bool DrawBombs(RoadSteps& steps) {
    using namespace road;
    UILaborDayBomb* page = nullptr;
    return steps.Go({
        [&](RoadSteps& s) { return Found(page = BombPage(), "bomb page", s); },
        Tab(kBombTab),
        Press("UILaborDayDialog/UILaborDayBomb/_btnTenA"),
        Request(kLottery),
        Wait([&] { return steps.frames.Answered(kLottery) && page->EffectCount() > 0; },
             kLottery + std::string(" bombs")),
        Line([&] {
            return std::string(kLottery) + " 1104 -> " + std::to_string(ItemsOf(steps.frames, kLottery)) +
                   " rewards, " + std::to_string(page->EffectCount()) + " bombs";
        }),
        Wait([&] { return BombsLanded(*page); }, "bombs landed"),
        Line([&] { return "bombs landed; milestone progress " + RoadSteps::TextOf(page->PointText()); }),
    });
}

/// "store: Labour store rows 501 100, 502 200", the store's title and its rows' prices.
std::string StoreLine(UICommonStore& page) {
    std::string line;
    for (UICommonStoreItem* row : Rows<UICommonStoreItem>(page.List())) {
        line += (line.empty() ? "" : ", ") + std::to_string(row->Config() ? row->Config()->id : 0) + " " +
                RoadSteps::TextOf(row->PayText());
    }
    return "store: " + RoadSteps::TextOf(page.StoreTitle()) + " rows " + line;
}

/// Buys the store page's first row after its confirmation.
bool BuyFromStore(RoadSteps& steps) {
    using namespace road;
    UICommonStore* page = nullptr;
    return steps.Go({
        Tab(kStoreTab),
        [&](RoadSteps& s) { return Found(page = StorePage(), "store page", s); },
        Wait([&] { return !Rows<UICommonStoreItem>(page->List()).empty(); }, "store rows"),
        Line([&] { return StoreLine(*page); }),
        [&](RoadSteps& s) {
            eng::Button* pay = Rows<UICommonStoreItem>(page->List()).front()->PayButton();
            if (!pay) {
                s.Say("no buy button");
                return false;
            }
            // The first row's buy button, by the row's place in the list.
            return s.Press(*pay);
        },
        Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, "purchase confirmation"),
        Press("UIPopupDialog/btn0"),
        Request(kBuy),
        Wait([&] { return steps.frames.Answered(kBuy); }, kBuy + std::string(" reply")),
        Line([&] { return std::string(kBuy) + " -> code " + steps.frames.LastCode(kBuy); }),
    });
}

}  // namespace

int LabourDayRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "labour-day");
    RoadFrames& frames = steps.frames;
    // The hall asks for the activity configs on showing; the dialog hands its pages the event's sub-activities.
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Wait(
            [] {
                return ActivityMgr::Instance()->GetConfigFromServerType(UILaborDayDialog::kFight,
                                                                        UILaborDayDialog::kLaborDay) != nullptr;
            },
            "labour day configs"),
        // The event's hall button shows while the event runs; its function opens the dialog.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, static_cast<int32_t>(FuncID::LaborDay)); },
        Opened("UILaborDayDialog"),
        Wait([] { return Dialog() != nullptr && Dialog()->Tabs().size() == UILaborDayDialog::kPages; },
             "labour-day dialog"),
        Line([] { return TabsLine(*Dialog()); }),
        Line([] { return "timer shown: " + std::string(Shown(Dialog()->TimerText()) ? "yes" : "no"); }),

        // The rank page, selected first, asks for the labour ranking; its reward button opens the full ranking.
        Request(kRank),
        Wait([&] { return frames.Answered(kRank); }, kRank + std::string(" reply")),
        Press("UILaborDayDialog/UICommonRank/_btnReward"),
        Shown<UILaborDayRankDialog>("labour-day ranking"),
        Lines(PrintRanking),
        Press("UILaborDayRankDialog/btnClose"),
        Wait([] { return RoadSteps::Dialog<UILaborDayRankDialog>() == nullptr; }, "closed ranking"),

        ClaimDailyTask,
        DrawBombs,
        BuyFromStore,
        Press("UILaborDayDialog/btnClose"),
        Wait([] { return Dialog() == nullptr; }, "closed labour-day dialog"),
        Say("labour-day dialog closed"),
    });
}

}  // namespace wendle::app
