// The timed-commander road: the event's dialog opens from its tile on the new-year entrance, whose go button
// dispatches the tile's activity type, and every tab, card and button is pressed through the presser, so what is
// printed is what the dialog itself shows and sends.
#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/new_year/UINewYearEntrance.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/FuncID.h"
#include "hall/UIHallMain.h"
#include "HallPopUps.h"
#include "HallRoad.h"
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
#include "RoadLines.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIResItem.h"

namespace wendle::app {
namespace {

constexpr const char* kDialog = "UITimedCommanderStoreDialog";
constexpr const char* kGoods = "game.getShopConfig";
constexpr const char* kConvert = "game.randomConvertHeroCard";
constexpr const char* kBreak = "game.dismantleHeroCard";
constexpr int64_t kSourceCard = 602;  ///< the blue card the road converts

/// Whether the new-year entrance's first tile shows its art.
bool TileArtShown() {
    UINewYearEntrance* entrance = RoadSteps::Dialog<UINewYearEntrance>();
    const eng::Transform* t = entrance ? entrance->transform().Find("goLayout/Tile0/btnItem") : nullptr;
    const eng::Image* art = t ? t->GameObject().GetComponent<eng::Image>() : nullptr;
    return art && art->sprite();
}

UITimedCommanderStoreDialog* Store() { return RoadSteps::Dialog<UITimedCommanderStoreDialog>(); }

std::string Counter(const eng::SceneObject* host) {
    const auto* res = host ? host->GetComponent<UIResItem>() : nullptr;
    return Shown(host) && res ? RoadSteps::TextOf(res->NumberText()) : std::string("hidden");
}

/// "tab 3: rows 2004; bar 0, 500", the rows a store tab lists and its two counters.
std::string TabLine(int tab) {
    UITimedCommanderStoreDialog& dlg = *Store();
    std::string line = "tab " + std::to_string(tab) + ":";
    if (const TimedCommandStoreNodeInfo* node = dlg.StoreNode(); node && Shown(node)) {
        line += node->ShopDatas().empty() ? " no rows" : " rows";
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

/// The path of the store's tab `tab`.
std::string Tab(int tab) {
    return std::string(kDialog) + "/goTab/" + UITimedCommanderStoreDialog::kTabName + std::to_string(tab);
}

/// The tip dialog's title.
/// "card \"NAME\", button \"Confirm\"": what the confirmation shows of the card to convert and its confirm button (its
/// title is one fixed text in every language).
std::string ConfirmationLine() {
    const eng::SceneObject& dialog = RoadSteps::Dialog<UITimeCommanderTipDialog>()->GameObject();
    const auto shown = [&](const char* path) {
        const eng::SceneObject* o = dialog.FindChild(path);
        return o ? RowLabel(*o) : std::string("-");
    };
    return "card " + shown("goCommanderBookItemCell1") + ", button " + shown("btn1");
}

}  // namespace

int TimedCommanderRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "timed-commander");
    // The last answer to `command`, with the message it left.
    const auto answer = [](std::string command) -> RoadStep {
        return [command = std::move(command)](RoadSteps& s) {
            s.Say("<- " + command + " code " + RoadFrames::CodeOf(s.frames.replies[command].back()) + ": " +
                  LastMessage());
            return true;
        };
    };
    std::vector<RoadStep> tabs;
    for (int tab = 2; tab <= UITimedCommanderStoreDialog::kTabCount; ++tab) {
        tabs.push_back(Press(Tab(tab)));
        tabs.push_back(Line([tab] { return TabLine(tab); }));
    }
    TimedCommandExchangeNodeInfo* exchange = nullptr;
    TimedCommandBreakNodeInfo* breaking = nullptr;
    const std::string host = std::string(kDialog) + "/goBreakNode/";
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Wait(
            [] {
                return !ActivityMgr::Instance()->GetConfigsFromType(UITimedCommanderStoreDialog::kActivityId).empty();
            },
            "timed commander config"),
        HallPopUps::Settle,
        // The season's entrance from its hall button: the event's tile, its detail overlay and the go button, which
        // dispatches the tile's activity type to the event's handler.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, static_cast<int32_t>(FuncID::NewYear)); },
        Opened("UINewYearEntrance"),
        // The tile's art comes in after the entrance shows, and the tile takes the art's size: pressed once it has.
        Wait([] { return TileArtShown(); }, "the tile's art"),
        Press("UINewYearEntrance/goLayout/Tile0/btnItem"),
        Wait(
            [] {
                UINewYearEntrance* entrance = RoadSteps::Dialog<UINewYearEntrance>();
                UILink* link = entrance ? entrance->GameObject().GetComponent<UILink>() : nullptr;
                const eng::Button* go = link ? link->Get<eng::Button>("btnGo") : nullptr;
                return go && Shown(&go->GameObject());
            },
            "the tile's detail overlay"),
        Press("UINewYearEntrance/btnTrans/rectContent/btnGo"),
        Opened(kDialog),
        Request(kGoods),
        Wait([] { return Store() && Store()->BtnType() != TimedCommanderBtnType::None; }, "first tab"),
        Line([] { return TabLine(1); }),
        [&](RoadSteps& s) { return s.Go(tabs); },

        // Conversion: a blue card whose random cost the player can pay; the way is chosen by itself.
        Press(Tab(6)),
        [&](RoadSteps& s) {
            exchange = Store()->ExchangeNode();
            const std::string cell = exchange ? SourceCellPath(*exchange, kSourceCard) : std::string();
            if (cell.empty()) {
                s.Say("no cell of card " + std::to_string(kSourceCard));
                return false;
            }
            return s.Press(cell + "/" + CommanderBookItemCell::kSelect);
        },
        Line([&] {
            return "source " + std::to_string(kSourceCard) + ", way " + std::to_string(exchange->Way()) +
                   (exchange->IsExchangeGray() ? ", exchange greyed" : ", exchange ready");
        }),
        Press(std::string(kDialog) + "/goExchangeNode/goRightNode/btnExchange"),
        Shown<UITimeCommanderTipDialog>("confirmation"),
        Line([] { return "confirmation: " + ConfirmationLine(); }),
        Press("UITimeCommanderTipDialog/btn1"),
        Request(kConvert),
        Wait([&] { return steps.frames.Answered(kConvert); }, kConvert + std::string(" reply")),
        Wait([] { return RoadSteps::Dialog<UITimeCommanderTipDialog>() == nullptr; }, "confirmation closed"),
        answer(kConvert),
        Line([&] {
            return "source after: " +
                   std::string(exchange->heroItemA() && exchange->heroItemA()->heroCardData() ? "filled" : "empty");
        }),

        // Dismantling: every whole green and blue unit under the filter "all", sent without a question.
        Press(Tab(7)),
        [&](RoadSteps& s) {
            breaking = Store()->BreakNode();
            if (!breaking) {
                s.Say("no dismantling page");
            }
            return breaking != nullptr;
        },
        Press(host + "btnSort"),
        Press(host + "goSortList/btnAll"),
        Press(host + "btnSelect"),
        Line([&] {
            std::string picked;
            for (const auto& entry : breaking->Selection()) {
                picked += " " + std::to_string(entry->id) + "x" + std::to_string(entry->count);
            }
            return "picked:" + (picked.empty() ? std::string(" none") : picked);
        }),
        Press(host + "btnBraek"),
        Request(kBreak),
        Wait([&] { return steps.frames.Answered(kBreak); }, kBreak + std::string(" reply")),
        Wait([&] { return breaking->Selection().empty(); }, "selection emptied"),
        answer(kBreak),
    });
}

}  // namespace wendle::app
