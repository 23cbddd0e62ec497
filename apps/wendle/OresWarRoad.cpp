// The ore-war road: the battle center's ore-war card, the page, the stronghold panel's capture, the paging and the log,
// then the cross-server card's page and its ranking, pressed through the engine's presser, with the requests and what
// each screen shows printed.
#include <memory>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/OresWarMgr.h"
#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/BattleCenterOresWar.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "battle/ui/modes/UIOresRankRewardItem.h"
#include "battle/ui/modes/UIOresWarDialog.h"
#include "battle/ui/modes/UIOresWarInfoDialog.h"
#include "battle/ui/modes/UIOresWarLogDialog.h"
#include "battle/ui/modes/UIOresWarLogItem.h"
#include "battle/ui/modes/UIOresWarRankDialog.h"
#include "battle/ui/modes/UIOresWarTown.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "HallRoad.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::app {
namespace {

constexpr const char* kMap = "union.MineMapData";
constexpr int32_t kOresWarCard = 10014;
constexpr int32_t kCrossServerCard = 10016;
constexpr int32_t kCrossServerWar = 20010;
constexpr double kSettleSeconds = 0.5;

/// A click runs real-time frames for one and a half frame steps.
std::unique_ptr<eng::UiPresser> SlowPresser(eng::Engine& engine) {
    return std::make_unique<eng::UiPresser>(
        [&engine] { RunRealTimeFrames(engine, kFrameStep * 1.5, [] { return false; }); },
        [&engine](double s) { RunRealTimeFrames(engine, s, [] { return false; }); });
}

eng::Text* TextAt(const CGameUI& dlg, const char* path) {
    eng::SceneObject* o = dlg.GameObject().FindChild(path);
    return o ? o->GetComponent<eng::Text>() : nullptr;
}

UIOresWarDialog* Page() { return RoadSteps::Dialog<UIOresWarDialog>(); }

/// Prints the shown page: its title, owner and share, and a line per stronghold.
void PrintPage(RoadSteps& s) {
    const UIOresWarDialog& page = *Page();
    s.Say("page " + std::to_string(OresWarMgr::Instance()->Strongholds()) + ": " +
          RoadSteps::TextOf(TextAt(page, "txtTitle")) + " / " + RoadSteps::TextOf(TextAt(page, "txtLabel1")) +
          ", owner " + RoadSteps::TextOf(TextAt(page, "txtLeague")) + ", " +
          RoadSteps::TextOf(TextAt(page, "txtLeaguePercent")));
    for (size_t i = 0; i < page.TownList().size(); ++i) {
        const UIOresWarTown* town = page.TownList()[i].get();
        if (!town || !town->TownConfig()) {
            s.Say("  town " + std::to_string(i) + ": none");
            continue;
        }
        std::string line = "  town " + std::to_string(i) + ": level " + std::to_string(town->TownConfig()->level);
        if (Shown(town->Label())) {
            line += ", " + RoadSteps::TextOf(town->PlayerText()) + " of " + RoadSteps::TextOf(town->UnionText()) +
                    " at level " + RoadSteps::TextOf(town->LevelText());
        } else {
            line += ", free";
        }
        if (Shown(town->ArrowsImage())) {
            line += ", own";
        }
        s.Say(line);
    }
}

/// Whether the page has faded in and every stronghold's picture has loaded: until then a press may fall through.
bool Settled(const UIOresWarDialog& page) {
    const eng::CanvasGroup* fade = page.cavasGroup();
    if (fade && fade->alpha() < 1) {
        return false;
    }
    for (const auto& town : page.TownList()) {
        const eng::Image* picture =
            town && town->TownButton() ? town->TownButton()->GameObject().GetComponent<eng::Image>() : nullptr;
        const ImageRefHelper* helper = picture ? picture->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        if (!helper || !helper->Loaded()) {
            return false;
        }
    }
    return true;
}

/// The shown page's stronghold panel.
std::string PanelLine() {
    const UIOresWarInfoDialog& panel = *Page()->OccupyWindow();
    return "panel of stronghold " + std::to_string(panel.Index()) + ": " + RoadSteps::TextOf(panel.LevelText()) +
           ", holder " + RoadSteps::TextOf(panel.LeagueRText()) + ", time " + RoadSteps::TextOf(panel.TimeRText()) +
           ", button " + RoadSteps::TextOf(panel.OccupyText()) + (Shown(panel.PlusButton()) ? ", extendable" : "");
}

/// The first stronghold of the shown page no one holds, by its place; the page's count without one.
size_t FirstFree() {
    const UIOresWarDialog* page = Page();
    for (size_t i = 0; i < page->TownList().size(); ++i) {
        const UIOresWarTown* town = page->TownList()[i].get();
        if (town && town->TownConfig() && town->TownConfig()->occupier == 0) {
            return i;
        }
    }
    return page->TownList().size();
}

/// A line per row of the battle log.
void PrintLog(RoadSteps& s) {
    for (const auto& row : RoadSteps::Dialog<UIOresWarLogDialog>()->ItemList()) {
        s.Say("log: " + RoadSteps::TextOf(row ? row->DescText() : nullptr) +
              (row && Shown(row->VideoButton()) ? ", replay" : "") +
              (row && Shown(row->RevengeButton()) ? ", revenge" : ""));
    }
}

/// The ranking's points and a line per named row.
void PrintRanking(RoadSteps& s) {
    const UIOresWarRankDialog* rank = RoadSteps::Dialog<UIOresWarRankDialog>();
    s.Say("ranking: " + std::to_string(rank->Rows().size()) + " rows, " + RoadSteps::TextOf(TextAt(*rank, "txtPoint")));
    for (size_t i = 0; i < rank->Rows().size(); ++i) {
        const auto& row = rank->Rows()[i];
        if (row && !row->name.empty()) {
            s.Say("rank " + std::to_string(i + 1) + ": " + row->name + ", server " + std::to_string(row->serverId) +
                  ", " + std::to_string(row->score) + " points");
        }
    }
}

/// The battle center's card of function `id` while the center shows it with its button, else null.
const BattleCenterBase* Card(int32_t id) {
    const UIBattleCenter* center = RoadSteps::Dialog<UIBattleCenter>();
    const BattleCenterBase* card = center && center->IsShow() ? center->ShownCard(id) : nullptr;
    return card && card->JumpButton() && Shown(card->JumpButton()) ? card : nullptr;
}

/// The button of the battle center's card of function `id`, as `Card` finds it.
RoadStep PressCard(int32_t id, std::string what) {
    return road::Press(
        [id]() -> const eng::SceneObject* { return Card(id) ? &Card(id)->JumpButton()->GameObject() : nullptr; },
        std::move(what));
}

/// "card 10016: Cross-server Ore War | Results are being settled": the ore-war card's title and what it tells.
std::string CardLine(int32_t id) {
    const auto* card = dynamic_cast<const BattleCenterOresWar*>(Card(id));
    return "card " + std::to_string(id) + ": " + RoadSteps::TextOf(card ? card->TitleText() : nullptr) + " | " +
           RoadSteps::TextOf(card ? card->Info3Text() : nullptr);
}

/// Runs real-time frames for `seconds`, whatever comes.
RoadStep Settle(eng::Engine& engine, double seconds) {
    return [&engine, seconds](RoadSteps&) {
        RunRealTimeFrames(engine, seconds, [] { return false; });
        return true;
    };
}

}  // namespace

int OresWarRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(
        engine, kStepSeconds, [](const std::string& line) { RoadSteps::PrintLine("ore-war", line); },
        SlowPresser(engine));
    ActivityMgr* activities = ActivityMgr::Instance();
    size_t free = 0;
    // Each ore-war card asks for the first page of its war when it shows, so the page's own requests count from the
    // cards'.
    const auto answered = [&steps](size_t sent) { return steps.Sent(kMap) >= sent && steps.frames.Answered(kMap); };
    return steps.Run({
        Wait([activities] { return activities->GetConfigFromType(kCrossServerWar) != nullptr; }, "activity config"),

        // The hall's battle-center button: the arenas tab shows first, with the cross-server ore-war card.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, UIBattleCenter::kBaseFuncID); },
        Opened("UIBattleCenter"),
        Wait([&] { return Card(kCrossServerCard) && answered(1); }, "cross-server ore-war card"),
        PrintSent(kMap),
        Line([] { return CardLine(kCrossServerCard); }),

        // The alliance tab's ore-war card opens the ore war of the own server.
        Press("UIBattleCenter/goTab/btnTab1"),
        Wait([&] { return Card(kOresWarCard) && answered(2); }, "ore-war card"),
        PrintSent(kMap),
        Line([] { return CardLine(kOresWarCard); }),
        PressCard(kOresWarCard, "the ore-war card"),
        Shown<UIOresWarDialog>("ore-war page"),
        PrintSent(kMap),
        Lines(PrintPage),

        // The first free stronghold's panel, and its capture.
        [&free](RoadSteps& s) {
            free = FirstFree();
            if (free == Page()->TownList().size()) {
                s.Say("no free stronghold");
                return false;
            }
            return true;
        },
        Wait([] { return Settled(*Page()); }, "settled page"),
        // A loaded picture takes its native size on a later frame: the press waits for the stronghold's final rect.
        Settle(engine, kSettleSeconds),
        [&free](RoadSteps& s) {
            return s.Press("UIOresWarDialog/goTown/UIOresWarTown" + std::to_string(free) + "/_btnTown");
        },
        Wait([] { return Page()->OccupyWindow() && Shown(Page()->OccupyWindow()); }, "stronghold panel"),
        Line(PanelLine),
        Press("UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnOccupy"),
        Wait([&] { return steps.Sent(kMap) >= 4 && !Shown(Page()->OccupyWindow()); }, "redrawn page"),
        PrintSent("union.MineOccupy"),
        PrintSent(kMap),
        Lines(PrintPage),

        // The next page.
        Press("UIOresWarDialog/btnRight"),
        Wait([&] { return steps.Sent(kMap) >= 5 && OresWarMgr::Instance()->GetMineMap().contains(2); }, "next page"),
        Settle(engine, kFrameStep * 3),
        PrintSent(kMap),
        Lines(PrintPage),

        // The battle log.
        Press("UIOresWarDialog/btnReport"),
        Wait(
            [] {
                const auto* log = RoadSteps::Dialog<UIOresWarLogDialog>();
                return log && !log->ItemList().empty();
            },
            "battle log"),
        PrintSent("game.getBattleLogHandler"),
        Lines(PrintLog),
        Press("UIOresWarLogDialog/btnClose"),

        // Back in the battle center, whose alliance tab fills again, the arenas tab's cross-server card opens the
        // cross-server ore war, the one whose page has a ranking button.
        Press("UIOresWarDialog/btnReturn"),
        Wait([&] { return Page() == nullptr && Card(kOresWarCard) && answered(6); }, "battle center"),
        PrintSent(kMap),
        Press("UIBattleCenter/goTab/btnTab0"),
        Wait([&] { return Card(kCrossServerCard) && answered(7); }, "cross-server ore-war card"),
        PrintSent(kMap),
        PressCard(kCrossServerCard, "the cross-server ore-war card"),
        // The page comes up with its ranking button once it has drawn the cross-server war.
        Wait(
            [&] {
                return Page() && answered(8) && Settled(*Page()) && Shown(Page()->GameObject().FindChild("btnRank"));
            },
            "cross-server ore-war page"),
        PrintSent(kMap),
        Lines(PrintPage),
        Press("UIOresWarDialog/btnRank"),
        Opened("UIOresWarRankDialog"),
        Wait(
            [] {
                const auto* rank = RoadSteps::Dialog<UIOresWarRankDialog>();
                return rank && !rank->Rows().empty();
            },
            "ranking"),
        Lines(PrintRanking),
    });
}

}  // namespace wendle::app
