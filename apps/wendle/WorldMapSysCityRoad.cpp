// The system-city road: the map entered from the hall, the system city tapped through the engine's input, the pop-up's
// buttons once its detail and alliance replies are in, the declaration pressed through the confirmation with what goes
// to the server and comes back, then the defender list's and the capture history's rows, pressed through the presser
// on real-time frames.
#include <cstdint>
#include <string>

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

using T = RoadSteps;

/// The shown controller of the road's city, or null.
SlgSystemCityController* RoadCity() {
    for (const auto& [cell, object] : SlgSystemCityVisuaManger::Instance()->CityInstances()) {
        auto* city = object ? object->GetComponent<SlgSystemCityController>() : nullptr;
        if (city && city->Info().uuId == kCityUuid) {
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
/// the list then for the alliance's cities. Waits until at least `details` and `cities` of them (as they stand when
/// the step is taken) went out and every one was answered.
RoadStep Settled(const size_t& details, const size_t& cities, std::string what) {
    return [&details, &cities, what = std::move(what)](RoadSteps& s) {
        return s.Wait(
            [&] {
                return s.Sent(kDetail) >= details && s.Sent(kAllianceCities) >= cities && AllAnswered(s, kDetail) &&
                       AllAnswered(s, kAllianceCities);
            },
            what);
    };
}

/// The pop-up's header, holder and buttons.
void PrintPopup(RoadSteps& s) {
    const UISlgSystemCity& popup = *RoadSteps::Dialog<UISlgSystemCity>();
    s.Say("pop-up: " + TextAt(popup, "txtName") + " " + TextAt(popup, "txtPos") + ", holder " +
          TextAt(popup, "txtUninName") + ", " + TextAt(popup, "txtCnt"));
    s.Say("buttons:" + ShownButtons(popup));
}

/// Taps the city, waits for the pop-up's detail reply and the alliance's cities it then asks for, and prints the
/// pop-up's header, holder and buttons.
bool TapCity(RoadSteps& steps) {
    using namespace road;
    static constexpr size_t kOne = 1;
    return steps.Go({
        Wait([] { return RoadCity() != nullptr; }, "system city on the map"),
        Line([] {
            const SystemCityInfo& info = RoadCity()->Info();
            return "city " + std::to_string(info.uuId) + " at (" + std::to_string(info.pos.x) + "," +
                   std::to_string(info.pos.y) + ")";
        }),
        [](RoadSteps& s) {
            return s.TapCollider(RoadCity()->GameObject(), "city " + std::to_string(RoadCity()->Info().uuId));
        },
        Shown<UISlgSystemCity>("system-city pop-up"),
        Settled(kOne, kOne, "pop-up's replies"),
        PrintSent(kDetail),
        PrintSent(kAllianceCities),
        Lines(PrintPopup),
    });
}

/// Waits for the pop-up, shown again once the screen over it closed, to ask afresh (more than `details` and `cities`
/// requests) and take its replies.
bool BackOnPopup(RoadSteps& steps, size_t details, size_t cities) {
    const size_t moreDetails = details + 1;
    const size_t moreCities = cities + 1;
    return steps.Go({
        road::Shown<UISlgSystemCity>("pop-up shown again"),
        Settled(moreDetails, moreCities, "pop-up's fresh replies"),
    });
}

/// Presses the declaration on the pop-up, prints the confirmation's lines, presses its declare button and prints the
/// declaration sent and its reply.
bool Declare(RoadSteps& steps) {
    using namespace road;
    const size_t detailsBefore = steps.Sent(kDetail);
    const size_t citiesAfter = steps.Sent(kAllianceCities) + 1;
    size_t details = 0;
    size_t cities = 0;
    return steps.Go({
        Press("UISlgSystemCity/goMainNode/btnDeclareWar"),
        Settled(detailsBefore, citiesAfter, "alliance's cities for the declaration"),
        Shown<UISysDeclareWarConfirm>("declaration confirmation"),
        Line([] {
            const UISysDeclareWarConfirm& confirm = *RoadSteps::Dialog<UISysDeclareWarConfirm>();
            return "confirmation: cost " + TextAt(confirm, "txtCnt") + "; " + TextAt(confirm, "txtOccupied") + "; " +
                   TextAt(confirm, "txtDeclare") + "; " + TextAt(confirm, "txtRemainDeclare");
        }),
        Do([&] {
            details = steps.Sent(kDetail);
            cities = steps.Sent(kAllianceCities);
        }),
        Press("UISysDeclareWarConfirm/btnDeclare"),
        Request(kDeclare),
        Wait([&steps] { return !steps.frames.replies[kDeclare].empty(); }, std::string(kDeclare) + " reply"),
        Line([&steps] { return "<- " + std::string(kDeclare) + " " + steps.frames.replies[kDeclare].front(); }),
        Wait([] { return RoadSteps::Dialog<UISysDeclareWarConfirm>() == nullptr; }, "closed confirmation"),
        [&](RoadSteps& s) { return BackOnPopup(s, details, cities); },
    });
}

/// The defender list's count line, every row by its record (the list shows only the rows in view) and the rows in
/// view.
void PrintDefenders(RoadSteps& s) {
    const UISysCityDefendInfo& list = *RoadSteps::Dialog<UISysCityDefendInfo>();
    const eng::SceneObject* goTo = list.GameObject().FindChild("btnGoTo");
    s.Say("defenders: " + TextAt(list, "txtDefendCnt") + ", go-to " +
          (goTo && goTo->ActiveSelf() ? "shown" : "hidden") + ", " + std::to_string(list.List()->ActiveItems.size()) +
          " rows in view");
    for (const auto& team : list.Defenders()) {
        s.Say("  " + std::to_string(team->sqNum) + " " + team->userName + " soldiers " + std::to_string(team->teamCnt) +
              " attack " + std::to_string(team->attackCnt));
    }
    for (const auto& view : list.List()->ActiveItems) {
        if (const auto* row = view.As<UISysCityDefendItem>()) {
            s.Say("  in view: " + T::TextOf(row->TxtNum()) + " " + T::TextOf(row->TxtName()) + " soldiers " +
                  T::TextOf(row->TxtTeamCnt()) + " attack " + T::TextOf(row->TxtAttack()));
        }
    }
}

/// Opens the defender list from the pop-up and prints its count line and rows once both of its replies are in;
/// closes it again.
bool ReadDefenders(RoadSteps& steps) {
    using namespace road;
    const size_t details = steps.Sent(kDetail) + 1;
    const size_t cities = steps.Sent(kAllianceCities) + 1;
    size_t shownDetails = 0;
    size_t shownCities = 0;
    return steps.Go({
        Press("UISlgSystemCity/goMainNode/btnDefendList"),
        Settled(details, cities, "defender list's replies"),
        Wait(
            [] {
                const UISysCityDefendInfo* list = RoadSteps::Dialog<UISysCityDefendInfo>();
                return list && list->List() && !list->Defenders().empty() && !list->List()->ActiveItems.empty();
            },
            "defender list"),
        Lines(PrintDefenders),
        Do([&] {
            shownDetails = steps.Sent(kDetail);
            shownCities = steps.Sent(kAllianceCities);
        }),
        Press("UISysCityDefendInfo/imgMask"),
        Wait([] { return RoadSteps::Dialog<UISysCityDefendInfo>() == nullptr; }, "closed defender list"),
        [&](RoadSteps& s) { return BackOnPopup(s, shownDetails, shownCities); },
    });
}

/// The capture history's count line, every capture by its record and the rows in view.
void PrintHistory(RoadSteps& s) {
    const UISysCityHistory& history = *RoadSteps::Dialog<UISysCityHistory>();
    s.Say("history: " + std::to_string(history.History().size()) + " captures, " +
          std::to_string(history.List()->ActiveItems.size()) + " rows in view");
    for (const auto& capture : history.History()) {
        s.Say("  " + std::to_string(capture->sequenceNumber) + " " + capture->serverInfo + capture->allianceName +
              " Lv." + std::to_string(capture->allianceLv) + " " + capture->date);
    }
    for (const auto& view : history.List()->ActiveItems) {
        if (const auto* row = view.As<UISysCityHistoryItem>()) {
            s.Say("  in view: " + T::TextOf(row->TxtBelongNum()) + " " + T::TextOf(row->TxtAllianceName()) + " Lv." +
                  T::TextOf(row->TxtLv()) + " " + T::TextOf(row->TxtData()));
        }
    }
}

/// Opens the capture history from the pop-up and prints its rows; closes it again.
bool ReadHistory(RoadSteps& steps) {
    using namespace road;
    const size_t details = steps.Sent(kDetail) + 1;
    static constexpr size_t kNone = 0;
    return steps.Go({
        Press("UISlgSystemCity/goMainNode/btnRecord"),
        Settled(details, kNone, "history's reply"),
        Wait(
            [] {
                const UISysCityHistory* history = RoadSteps::Dialog<UISysCityHistory>();
                return history && history->List() && !history->History().empty() &&
                       !history->List()->ActiveItems.empty();
            },
            "capture history"),
        Lines(PrintHistory),
        Press("UISysCityHistory/btnClose"),
        Wait([] { return RoadSteps::Dialog<UISysCityHistory>() == nullptr; }, "closed capture history"),
    });
}

}  // namespace

int WorldMapSysCityRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "worldmap-syscity");
    return steps.Run({
        [](RoadSteps& s) {
            return EnterWorldMap(
                s, [] { return RoadCity() != nullptr; }, "map with the system city");
        },
        TapCity,
        Declare,
        ReadDefenders,
        ReadHistory,
        Say("done"),
    });
}

}  // namespace wendle::app
