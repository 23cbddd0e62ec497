// The ore-war road: the page, the stronghold panel's capture, the paging, the log and the ranking, pressed through
// the engine's presser, with the requests and what each screen shows printed.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/OresWarMgr.h"
#include "battle/ui/modes/UIOresRankRewardItem.h"
#include "battle/ui/modes/UIOresWarDialog.h"
#include "battle/ui/modes/UIOresWarInfoDialog.h"
#include "battle/ui/modes/UIOresWarLogDialog.h"
#include "battle/ui/modes/UIOresWarLogItem.h"
#include "battle/ui/modes/UIOresWarRankDialog.h"
#include "battle/ui/modes/UIOresWarTown.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::app {
namespace {

constexpr const char* kMap = "union.MineMapData";
constexpr double kSettleSeconds = 0.5;

void Print(const std::string& line) {
    std::printf("road ore-war: %s\n", line.c_str());
    std::fflush(stdout);
}

// A widget's text can be the server's (a player's or an alliance's name): escaped for the console.
std::string TextOf(const eng::Text* t) { return t ? eng::PeerText(t->text()) : std::string("<none>"); }

/// A click runs real-time frames for one and a half frame steps.
class Road : public RoadSteps {
public:
    explicit Road(eng::Engine& engine)
        : RoadSteps(engine, OresWarRoad::kStepSeconds, Print,
                    std::make_unique<eng::UiPresser>(
                        [&engine] { RunRealTimeFrames(engine, kFrameStep * 1.5, [] { return false; }); },
                        [&engine](double s) { RunRealTimeFrames(engine, s, [] { return false; }); })) {}
};

eng::Text* TextAt(const CGameUI& dlg, const char* path) {
    eng::SceneObject* o = dlg.GameObject().FindChild(path);
    return o ? o->GetComponent<eng::Text>() : nullptr;
}

void PrintPage(const UIOresWarDialog& page) {
    Print("page " + std::to_string(OresWarMgr::Instance()->Strongholds()) + ": " + TextOf(TextAt(page, "txtTitle")) +
          " / " + TextOf(TextAt(page, "txtLabel1")) + ", owner " + TextOf(TextAt(page, "txtLeague")) + ", " +
          TextOf(TextAt(page, "txtLeaguePercent")));
    for (size_t i = 0; i < page.TownList().size(); ++i) {
        const UIOresWarTown* town = page.TownList()[i].get();
        if (!town || !town->TownConfig()) {
            Print("  town " + std::to_string(i) + ": none");
            continue;
        }
        std::string line = "  town " + std::to_string(i) + ": level " + std::to_string(town->TownConfig()->level);
        if (Shown(town->_goLabel.get())) {
            line += ", " + TextOf(town->_txtPlayer.get()) + " of " + TextOf(town->_txtUnion.get()) + " at level " +
                    TextOf(town->_txtLevel.get());
        } else {
            line += ", free";
        }
        if (Shown(town->_imgArrows.get())) {
            line += ", own";
        }
        Print(line);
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
            town && town->_btnTown ? town->_btnTown->GameObject().GetComponent<eng::Image>() : nullptr;
        const ImageRefHelper* helper = picture ? picture->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        if (!helper || !helper->Loaded()) {
            return false;
        }
    }
    return true;
}

void PrintPanel(const UIOresWarInfoDialog& panel) {
    Print("panel of stronghold " + std::to_string(panel.Index()) + ": " + TextOf(panel._txtLevel.get()) + ", holder " +
          TextOf(panel._txtLeagueR.get()) + ", time " + TextOf(panel._txtTimeR.get()) + ", button " +
          TextOf(panel._txtOccupy.get()) + (Shown(panel._btnPlus.get()) ? ", extendable" : ""));
}

}  // namespace

int OresWarRoad::Run(eng::Engine& engine) {
    Road road(engine);
    ActivityMgr::Instance()->OnOresWar();
    if (!road.Wait([] { return Road::Dialog<UIOresWarDialog>() != nullptr; }, "ore-war page")) {
        return 1;
    }
    UIOresWarDialog* page = Road::Dialog<UIOresWarDialog>();
    road.PrintSent(kMap);
    PrintPage(*page);

    // The first free stronghold's panel, and its capture.
    size_t free = page->TownList().size();
    for (size_t i = 0; i < page->TownList().size() && free == page->TownList().size(); ++i) {
        const UIOresWarTown* town = page->TownList()[i].get();
        if (town && town->TownConfig() && town->TownConfig()->occupier == 0) {
            free = i;
        }
    }
    if (free == page->TownList().size()) {
        Print("no free stronghold");
        return 1;
    }
    if (!road.Wait([page] { return Settled(*page); }, "settled page")) {
        return 1;
    }
    // A loaded picture takes its native size on a later frame: the press waits for the stronghold's final rect.
    RunRealTimeFrames(engine, kSettleSeconds, [] { return false; });
    if (!road.Press("UIOresWarDialog/goTown/UIOresWarTown" + std::to_string(free) + "/_btnTown")) {
        return 1;
    }
    UIOresWarInfoDialog* panel = page->OccupyWindow();
    if (!road.Wait([panel] { return panel && Shown(panel); }, "stronghold panel")) {
        return 1;
    }
    PrintPanel(*panel);
    if (!road.Press("UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnOccupy")) {
        return 1;
    }
    if (!road.Wait([&] { return road.Sent(kMap) >= 2 && !Shown(panel); }, "redrawn page")) {
        return 1;
    }
    road.PrintSent("union.MineOccupy");
    road.PrintSent(kMap);
    PrintPage(*page);

    // The next page.
    if (!road.Press("UIOresWarDialog/btnRight")) {
        return 1;
    }
    if (!road.Wait([&] { return road.Sent(kMap) >= 3 && OresWarMgr::Instance()->GetMineMap().contains(2); },
                   "next page")) {
        return 1;
    }
    RunRealTimeFrames(engine, kFrameStep * 3, [] { return false; });
    road.PrintSent(kMap);
    PrintPage(*page);

    // The battle log.
    if (!road.Press("UIOresWarDialog/btnReport")) {
        return 1;
    }
    if (!road.Wait(
            [] {
                const auto* log = Road::Dialog<UIOresWarLogDialog>();
                return log && !log->ItemList().empty();
            },
            "battle log")) {
        return 1;
    }
    road.PrintSent("game.getBattleLogHandler");
    for (const auto& row : Road::Dialog<UIOresWarLogDialog>()->ItemList()) {
        Print("log: " + TextOf(row ? row->_txtDesc.get() : nullptr) +
              (row && Shown(row->_btnVideo.get()) ? ", replay" : "") +
              (row && Shown(row->_btnRevenge.get()) ? ", revenge" : ""));
    }
    if (!road.Press("UIOresWarLogDialog/btnClose")) {
        return 1;
    }

    // The ranking, which the activity opens by name in the result period.
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIOresWarRankDialog");
    }
    if (!road.Wait(
            [] {
                const auto* rank = Road::Dialog<UIOresWarRankDialog>();
                return rank && !rank->Rows().empty();
            },
            "ranking")) {
        return 1;
    }
    const UIOresWarRankDialog* rank = Road::Dialog<UIOresWarRankDialog>();
    Print("ranking: " + std::to_string(rank->Rows().size()) + " rows, " + TextOf(TextAt(*rank, "txtPoint")));
    for (size_t i = 0; i < rank->Rows().size(); ++i) {
        const auto& row = rank->Rows()[i];
        if (row && !row->name.empty()) {
            Print("rank " + std::to_string(i + 1) + ": " + eng::PeerText(row->name) + ", server " +
                  std::to_string(row->serverId) + ", " + std::to_string(row->score) + " points");
        }
    }
    return 0;
}

}  // namespace wendle::app
