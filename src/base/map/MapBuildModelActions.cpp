// A building's look kept in step with its state, the actions behind a tap on a building's tip
// (collecting its production, asking the alliance for help) and the tutorial's buildings.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/ports/AlliancePort.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/BuildingTip.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle {

namespace {
// Looks buildings up by id on the shown map and brings their sprite, tip, time bar or request into
// line with their data. Look changes come for one id, one record or a whole map, and all end in
// the overload taking a record. The tap handlers first check which tip the building is showing and
// send a request only if it is the matching one. A missing map or record ends a call quietly, so
// callers may pass ids that are already gone.
constexpr int32_t kStoreFrames = 5;
constexpr int32_t kPlatformAngle = 315;

std::shared_ptr<BaseMapBuildData> Find(int64_t id) {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->GetMapBuildData(id) : nullptr;
}

// The fill frame of the metal store: a store without capacity shows empty rather than
// dividing by zero.
int32_t MetalStoreFrame() {
    const BagMgr* bag = BagMgr::Instance();
    const auto max = static_cast<float>(bag->R1Max());
    if (!(max > 0.0f)) {
        return 0;
    }
    // The fill share is rounded down to a whole frame: 700 of 1000 gives 3.5 and so frame 3, and
    // only a full store reaches frame 5. The clamp below keeps an overfilled store at 5.
    const float filled = std::floor(static_cast<float>(bag->R1()) / max * static_cast<float>(kStoreFrames));
    return static_cast<int32_t>(std::clamp(filled, 0.0f, static_cast<float>(kStoreFrames)));
}

// A look change touches only the view, so the dictionary is walked as it stands.
void ForEachLook(IMapDataControl& map) {
    for (const auto& [id, record] : map.MapBuildDic()) {
        if (record) {
            MapBuildModel::ChangeBuildingViewState(*record);
        }
    }
}

// A building without a tip reports none, so the handlers can compare types without a null check.
UITipType ShownTip(const BaseMapBuildData& record) {
    const auto* tip = record.GetUIData<BuildingTip>();
    return tip ? tip->TipType : UITipType::none;
}
}  // namespace

void MapBuildModel::ChangeBuildingViewState(int64_t id) {
    if (auto record = Find(id)) {
        ChangeBuildingViewState(*record);
    }
}

void MapBuildModel::ChangeBuildingViewState(BaseMapBuildData& record) {
    if (!record.buildingData || !record.buildingData->CanChangeView()) {
        return;
    }
    BuildingData& data = *record.buildingData;
    const std::string state = data.GetBuildingCurViewState();
    // An empty state name leaves the current look untouched, frame and angle included.
    if (state.empty()) {
        return;
    }
    record.SetViewEntityState(state);
    // At most one branch applies. A mine switches between frame 0 and frame 1 when filled, the
    // metal store shows its fill frame, and a defence platform is turned to its fixed angle.
    if (data.IsMine()) {
        record.SetViewEntityFixedFrameIndex(data.IsMineFilled() ? 1 : 0, 0);
    } else if (data.IDType() == BUILDING_TYPE::BUILDING_METAL_STORE) {
        record.SetViewEntityFixedFrameIndex(MetalStoreFrame(), 1);
    } else if (data.IsDefencePlatform()) {
        record.SetBuildingPosition(kPlatformAngle);
    }
}

void MapBuildModel::ChangeBuildingViewState() {
    if (IMapDataControl* map = MapDefine::CurrentMap()) {
        ForEachLook(*map);
    }
}

// Works on this map object, whereas the static version without arguments works on whichever map is
// current.
void BaseMap::ChangeBuildingViewState() { ForEachLook(*this); }

// True means a collect request was sent. False covers a wrong building, a wrong tip and a full
// store alike, and only the full store shows the player a message.
bool MapBuildModel::HandleCollectResource(int64_t id) {
    auto record = Find(id);
    if (!record || !record->buildingData || !record->buildingData->IsResourceBuilding()) {
        return false;
    }
    const UITipType tip = ShownTip(*record);
    if (tip != UITipType::collectMetal_000 && tip != UITipType::collectOil_000) {
        return false;
    }
    const BagMgr* bag = BagMgr::Instance();
    // The tip decides which capacity counts: a metal tip checks R1, an oil tip R2, so a full metal
    // store does not block collecting oil.
    const bool full = tip == UITipType::collectMetal_000 ? bag->IsR1Full() : bag->IsR2Full();
    if (full) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("not_enough_room"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return false;
    }
    BuildingMgr::Instance()->ReqCollectResBuilding(id);
    return true;
}

bool MapBuildModel::HandleAllianceHelp(int64_t id) {
    auto record = Find(id);
    if (!record || !record->buildingData || !record->buildingData->IsAllianceBuilding() ||
        ShownTip(*record) != UITipType::buildingIcon8_000) {
        return false;
    }
    // The request carries no building id; the building only serves as the place where the tip is
    // tapped.
    AlliancePort::Current()->ReqHelpAll();
    return true;
}

void MapBuildModel::RemoveGuideMapBuild(int64_t id) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !map->GetMapBuildData(id)) {
        return;
    }
    // Deselection comes before removal, while the id still leads to a record on the map; otherwise
    // the handler would be left selecting a building that is gone.
    if (BaseMapHandler* handler = map->Handler(); handler && handler->SelectId == id) {
        handler->SetUnSelectingState(id, false);
    }
    map->RemoveBuilding(id, false);
    if (BaseMapWorld* world = map->MapWorld()) {
        world->DestroyGuideBuilding(id);
    }
}

void MapBuildModel::SelectMapBuild(int64_t id, bool select) {
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapHandler* handler = map ? map->Handler() : nullptr;
    const auto record = map ? map->GetMapBuildData(id) : nullptr;
    if (!handler || !record) {
        return;
    }
    // Selecting places the tip at the building and deselecting hides it.
    if (select) {
        handler->SetSelectTipPosition(record);
    } else {
        handler->SetSelectTipVisible(false, record);
    }
}

void MapBuildModel::ShowTimeBar(int64_t id, int32_t remainTime) {
    if (const auto record = Find(id)) {
        CEventManager::FireEvent(nullptr, CEvent::OpenGuideTimeBar(record, remainTime));
    }
}

void MapBuildModel::SetTimeBar(int64_t id, int32_t remainTime) {
    const auto record = Find(id);
    // Only updates a bar the building already has; without one the new time is dropped, so
    // ShowTimeBar has to come first.
    if (BuildingTimeBar* bar = record ? record->GetUIData<BuildingTimeBar>() : nullptr) {
        bar->SetData(1, remainTime, true);
    }
}

}  // namespace wendle
