// The hospital road: a tap on the hospital on the base map, its building function, the rows and price, the cure and
// finishing it now, pressed through the engine's input and presser on real-time frames.
#include <memory>
#include <string>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIMainFunButtonItem.h"
#include "base/soldiers/SlgUnitData.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "hall/UIHallMain.h"
#include "hall/UIMainFunButtonInfo.h"
#include "net/records/BaseRecords.gen.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "worldmap/ui/defense/SlgInjuredData.h"
#include "worldmap/ui/defense/UISlgInjured.h"
#include "worldmap/ui/defense/UISlgInjuredFunc.h"
#include "worldmap/ui/defense/UISlgInjuredItem.h"
#include "worldmap/ui/defense/UISlgInjuredModel.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr const char* kAddQueue = "game.slgSoldierAddQueue";
constexpr const char* kCompleted = "game.slgSoldierCompleted";

/// The first hospital without a running cure, or null.
std::shared_ptr<BuildingData> IdleHospital() {
    for (const auto& [id, building] : BuildingMgr::Instance()->OwnBuildings()) {
        if (building && building->IDType() == BUILDING_TYPE::BUILDING_RECYCLING_STATION && !building->IsCuring()) {
            return building;
        }
    }
    return nullptr;
}

/// The hospital function's button of the hall's action bar while it is shown, else null.
UIMainFunButtonItem* HospitalButton() {
    UIHallMain* hall = UIHallMain::Instance();
    UIMainFunButtonInfo* bar = hall ? hall->FunButtonInfo() : nullptr;
    if (!bar) {
        return nullptr;
    }
    for (UIMainFunButtonItem* item : bar->FunItems()) {
        if (item && item->FunType() == EBuildingFunType::ZCHSZ_Injured && Shown(item)) {
            return item;
        }
    }
    return nullptr;
}

/// Prints each shown row of `dlg`: its soldier type, level and wounded.
void PrintRows(const RoadSteps& steps, UISlgInjured& dlg) {
    for (const auto& item : dlg.SoldierList().Items()) {
        if (!Shown(item.get()) || !item->Info() || !item->Info()->unitData || !item->Info()->unitData->ServerData()) {
            continue;
        }
        const auto& soldier = *item->Info()->unitData->ServerData();
        steps.Say("row " + std::to_string(soldier.type) + " " + RoadSteps::TextOf(item->LevelText()) + ", " +
                  std::to_string(soldier.injuredNumber) + " wounded");
    }
}

/// "cost R1 a, R2 b, R5 c, R6 d, time T, credits C": the price of the selection `f` shows.
std::string CostLine(const UISlgInjuredFunc& f) {
    return "cost R1 " + RoadSteps::TextOf(f.R1Text()) + ", R2 " + RoadSteps::TextOf(f.R2Text()) + ", R5 " +
           RoadSteps::TextOf(f.R5Text()) + ", R6 " + RoadSteps::TextOf(f.R6Text()) + ", time " +
           RoadSteps::TextOf(f.CureTimeText()) + ", credits " + RoadSteps::TextOf(f.QuickCureCreditsText());
}

/// The building's cure queue as "[[type, number, x], ...] for N s".
std::string QueueLine(const BuildingData& building) {
    const auto& record = building.ServerData();
    const auto* queue = record ? record->soldierQueue.get() : nullptr;
    if (!queue) {
        return "none";
    }
    std::string line;
    for (const auto& entry : queue->queue) {
        std::string e;
        for (const int32_t v : entry) {
            e += (e.empty() ? "" : ",") + std::to_string(v);
        }
        line += (line.empty() ? "" : ",") + ("[" + e + "]");
    }
    return "[" + line + "] for " + std::to_string(queue->cd) + " s";
}

}  // namespace

int HospitalRoad::Run(eng::Engine& engine) {
    // A click runs real-time frames for one and a half frame steps.
    RoadSteps steps(
        engine, kStepSeconds, [](const std::string& line) { RoadSteps::PrintLine("hospital", line); },
        std::make_unique<eng::UiPresser>(
            [&engine] { RunRealTimeFrames(engine, kFrameStep * 1.5, [] { return false; }); },
            [&engine](double s) { RunRealTimeFrames(engine, s, [] { return false; }); }));
    const std::shared_ptr<BuildingData> hospital = IdleHospital();
    if (!hospital) {
        return steps.Fail("no hospital without a cure");
    }
    const auto dialog = [] { return RoadSteps::Dialog<UISlgInjured>(); };
    // The dialog once it showed, and its function panel.
    UISlgInjured* dlg = nullptr;
    const auto function = [&] { return dlg->Function(); };
    return steps.Run({
        // The player taps the hospital on the base map and then its hospital function.
        [&hospital](RoadSteps& s) { return s.TapBuilding(hospital->BuildingId()); },
        Wait([] { return HospitalButton() != nullptr; }, "hospital function"),
        [](RoadSteps& s) { return s.Press(RoadSteps::PathBelow(HospitalButton()->GameObject())); },
        Wait([&] { return dialog() && dialog()->Function() && !dialog()->SoldierList().Items().empty(); },
             "hospital dialog"),
        Do([&] { dlg = dialog(); }),
        Line([&] {
            return "hospital " + std::to_string(hospital->BuildingId()) + ": " +
                   RoadSteps::TextOf(dlg->Title().InjuredCountText()) + " wounded";
        }),
        [&](RoadSteps& s) {
            PrintRows(s, *dlg);
            return true;
        },
        Line([&] { return CostLine(*function()); }),

        // The cure of every wounded soldier; short of resources, the buy pop-up takes the credits first.
        Press("UISlgInjured/goFunction/btnCure"),
        [&](RoadSteps& s) {
            RunRealTimeFrames(engine, kFrameStep * 3, [&] { return s.Sent(kAddQueue) > 0; });
            if (s.Sent(kAddQueue) > 0) {
                return true;
            }
            return s.Go({
                Wait([] { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); },
                     "buy pop-up"),
                Line([] {
                    const UIPopupBuyResource& buy = *UIPopupBuyResource::Instance();
                    return "short: r1 " + std::to_string(buy.R1()) + ", r2 " + std::to_string(buy.R2()) + ", r5 " +
                           std::to_string(buy.R5()) + ", r6 " + std::to_string(buy.R6());
                }),
                Press("UIPopupBuyResource/btnBuy"),
            });
        },
        Wait([&] { return steps.Sent(kAddQueue) > 0; }, "cure request"),
        PrintSent(kAddQueue),
        Wait([&] { return hospital->IsCuring() && Shown(function()->SpeedUpButton()); }, "running cure"),
        Line([&] { return "queue " + QueueLine(*hospital); }),
        Line([&] { return "hospital: curing " + RoadSteps::TextOf(function()->TimeLeftText()) + " left"; }),

        // Finished at once for credits.
        Press("UISlgInjured/goFunction/btnCompleteCure"),
        Wait([&] { return steps.Sent(kCompleted) > 0; }, "finish request"),
        PrintSent(kCompleted),
        Wait([&] { return !hospital->IsCuring() && dlg->Model()->GetInjuredTotalCnt() == 0; }, "emptied hospital"),
        Line([&] { return "hospital: " + std::to_string(dlg->Model()->GetInjuredTotalCnt()) + " wounded"; }),
        Press("UISlgInjured/btnClose"),
    });
}

}  // namespace wendle::app
