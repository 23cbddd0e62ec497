// The campaign road: the jump of the campaign's function, the dialogs it opens, the map's items made one at a time,
// the stage request, and the gathering play opened from its map item with every unit dispatched, pressed through
// the presser on real-time frames.
#include "CampaignRoad.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/ui/gather/UIDispatch.h"
#include "battle/campaign/ui/gather/UIGatherBattle.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/map/UICampaignMapItem.h"
#include "battle/campaign/ui/screen/UICampaign.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "guide/FunctionMgr.h"
#include "hall/UIHallMain.h"
#include "net/records/CampaignRecords.gen.h"
#include "RecordingDialogs.h"
#include "RoadFrames.h"
#include "RoadSteps.h"
#include "ui/framework/UIPopupDialog.h"

namespace wendle::app {
namespace {

constexpr int32_t kCampaignFunc = 11001;
constexpr const char* kStageData = "game.getCampaignStageData";
constexpr const char* kMuster = "game.musteredCampaignUnits";

void Print(const std::string& line) { RoadSteps::PrintLine("campaign", line); }

UICampaign* Screen() { return RoadSteps::Dialog<UICampaign>(); }

/// Prints the dialogs opened by name that `told` does not hold yet, each once: the screen opens its daily and
/// stage dialogs again on refreshes that come as the server's replies do.
void PrintOpened(const RecordingDialogs& dialogs, std::vector<std::string>& told) {
    for (const std::string& name : dialogs.opened) {
        if (std::find(told.begin(), told.end(), name) == told.end()) {
            told.push_back(name);
            Print("open " + name);
        }
    }
}

/// Waits until `command` has `count` replies, then prints its requests and replies from `from` on; false (after a
/// line) when they did not come.
bool Exchange(RoadSteps& steps, const std::string& command, size_t from, size_t count) {
    RoadFrames& frames = steps.frames;
    if (!steps.Wait([&] { return frames.requests[command].size() >= count && frames.replies[command].size() >= count; },
                    command + " reply")) {
        return false;
    }
    for (size_t i = from; i < count; ++i) {
        Print("-> " + command + " " + frames.requests[command][i]);
        Print("<- " + command + " " + frames.replies[command][i]);
    }
    return true;
}

/// The made map item whose first function is `func`, or null.
UICampaignMapItem* ItemOf(const UICampaignMap& map, int32_t func) {
    for (const auto& [key, made] : map.MapItems()) {
        auto* item = made ? made->GetComponent<UICampaignMapItem>() : nullptr;
        if (item && item->GetItemFuncID() == func) {
            return item;
        }
    }
    return nullptr;
}

/// Follows the map's loading to its end, printing each item as it is made and the count reached.
bool FollowMapLoading(RoadSteps& steps, UICampaignMap& map) {
    size_t told = 0;
    const auto tell = [&] {
        for (; told < map.MapItems().size(); ++told) {
            Print("map item " + map.MapItems()[told].first + " made");
        }
    };
    const bool loaded = steps.Wait(
        [&] {
            tell();
            return !map.Loading();
        },
        "map loading");
    tell();
    if (!loaded) {
        return false;
    }
    const int32_t stage = map.CampaignDataRef() ? map.CampaignDataRef()->CurStage() : 0;
    Print("MapLoadedNum " + std::to_string(UICampaignMap::MapLoadedNum()) + "/" +
          std::to_string(map.StageItemCount(stage)));
    return true;
}

}  // namespace

int CampaignRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    if (!steps.Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen")) {
        return 1;
    }
    const ScopedRecordingDialogs dialogs;
    std::vector<std::string> opened;

    // The day's opening text shows once a day on a device: the road forgets the day, so every run shows it.
    eng::LocalSettings::Get().SetString("WarOpening", "0");

    // The campaign's entry, as the hall's campaign button jumps to it.
    Print("jump " + std::to_string(kCampaignFunc));
    FunctionMgr::Instance()->JumpFunc(kCampaignFunc);
    if (!steps.Wait([] { return Screen() != nullptr; }, "campaign screen")) {
        return 1;
    }
    Print("shown UICampaign, campaign " + std::to_string(Screen()->CampaignID()));
    UICampaignMap* map = Screen()->MapContent();
    if (!map) {
        Print("the campaign screen has no map");
        return 1;
    }
    if (!FollowMapLoading(steps, *map)) {
        return 1;
    }
    PrintOpened(*dialogs, opened);
    // The screen asks for the stage at once and then once a minute.
    if (!Exchange(steps, kStageData, 0, 1)) {
        return 1;
    }

    // The gathering play from its map item, once the map stands at its focus.
    if (!steps.Wait([&] { return !map->Focusing(); }, "map focus")) {
        return 1;
    }
    UICampaignMapItem* gather = ItemOf(*map, UIGatherBattle::kGatherPlay);
    if (!gather || !gather->_btnItem) {
        Print("no gathering item on the map");
        return 1;
    }
    const std::string item = gather->GameObject().name() + "/" + gather->_btnItem->GameObject().name();
    Print("press " + item);
    const size_t asked = steps.frames.requests[kStageData].size();
    if (!steps.Press(item) ||
        !steps.Wait([] { return RoadSteps::Dialog<UIGatherBattle>() != nullptr; }, "gathering play")) {
        return 1;
    }
    Print("shown UIGatherBattle");
    PrintOpened(*dialogs, opened);
    // The play asks for the stage again when it shows.
    if (!Exchange(steps, kStageData, asked, asked + 1)) {
        return 1;
    }

    // Every unit into the dispatch, sent on the confirmation.
    if (!steps.Press("UIGatherBattle/btnGather") ||
        !steps.Wait([] { return RoadSteps::Dialog<UIDispatch>() != nullptr; }, "unit dispatch")) {
        return 1;
    }
    PrintOpened(*dialogs, opened);
    UIDispatch* dispatch = RoadSteps::Dialog<UIDispatch>();
    Print("hold rows " + std::to_string(dispatch->HoldList().size()));
    if (!steps.Press("UIDispatch/btnOneSelect")) {
        return 1;
    }
    Print("dispatch units " + std::to_string(RoadSteps::Dialog<UIDispatch>()->CalculatePeopleCnt()) +
          ", contribution " + std::to_string(RoadSteps::Dialog<UIDispatch>()->CalculateContributionCredit()));
    if (!steps.Press("UIDispatch/btnConfirm") ||
        !steps.Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); },
                    "dispatch confirmation")) {
        return 1;
    }
    Print("asked: " + RoadSteps::TextOf(UIPopupDialog::Instance()->txtDesc));
    if (!steps.Press("UIPopupDialog/btn0") || !Exchange(steps, kMuster, 0, 1)) {
        return 1;
    }
    if (!steps.Wait([] { return RoadSteps::Dialog<UIDispatch>() == nullptr; }, "closed dispatch")) {
        return 1;
    }
    Print("dispatch closed");
    // The stage push that follows counts the donated units.
    const auto campaign = map->CampaignDataRef();
    const auto donated = [&] {
        const auto stage = campaign ? campaign->CurStageData() : nullptr;
        return stage ? stage->gatheringUnitNum : 0;
    };
    if (!steps.Wait([&] { return donated() > 0; }, "stage push")) {
        return 1;
    }
    Print("units donated to the gathering " + std::to_string(donated()));
    PrintOpened(*dialogs, opened);
    return 0;
}

}  // namespace wendle::app
