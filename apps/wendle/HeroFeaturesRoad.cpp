// The hero-features road: the hall's medal, forge and hero-draw buttons pressed through the presser, each opening the
// dialog its function row names, and the medal screen's draw button the medal draw, with what each shows printed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "HallDialogSteps.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "heroes/ui/equipment/UIHeroEquipForge.h"
#include "heroes/ui/medals/UIMedal.h"
#include "heroes/ui/medals/UIMedalDraw.h"
#include "heroes/ui/recruit/UIHeroLotteryDialog.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/shared/ResItem.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr int32_t kMedals = 10046;     // the medals, on the hall's top-right corner
constexpr int32_t kForge = 10050;      // the equipment forge
constexpr int32_t kHeroDraws = 10301;  // the altar's hero draws

/// What a resource cell shows, "-" without one.
std::string Count(const ResItem* cell) { return cell ? RoadSteps::TextOf(cell->_txtNum.get()) : "-"; }

}  // namespace

int HeroFeaturesRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "hero-features");
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        HallPopUps::Settle,
        // The medals: their rows by quality and the two medal items, then the draw their button jumps to.
        HallButton(kMedals, "UIMedal"),
        Line([] {
            const UIMedal& medals = *RoadSteps::Dialog<UIMedal>();
            return "medals: " + std::to_string(medals.ShowMedalID().size()) + " shown in " +
                   std::to_string(medals.ListData().size()) + " rows, items " + Count(medals._honorItem.get()) + " " +
                   Count(medals._fightItem.get());
        }),
        Press("UIMedal/btnMedalDraw"),
        Opened("UIMedalDraw"),
        Line([] {
            const UIMedalDraw& draw = *RoadSteps::Dialog<UIMedalDraw>();
            return "medal draw: items " + Count(draw._firstRes.get()) + " " + Count(draw._secondRes.get());
        }),
        CloseBy<UIMedalDraw>("UIMedalDraw"),
        CloseBy<UIMedal>("UIMedal"),
        // The forge, opened on the tab its function row names.
        HallButton(kForge, "UIHeroEquipForge"),
        Line([] {
            const UIHeroEquipForge& forge = *RoadSteps::Dialog<UIHeroEquipForge>();
            return "forge: tab " + std::to_string(forge.OpenIndex()) + ", credits " + Count(forge._resCredit.get()) +
                   ", tickets " + Count(forge._resTicket.get());
        }),
        CloseBy<UIHeroEquipForge>("UIHeroEquipForge"),
        // The hero draws and their free draw's count.
        HallButton(kHeroDraws, "UIHeroLotteryDialog"),
        Line(
            [] { return "hero draws: free " + std::to_string(RoadSteps::Dialog<UIHeroLotteryDialog>()->freeCount()); }),
        CloseBy<UIHeroLotteryDialog>("UIHeroLotteryDialog"),
    });
}

}  // namespace wendle::app
