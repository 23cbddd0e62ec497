// The battle map's power balance.
#include "base/map/MapDataMgr.h"

#include <cmath>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingTip.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

// The buildings that stop working without power.
bool SuffersFromLowPower(BUILDING_TYPE type) {
    return type == BUILDING_TYPE::BUILDING_METAL_FACTORY || type == BUILDING_TYPE::BUILDING_OIL_FACTORY ||
           type == BUILDING_TYPE::BUILDING_DEFENCE_PLATFORM || type == BUILDING_TYPE::BUILDING_PRISM_TOWER;
}

// The instance test comes first, so asking before the map singleton exists answers false.
bool FightMode() { return MapDefine::HasInstance() && MapDefine::Instance()->IsFightMode(); }

}  // namespace

// The handler captures this object and is registered under it, so Uninitialize must run before the
// object goes away.
void MapDataMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::UpdatePowerInBattle>(
        this, [this](const EventSender&, const CEvent::UpdatePowerInBattle&) { OnUpdatePower(); });
}

void MapDataMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void MapDataMgr::OnUpdatePower() {
    if (!FightMode()) {
        return;
    }
    // The count must come first: the tips and the notice both read the totals and the flag it
    // stores.
    CountPower(_producePower, _costPower);
    OnPowerLessTip();
    NotifyPowerChange();
}

bool MapDataMgr::MapValid() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map && !map->MapBuildDic().empty();
}

bool MapDataMgr::CountPower(int32_t& produce, int32_t& cost) {
    produce = 0;
    cost = 0;
    // Without buildings both totals are 0 and the answer is false, but the stored flag keeps its
    // last value.
    if (!MapValid()) {
        return false;
    }
    for (const auto& [id, build] : MapDefine::CurrentMap()->MapBuildDic()) {
        (void)id;
        if (!build || !build->buildingData) {
            continue;
        }
        // Only power stations add to the production, while the usage of every building is counted,
        // stations included.
        if (build->buildingData->IsPowerStation()) {
            produce += build->buildingData->GetProducePower();
        }
        cost += build->buildingData->GetPowerUsageInBattle();
    }
    // An exact balance is enough: 100 produced against 100 used keeps the buildings powered.
    _powerEnough = produce >= cost;
    return _powerEnough;
}

// Without an update this answers from the last count, which may be older than the latest building
// change.
bool MapDataMgr::IsPowerEnough(bool update) {
    if (update) {
        CountPower(_producePower, _costPower);
    }
    return _powerEnough;
}

void MapDataMgr::OnPowerLessTip() {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map) {
        return;
    }
    for (const auto& [id, build] : map->MapBuildDic()) {
        (void)id;
        if (build && build->buildingData && SuffersFromLowPower(build->buildingData->IDType())) {
            OnPowerLessTip(build);
        }
    }
}

void MapDataMgr::OnPowerLessTip(const std::shared_ptr<BaseMapBuildData>& mapBuildData) {
    OpenTip(!_powerEnough, mapBuildData, UITipType::icon_low_power_000);
}

void MapDataMgr::OpenTip(bool isOpen, const std::shared_ptr<BaseMapBuildData>& mapBuildingData, UITipType ty) {
    if (!mapBuildingData) {
        return;
    }
    if (isOpen) {
        mapBuildingData->SetCurTipType(ty);
        CEventManager::FireEvent(nullptr, CEvent::OpenBuildingTip(mapBuildingData));
        return;
    }
    BuildingTip* tip = mapBuildingData->GetUIData<BuildingTip>();
    // A building may be showing a tip of another type; only one of the requested type is closed.
    if (tip && tip->TipType == ty) {
        tip->CloseUI();
    }
}

void MapDataMgr::NotifyPowerChange() {
    bool enough = false;
    float percent = 0;
    if (_powerEnough) {
        enough = true;
        percent = 100;
    } else if (_producePower != 0 && _costPower != 0) {
        // Rounded up: 50 of 120 gives 41.67 and is sent as 42. A shortage of 999 to 1000 is sent
        // as 100, so listeners must use the flag and not the percentage to detect it.
        percent = std::ceil(static_cast<float>(_producePower) / static_cast<float>(_costPower) * 100.0f);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::PowerChangeInBattle(enough, percent));
}

}  // namespace wendle
