// The system-city road: the map entered from the hall, the system city tapped through the engine's input, the pop-up's
// buttons once its detail and alliance replies are in, the declaration pressed through the confirmation with what goes
// to the server and comes back, then the defender list's and the capture history's rows, pressed through the presser
// on real-time frames.
#include <cstdint>
#include <string>

#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "util/game/UtilityScene.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/syscity/SysCityDefendInfo.h"
#include "worldmap/ui/syscity/UISlgSystemCity.h"
#include "worldmap/ui/syscity/UISysCityDefendInfo.h"
#include "worldmap/ui/syscity/UISysCityDefendItem.h"
#include "worldmap/ui/syscity/UISysCityHistory.h"
#include "worldmap/ui/syscity/UISysCityHistoryItem.h"
#include "worldmap/ui/syscity/UISysDeclareWarConfirm.h"
#include "worldmap/view/SlgSystemCityController.h"
#include "worldmap/view/SlgSystemCityVisuaManger.h"
#include "WorldMapEntry.h"

namespace wendle::app {
namespace {

/// The city the road declares war on: 2^32 + 5, so the declaration names it by the low half.
constexpr int64_t kCityUuid = 4294967301;
constexpr const char* kDetail = "game.slgSysCityInfo";
constexpr const char* kAllianceCities = "union.slgCity";
constexpr const char* kDeclare = "union.slgDeclareWar";

void Print(const std::string& line) { RoadSteps::PrintLine("worldmap-syscity", line); }

/// The shown controller of the road's city, or null.
SlgSystemCityController* RoadCity() {
    for (const auto& [cell, object] : SlgSystemCityVisuaManger::Instance()->CityInstances()) {
        auto* city = object ? object->GetComponent<SlgSystemCityController>() : nullptr;
        if (city && city->_info.uuId == kCityUuid) {
            return city;
        }
    }
    return nullptr;
}

/// The text of the widget `name` below `root`.
std::string TextAt(const CGameUI& root, const char* name) {
    const eng::SceneObject* o = Utility::FindDeepChild(root.GameObject(), name);
    return RoadSteps::TextOf(o ? o->GetComponent<eng::Text>() : nullptr);
}

/// The pop-up's buttons that show, in its order.
std::string ShownButtons(const UISlgSystemCity& popup) {
    std::string out;
    for (const char* name :
         {"btnShare", "btnRecord", "btnRule", "btnDefendList", "btnDeclareList", "btnDeclareWar", "btnCancelDeclare",
          "btnAttack", "btnMassAttack", "btnGarrison", "btnMassGarrison", "btnGiveUp", "btnAttackFake"}) {
        const eng::SceneObject* b = popup.GameObject().FindChild(std::string("goMainNode/") + name);
        out += b && b->ActiveSelf() ? std::string(" ") + name : "";
    }
    return out.empty() ? " none" : out;
}

/// Whether every request of `command` sent so far was answered.
bool AllAnswered(const RoadSteps& steps, const char* command) {
    const auto it = steps.frames.replies.find(command);
    return steps.Sent(command) == (it == steps.frames.replies.end() ? 0 : it->second.size());
}

/// Each showing of the pop-up, the defender list and the history asks for the city's details, and the pop-up and
/// the list then for the alliance's cities. Waits until at least `details` and `cities` of them went out and every
/// one was answered.
bool Settled(RoadSteps& steps, size_t details, size_t cities, const std::string& what) {
    return steps.Wait(
        [&] {
            return steps.Sent(kDetail) >= details && steps.Sent(kAllianceCities) >= cities &&
                   AllAnswered(steps, kDetail) && AllAnswered(steps, kAllianceCities);
        },
        what);
}

/// Taps the city, waits for the pop-up's detail reply and the alliance's cities it then asks for, and prints the
/// pop-up's header, holder and buttons.
UISlgSystemCity* TapCity(RoadSteps& steps) {
    if (!steps.Wait([] { return RoadCity() != nullptr; }, "system city on the map")) {
        return nullptr;
    }
    const SystemCityInfo& info = RoadCity()->_info;
    Print("city " + std::to_string(info.uuId) + " at (" + std::to_string(info.pos.x) + "," +
          std::to_string(info.pos.y) + ")");
    if (!steps.TapCollider(RoadCity()->GameObject(), "city " + std::to_string(info.uuId))) {
        return nullptr;
    }
    if (!steps.Wait([] { return RoadSteps::Dialog<UISlgSystemCity>() != nullptr; }, "system-city pop-up") ||
        !Settled(steps, 1, 1, "pop-up's replies")) {
        return nullptr;
    }
    steps.PrintSent(kDetail);
    steps.PrintSent(kAllianceCities);
    UISlgSystemCity& popup = *RoadSteps::Dialog<UISlgSystemCity>();
    Print("pop-up: " + TextAt(popup, "txtName") + " " + TextAt(popup, "txtPos") + ", holder " +
          TextAt(popup, "txtUninName") + ", " + TextAt(popup, "txtCnt"));
    Print("buttons:" + ShownButtons(popup));
    return &popup;
}

/// Waits for the pop-up, shown again once the screen over it closed, to ask afresh and take its replies.
bool BackOnPopup(RoadSteps& steps, size_t details, size_t cities) {
    return steps.Wait([] { return RoadSteps::Dialog<UISlgSystemCity>() != nullptr; }, "pop-up shown again") &&
           Settled(steps, details + 1, cities + 1, "pop-up's fresh replies");
}

/// Presses the declaration on the pop-up, prints the confirmation's lines, presses its declare button and prints the
/// declaration sent and its reply.
bool Declare(RoadSteps& steps) {
    const size_t cities = steps.Sent(kAllianceCities);
    if (!steps.Press("UISlgSystemCity/goMainNode/btnDeclareWar") ||
        !Settled(steps, steps.Sent(kDetail), cities + 1, "alliance's cities for the declaration") ||
        !steps.Wait([] { return RoadSteps::Dialog<UISysDeclareWarConfirm>() != nullptr; },
                    "declaration confirmation")) {
        return false;
    }
    const UISysDeclareWarConfirm& confirm = *RoadSteps::Dialog<UISysDeclareWarConfirm>();
    Print("confirmation: cost " + TextAt(confirm, "txtCnt") + "; " + TextAt(confirm, "txtOccupied") + "; " +
          TextAt(confirm, "txtDeclare") + "; " + TextAt(confirm, "txtRemainDeclare"));
    const size_t details = steps.Sent(kDetail);
    const size_t after = steps.Sent(kAllianceCities);
    if (!steps.Press("UISysDeclareWarConfirm/btnDeclare") || !steps.Request(kDeclare) ||
        !steps.Wait([&] { return !steps.frames.replies[kDeclare].empty(); }, std::string(kDeclare) + " reply")) {
        return false;
    }
    Print("<- " + std::string(kDeclare) + " " + steps.frames.replies[kDeclare].front());
    return steps.Wait([] { return RoadSteps::Dialog<UISysDeclareWarConfirm>() == nullptr; }, "closed confirmation") &&
           BackOnPopup(steps, details, after);
}

/// Opens the defender list from the pop-up and prints its count line and rows once both of its replies are in;
/// closes it again.
bool ReadDefenders(RoadSteps& steps) {
    const size_t details = steps.Sent(kDetail);
    const size_t cities = steps.Sent(kAllianceCities);
    if (!steps.Press("UISlgSystemCity/goMainNode/btnDefendList") ||
        !Settled(steps, details + 1, cities + 1, "defender list's replies") ||
        !steps.Wait(
            [] {
                const UISysCityDefendInfo* list = RoadSteps::Dialog<UISysCityDefendInfo>();
                return list && list->List() && !list->Defenders().empty() && !list->List()->ActiveItems.empty();
            },
            "defender list")) {
        return false;
    }
    const UISysCityDefendInfo& list = *RoadSteps::Dialog<UISysCityDefendInfo>();
    const eng::SceneObject* goTo = list.GameObject().FindChild("btnGoTo");
    Print("defenders: " + TextAt(list, "txtDefendCnt") + ", go-to " +
          (goTo && goTo->ActiveSelf() ? "shown" : "hidden") + ", " + std::to_string(list.List()->ActiveItems.size()) +
          " rows in view");
    // Every row of the list, by its record: the list shows only the rows in view.
    for (const auto& team : list.Defenders()) {
        Print("  " + std::to_string(team->sqNum) + " " + eng::PeerText(team->userName) + " soldiers " +
              std::to_string(team->teamCnt) + " attack " + std::to_string(team->attackCnt));
    }
    for (const auto& view : list.List()->ActiveItems) {
        if (const auto* row = view.As<UISysCityDefendItem>()) {
            Print("  in view: " + RoadSteps::TextOf(row->_txtNum.get()) + " " + RoadSteps::TextOf(row->_txtName.get()) +
                  " soldiers " + RoadSteps::TextOf(row->_txtTeamCnt.get()) + " attack " +
                  RoadSteps::TextOf(row->_txtAttack.get()));
        }
    }
    const size_t shownDetails = steps.Sent(kDetail);
    const size_t shownCities = steps.Sent(kAllianceCities);
    return steps.Press("UISysCityDefendInfo/imgMask") &&
           steps.Wait([] { return RoadSteps::Dialog<UISysCityDefendInfo>() == nullptr; }, "closed defender list") &&
           BackOnPopup(steps, shownDetails, shownCities);
}

/// Opens the capture history from the pop-up and prints its rows; closes it again.
bool ReadHistory(RoadSteps& steps) {
    const size_t details = steps.Sent(kDetail);
    if (!steps.Press("UISlgSystemCity/goMainNode/btnRecord") || !Settled(steps, details + 1, 0, "history's reply") ||
        !steps.Wait(
            [] {
                const UISysCityHistory* history = RoadSteps::Dialog<UISysCityHistory>();
                return history && history->List() && !history->History().empty() &&
                       !history->List()->ActiveItems.empty();
            },
            "capture history")) {
        return false;
    }
    const UISysCityHistory& history = *RoadSteps::Dialog<UISysCityHistory>();
    Print("history: " + std::to_string(history.History().size()) + " captures, " +
          std::to_string(history.List()->ActiveItems.size()) + " rows in view");
    for (const auto& capture : history.History()) {
        Print("  " + std::to_string(capture->sequenceNumber) + " " + eng::PeerText(capture->serverInfo) +
              eng::PeerText(capture->allianceName) + " Lv." + std::to_string(capture->allianceLv) + " " +
              eng::PeerText(capture->date));
    }
    for (const auto& view : history.List()->ActiveItems) {
        if (const auto* row = view.As<UISysCityHistoryItem>()) {
            Print("  in view: " + RoadSteps::TextOf(row->_txtBelongNum.get()) + " " +
                  RoadSteps::TextOf(row->_txtAllianceName.get()) + " Lv." + RoadSteps::TextOf(row->_txtLv.get()) + " " +
                  RoadSteps::TextOf(row->_txtData.get()));
        }
    }
    return steps.Press("UISysCityHistory/btnClose") &&
           steps.Wait([] { return RoadSteps::Dialog<UISysCityHistory>() == nullptr; }, "closed capture history");
}

}  // namespace

int WorldMapSysCityRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    if (!EnterWorldMap([&steps](const auto& stop, const auto& what) { return steps.Wait(stop, what); },
                       [] { return RoadCity() != nullptr; }, "map with the system city")) {
        return 1;
    }
    if (!TapCity(steps) || !Declare(steps) || !ReadDefenders(steps) || !ReadHistory(steps)) {
        return 1;
    }
    Print("done");
    return 0;
}

}  // namespace wendle::app
