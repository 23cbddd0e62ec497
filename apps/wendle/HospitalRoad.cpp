// The hospital road: a tap on the hospital on the base map, its building function, the rows and price, the cure and
// finishing it now, pressed through the engine's input and presser on real-time frames.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/soldiers/SlgUnitData.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "hall/UIHallMain.h"
#include "hall/UIMainFunButtonInfo.h"
#include "hall/UIMainFunButtonItem.h"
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

constexpr const char* kAddQueue = "game.slgSoldierAddQueue";
constexpr const char* kCompleted = "game.slgSoldierCompleted";

void Print(const std::string& line) {
    std::printf("road hospital: %s\n", line.c_str());
    std::fflush(stdout);
}

// A widget's text can be the server's (a player's or an alliance's name): escaped for the console.
std::string TextOf(const eng::Text* t) { return t ? eng::PeerText(t->text()) : std::string("<none>"); }

/// A click runs real-time frames for one and a half frame steps.
class Road : public RoadSteps {
public:
    explicit Road(eng::Engine& engine)
        : RoadSteps(engine, HospitalRoad::kStepSeconds, Print,
                    std::make_unique<eng::UiPresser>(
                        [&engine] { RunRealTimeFrames(engine, kFrameStep * 1.5, [] { return false; }); },
                        [&engine](double s) { RunRealTimeFrames(engine, s, [] { return false; }); })) {}
};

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

/// Taps building `id` on the base map where the scene camera shows it, through the engine's input as a finger would;
/// false, with the reason, when no press there would reach the map.
bool TapBuilding(eng::Engine& engine, int64_t id) {
    IMapDataControl* map = MapDefine::CurrentMap();
    const std::shared_ptr<BaseMapBuildData> build = map ? map->GetMapBuildData(id) : nullptr;
    eng::SceneObject* surface = MapDefine::HasInstance() ? MapDefine::Instance()->BaseMap.get() : nullptr;
    const auto* trigger = surface ? surface->GetComponent<MapMouseEventTrigger>() : nullptr;
    if (!build || !trigger || !trigger->SceneCamera) {
        Print("no building " + std::to_string(id) + " on a map that takes taps");
        return false;
    }
    const eng::Vector2 world = build->ClickRectCenter();
    const eng::Vector3 screen = trigger->SceneCamera->WorldToScreenPoint({world.x, world.y, 0});
    const eng::Vector2 at{screen.x, screen.y};
    if (!RoadSteps::Reaches(at, *surface)) {
        const eng::SceneObject* hit = eng::UiPresser::HitAt(at);
        Print("a tap on building " + std::to_string(id) + " would reach " +
              (hit ? hit->Path() : std::string("nothing")));
        return false;
    }
    Print("tap building " + std::to_string(id) + " on the map");
    RoadSteps::Touch(engine, eng::TouchPhase::Began, at);
    RoadSteps::Touch(engine, eng::TouchPhase::Ended, at);
    return true;
}

void PrintRows(UISlgInjured& dlg) {
    for (const auto& item : dlg.SoldierList().Items()) {
        if (!Shown(item.get()) || !item->Info() || !item->Info()->unitData || !item->Info()->unitData->ServerData()) {
            continue;
        }
        const auto& soldier = *item->Info()->unitData->ServerData();
        Print("row " + std::to_string(soldier.type) + " " + TextOf(item->_txtLevel.get()) + ", " +
              std::to_string(soldier.injuredNumber) + " wounded");
    }
}

void PrintCost(const UISlgInjuredFunc& f) {
    Print("cost R1 " + TextOf(f._txtR1.get()) + ", R2 " + TextOf(f._txtR2.get()) + ", R5 " + TextOf(f._txtR5.get()) +
          ", R6 " + TextOf(f._txtR6.get()) + ", time " + TextOf(f._txtCureTime.get()) + ", credits " +
          TextOf(f._txtQuickCureMoneyCnt.get()));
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
    Road road(engine);
    const std::shared_ptr<BuildingData> hospital = IdleHospital();
    if (!hospital) {
        Print("no hospital without a cure");
        return 1;
    }
    // The player taps the hospital on the base map and then its hospital function.
    if (!TapBuilding(engine, hospital->BuildingId()) ||
        !road.Wait([] { return HospitalButton() != nullptr; }, "hospital function")) {
        return 1;
    }
    if (!road.Press(RoadSteps::PathBelow(HospitalButton()->GameObject()))) {
        return 1;
    }
    const auto dialog = [] { return Road::Dialog<UISlgInjured>(); };
    if (!road.Wait([&] { return dialog() && dialog()->Function() && !dialog()->SoldierList().Items().empty(); },
                   "hospital dialog")) {
        return 1;
    }
    UISlgInjured* dlg = dialog();
    UISlgInjuredFunc* f = dlg->Function();
    Print("hospital " + std::to_string(hospital->BuildingId()) + ": " + TextOf(dlg->Title()._txtInjuredCnt.get()) +
          " wounded");
    PrintRows(*dlg);
    PrintCost(*f);

    // The cure of every wounded soldier; short of resources, the buy pop-up takes the credits first.
    if (!road.Press("UISlgInjured/goFunction/btnCure")) {
        return 1;
    }
    RunRealTimeFrames(engine, kFrameStep * 3, [&] { return road.Sent(kAddQueue) > 0; });
    if (road.Sent(kAddQueue) == 0) {
        if (!road.Wait([] { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); },
                       "buy pop-up")) {
            return 1;
        }
        const UIPopupBuyResource& buy = *UIPopupBuyResource::Instance();
        Print("short: r1 " + std::to_string(buy._r1) + ", r2 " + std::to_string(buy._r2) + ", r5 " +
              std::to_string(buy._r5) + ", r6 " + std::to_string(buy._r6));
        if (!road.Press("UIPopupBuyResource/btnBuy")) {
            return 1;
        }
    }
    if (!road.Wait([&] { return road.Sent(kAddQueue) > 0; }, "cure request")) {
        return 1;
    }
    road.PrintSent(kAddQueue);
    if (!road.Wait([&] { return hospital->IsCuring() && Shown(f->_btnAcc.get()); }, "running cure")) {
        return 1;
    }
    Print("queue " + QueueLine(*hospital));
    Print("hospital: curing " + TextOf(f->_sliderTime.get()) + " left");

    // Finished at once for credits.
    if (!road.Press("UISlgInjured/goFunction/btnCompleteCure")) {
        return 1;
    }
    if (!road.Wait([&] { return road.Sent(kCompleted) > 0; }, "finish request")) {
        return 1;
    }
    road.PrintSent(kCompleted);
    if (!road.Wait([&] { return !hospital->IsCuring() && dlg->Model()->GetInjuredTotalCnt() == 0; },
                   "emptied hospital")) {
        return 1;
    }
    Print("hospital: " + std::to_string(dlg->Model()->GetInjuredTotalCnt()) + " wounded");
    return road.Press("UISlgInjured/btnClose") ? 0 : 1;
}

}  // namespace wendle::app
