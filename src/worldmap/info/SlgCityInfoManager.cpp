// The city store's records and its batch road.
#include "worldmap/info/SlgCityInfoManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/buildings/BuildingMgr.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/ZoneUnitFilter.h"

namespace wendle {

namespace {

// A null set holds nothing. That is the normal state of a record built without the own-player
// flag.
bool Holds(const std::shared_ptr<const CityInfo::IdSet>& set, int64_t id) { return set && set->Contains(id); }

}  // namespace

// A player's city covers two by two cells, with pos as the corner of lowest x and y: a city at (4,
// 7) also covers (4, 8), (5, 7) and (5, 8).
void CityInfo::SetOwnPosList() { ownPosList = {pos, {pos.x, pos.y + 1}, {pos.x + 1, pos.y}, {pos.x + 1, pos.y + 1}}; }

int64_t CityInfo::GetStateExpireTime(int32_t key) const {
    if (!stateExpireTime) {
        return 0;
    }
    const int64_t* expiry = stateExpireTime->Find(key);
    // 0 means that there is no such state, and CheckProtectState reads it as not protected.
    return expiry ? *expiry : 0;
}

bool CityInfo::CheckProtectState(int32_t key) const {
    // A key below 1 asks whether either of the states 1 and 2 is running. The inner calls pass
    // keys of at least 1, so this goes one step deep.
    if (key < 1) {
        return CheckProtectState(1) || CheckProtectState(2);
    }
    const int64_t expiry = GetStateExpireTime(key);
    // The comparison is strict, so protection is over at the very moment of expiry.
    return expiry > 0 && Utility::GetServerTime() < expiry;
}

std::string CityInfo::GetName() const {
    if (!slgPlayerInfo) {
        return cityName;
    }
    // The server prefix is added only here; cityName itself stays the plain name.
    return SlgMapTileMgr::GetServiceInfoName(slgPlayerInfo->serverId) + cityName;
}

void SystemCityInfo::SetOwnPosList() {
    // Needs pos and _systemCityData to be set already. Without a configuration row the city covers
    // just its own cell.
    const int32_t size = _systemCityData ? CoveredSide(_systemCityData->size) : 1;
    ownPosList.clear();
    ownPosList.reserve(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int32_t i = 0; i < size * size; ++i) {
        // Walks the square row by row: with a side of 3, i = 5 gives x + 2 and y + 1.
        ownPosList.push_back({pos.x + i % size, pos.y + i / size});
    }
}

bool SystemCityInfo::IsKingCity() const { return _systemCityData && _systemCityData->type == 2; }

// Builds a record without storing it. The owner must already be in the player cache, and
// ownPosList is left for the caller to fill with SetOwnPosList.
CityInfo SlgCityInfoManager::GetCityInfo(const ZoneUnitData& unit, bool isMySelfRrq) const {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    CityInfo info;
    info.slgPlayerInfo = map->GetSlgPlayerInfo(unit.uuid);
    info.pos = map->GetGridPos(unit.pos);
    info.playerId = unit.uuid;
    info.hp = unit.hp;
    // Copies of the record share this snapshot, and being const it cannot be changed through one
    // of them.
    info.stateExpireTime = std::make_shared<const CityInfo::StateMap>(unit.stateExpireTime);
    info.soldierTeams = std::make_shared<const CityInfo::TeamList>(unit.soldierTeams);
    info.zone = unit.zone;
    info.passedMonsterLevel = unit.passedMonsterLevel;
    if (const auto& owner = info.slgPlayerInfo) {
        info.level = BuildingMgr::Instance()->BaseCenter2ShowLv(owner->cc_lev);
        info.cityName = owner->name;
        info.uninName = owner->unionId != 0 ? owner->unionName : std::string();
    } else {
        info.level = 1;
        info.cityName = std::to_string(unit.uuid);
    }
    // Otherwise the three sets stay null, which Holds reads as empty.
    if (isMySelfRrq) {
        info.assembles = std::make_shared<const CityInfo::IdSet>(unit.assembles);
        info.occupys = std::make_shared<const CityInfo::IdSet>(unit.occupys);
        info.garrisons = std::make_shared<const CityInfo::IdSet>(unit.garrisons);
    }
    return info;
}

SystemCityInfo SlgCityInfoManager::MakeSystemCity(const ZoneUnitData& unit) {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    SystemCityInfo info;
    info.pos = map->GetGridPos(unit.pos);
    info.uuId = unit.uuid;
    info.SubTypeID = unit.subType;
    info._systemCityData = map->GetSlgSystemCityCfg(unit.subType);
    info.cityName = unit.name;
    info.hp = unit.hp;
    info.soldierTeams = std::make_shared<const CityInfo::TeamList>(unit.soldierTeams);
    info.allianceId = unit.unionId;
    info.occupyTime = unit.occupyTime;
    info.state = unit.state;
    info.owner = unit.owner;
    // Has to come after pos and _systemCityData, because the covered cells are worked out from
    // both.
    info.SetOwnPosList();
    return info;
}

void SlgCityInfoManager::SetCityInfos(const UnitList& units) {
    // Only the lists of the current batch start afresh; the dictionaries that UpdateCityInfo fills
    // are not touched here.
    _cityInfoList.clear();
    _systemCities.clear();
    _ownPosList.clear();
    for (const auto& unit : units) {
        // Each store checks only its own kinds, so a unit off the map is reported once.
        if (!unit || (unit->type != 1 && unit->type != 3 && unit->type != 6) || !UnitOnMap(*unit)) {
            continue;
        }
        // Type 1 is a player's city; 3 and 6 both go to the system cities.
        if (unit->type == 1) {
            CityInfo info = GetCityInfo(*unit, false);
            info.SetOwnPosList();
            _ownPosList.insert(_ownPosList.end(), info.ownPosList.begin(), info.ownPosList.end());
            _cityInfoList.push_back(std::move(info));
        } else if (unit->type == 3 || unit->type == 6) {
            SystemCityInfo info = MakeSystemCity(*unit);
            _ownPosList.insert(_ownPosList.end(), info.ownPosList.begin(), info.ownPosList.end());
            _systemCities.push_back(std::move(info));
        }
    }
}

void SlgCityInfoManager::UpdateCityInfo(const UnitList& unitsList) {
    SetCityInfos(unitsList);
    auto cities = std::make_shared<std::vector<eng::Vector2Int>>();
    cities->reserve(_cityInfoList.size());
    for (const CityInfo& info : _cityInfoList) {
        // Replaces the record at the same base cell. Cells that this batch does not mention keep
        // the record they had.
        _cityDataDic.insert_or_assign(info.pos, info);
        cities->push_back(info.pos);
    }
    auto systemCities = std::make_shared<std::vector<eng::Vector2Int>>();
    systemCities->reserve(_systemCities.size());
    for (const SystemCityInfo& info : _systemCities) {
        _systemCityDataDic.insert_or_assign(info.pos, info);
        systemCities->push_back(info.pos);
    }
    const EventSender sender(this);
    // Both events wait until both dictionaries are written, so a listener to the first can already
    // read the system cities. They carry only the cells of this batch and fire even when a list is
    // empty.
    CEventManager::FireEvent(sender, CEvent::OnCityDataChanged(std::move(cities)));
    CEventManager::FireEvent(sender, CEvent::OnSystemCityDataChanged(std::move(systemCities)));
}

CityInfo SlgCityInfoManager::GetCityInfo(eng::Vector2Int basePos) const {
    const auto it = _cityDataDic.find(basePos);
    // A miss gives a default record, not an error; GetUnitUI recognises it by a playerId of 0. The
    // result is a copy, so changing it does not change the store.
    return it == _cityDataDic.end() ? CityInfo{} : it->second;
}

SystemCityInfo SlgCityInfoManager::GetSystemCityInfo(eng::Vector2Int basePos) const {
    const auto it = _systemCityDataDic.find(basePos);
    return it == _systemCityDataDic.end() ? SystemCityInfo{} : it->second;
}

bool SlgCityInfoManager::IsCity(eng::Vector2Int basePos) const {
    // Looks through every cell covered by the latest batch, system cities included. For a player's
    // city at (4, 7) it is true for (5, 8) as well, whereas GetCityInfo finds that city only at
    // (4, 7).
    return std::find(_ownPosList.begin(), _ownPosList.end(), basePos) != _ownPosList.end();
}

// Asks about the own city only, and answers false while its record has no such set.
bool SlgCityInfoManager::GetIsOccupyUnit(int64_t uuid) const { return Holds(_myCityInfo.occupys, uuid); }

bool SlgCityInfoManager::GetIsGarrisons(int64_t playerID) const { return Holds(_myCityInfo.garrisons, playerID); }

}  // namespace wendle
