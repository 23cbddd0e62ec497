// The timed-commander road: the event's dialog is the one its activity type opens and every tab, card and button is
// pressed through the presser, so what is printed is what the dialog itself shows and sends.
#include <string>
#include <vector>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "heroes/HeroCardData.h"
#include "net/records/HeroRecords.gen.h"
#include "player/ui/commander/CommanderBookItemCell.h"
#include "player/ui/commander/TCHeroItemInfo.h"
#include "player/ui/commander/TimedCommandBreakNodeInfo.h"
#include "player/ui/commander/TimedCommandExchangeNodeInfo.h"
#include "player/ui/commander/TimedCommandStoreNodeInfo.h"
#include "player/ui/commander/UITimeCommanderTipDialog.h"
#include "player/ui/commander/UITimedCommanderStoreDialog.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/shared/UIResItem.h"

namespace wendle::app {
namespace {

constexpr const char* kDialog = "UITimedCommanderStoreDialog";
constexpr const char* kGoods = "game.getShopConfig";
constexpr const char* kConvert = "game.randomConvertHeroCard";
constexpr const char* kBreak = "game.dismantleHeroCard";
constexpr int64_t kSourceCard = 602;  ///< the blue card the road converts

void Print(const std::string& line) { RoadSteps::PrintLine("timed-commander", line); }

UITimedCommanderStoreDialog* Store() { return RoadSteps::Dialog<UITimedCommanderStoreDialog>(); }

std::string Counter(const eng::SceneObject* host) {
    const auto* res = host ? host->GetComponent<UIResItem>() : nullptr;
    return Shown(host) && res ? RoadSteps::TextOf(res->_txtNumber.get()) : std::string("hidden");
}

/// "tab 3: rows 2004; bar 0, 500", the rows a store tab lists and its two counters.
std::string TabLine(int tab, UITimedCommanderStoreDialog& dlg) {
    std::string line = "tab " + std::to_string(tab) + ":";
    if (const TimedCommandStoreNodeInfo* node = dlg.StoreNode(); node && Shown(node)) {
        line += " rows";
        for (const auto& row : node->ShopDatas()) {
            line += " " + std::to_string(row->id);
        }
    } else if (Shown(dlg.ExchangeNode())) {
        line += " conversion, " + std::to_string(dlg.ExchangeNode()->Cards().size()) + " cards";
    } else if (Shown(dlg.BreakNode())) {
        line += " dismantling, " + std::to_string(dlg.BreakNode()->Cards().size()) + " cards";
    }
    const eng::SceneObject& root = dlg.GameObject();
    return line + "; bar " + Counter(root.FindChild("goGoldRes")) + ", " + Counter(root.FindChild("goMoneyRes"));
}

/// The newest message line, or "none".
std::string LastMessage() {
    const auto messages = RoadSteps::Messages();
    return messages.empty() ? std::string("none") : messages.back().first;
}

/// The path of the conversion list's cell of card `id`; empty without one.
std::string SourceCellPath(const TimedCommandExchangeNodeInfo& node, int64_t id) {
    for (const auto& cell : node.Cells()) {
        if (cell && Shown(cell.get()) && cell->Card() && cell->Card()->ID() == id) {
            return RoadSteps::PathBelow(cell->GameObject());
        }
    }
    return {};
}

}  // namespace

int TimedCommanderRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    RoadFrames& frames = steps.frames;

    if (!steps.Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen") ||
        !steps.Wait(
            [] {
                return !ActivityMgr::Instance()->GetConfigsFromType(UITimedCommanderStoreDialog::kActivityId).empty();
            },
            "timed commander config")) {
        return 1;
    }
    Print("dispatch " + std::to_string(UITimedCommanderStoreDialog::kStoreGroup));
    ActivityEventManager::Instance()->Dispatch(UITimedCommanderStoreDialog::kStoreGroup);
    if (!steps.Wait([] { return Store() != nullptr; }, kDialog)) {
        return 1;
    }
    Print(std::string("open ") + kDialog);
    if (!steps.Request(kGoods) ||
        !steps.Wait([] { return Store() && Store()->BtnType() != TimedCommanderBtnType::None; }, "first tab")) {
        return 1;
    }
    Print(TabLine(1, *Store()));
    for (int tab = 2; tab <= UITimedCommanderStoreDialog::kTabCount; ++tab) {
        if (!steps.Press(std::string(kDialog) + "/goTab/" + UITimedCommanderStoreDialog::kTabName +
                         std::to_string(tab))) {
            return 1;
        }
        Print(TabLine(tab, *Store()));
    }

    // Conversion: a blue card whose random cost the player can pay; the way is chosen by itself.
    if (!steps.Press(std::string(kDialog) + "/goTab/" + UITimedCommanderStoreDialog::kTabName + "6")) {
        return 1;
    }
    TimedCommandExchangeNodeInfo* exchange = Store()->ExchangeNode();
    const std::string cell = exchange ? SourceCellPath(*exchange, kSourceCard) : std::string();
    if (cell.empty()) {
        Print("no cell of card " + std::to_string(kSourceCard));
        return 1;
    }
    if (!steps.Press(cell + "/" + CommanderBookItemCell::kSelect)) {
        return 1;
    }
    Print("source " + std::to_string(kSourceCard) + ", way " + std::to_string(exchange->Way()) +
          (exchange->IsExchangeGray() ? ", exchange greyed" : ", exchange ready"));
    if (!steps.Press(std::string(kDialog) + "/goExchangeNode/goRightNode/btnExchange") ||
        !steps.Wait([] { return RoadSteps::Dialog<UITimeCommanderTipDialog>() != nullptr; }, "confirmation")) {
        return 1;
    }
    const eng::SceneObject* title = RoadSteps::Dialog<UITimeCommanderTipDialog>()->GameObject().FindChild("txtTitle");
    Print(std::string("confirmation: ") + RoadSteps::TextOf(title ? title->GetComponent<eng::Text>() : nullptr));
    if (!steps.Press("UITimeCommanderTipDialog/btn1") || !steps.Request(kConvert) ||
        !steps.Wait([&] { return frames.Answered(kConvert); }, kConvert + std::string(" reply"))) {
        return 1;
    }
    if (!steps.Wait([] { return RoadSteps::Dialog<UITimeCommanderTipDialog>() == nullptr; }, "confirmation closed")) {
        return 1;
    }
    Print("<- " + std::string(kConvert) + " code " + RoadFrames::CodeOf(frames.replies[kConvert].back()) + ": " +
          LastMessage());
    Print("source after: " +
          std::string(exchange->heroItemA() && exchange->heroItemA()->heroCardData() ? "filled" : "empty"));

    // Dismantling: every whole green and blue unit under the filter "all", sent without a question.
    if (!steps.Press(std::string(kDialog) + "/goTab/" + UITimedCommanderStoreDialog::kTabName + "7")) {
        return 1;
    }
    TimedCommandBreakNodeInfo* breaking = Store()->BreakNode();
    const std::string host = std::string(kDialog) + "/goBreakNode/";
    if (!breaking || !steps.Press(host + "btnSort") || !steps.Press(host + "goSortList/btnAll") ||
        !steps.Press(host + "btnSelect")) {
        return 1;
    }
    std::string picked;
    for (const auto& entry : breaking->Selection()) {
        picked += " " + std::to_string(entry->id) + "x" + std::to_string(entry->count);
    }
    Print("picked:" + (picked.empty() ? std::string(" none") : picked));
    if (!steps.Press(host + "btnBraek") || !steps.Request(kBreak) ||
        !steps.Wait([&] { return frames.Answered(kBreak); }, kBreak + std::string(" reply")) ||
        !steps.Wait([&] { return breaking->Selection().empty(); }, "selection emptied")) {
        return 1;
    }
    Print("<- " + std::string(kBreak) + " code " + RoadFrames::CodeOf(frames.replies[kBreak].back()) + ": " +
          LastMessage());
    return 0;
}

}  // namespace wendle::app
