// The world map's store of cities: the player cities and system cities of the zone replies, the
// player's own city of the own-state reply, the cells they cover, and the batch events.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2Int.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/info/GridCellLess.h"

namespace wendle {

struct JCSlgSystemCityData;

/// One player city as the map shows it. A value: copies share the troop list and the state map,
/// which nobody changes after the record is built.
struct CityInfo {
    using IdSet = eng::OrderedMap<int64_t, bool>;
    using StateMap = eng::OrderedMap<int32_t, int64_t>;
    using TeamList = std::vector<std::shared_ptr<SoldierTeamData>>;

    eng::Vector2Int pos;
    int64_t playerId = 0;
    int32_t level = 0;
    std::string cityName;
    std::string uninName;
    std::shared_ptr<SlgPlayerInfo> slgPlayerInfo;
    int32_t hp = 0;
    std::shared_ptr<const StateMap> stateExpireTime;
    std::shared_ptr<const TeamList> soldierTeams;
    /// Only the own city's record carries these three; null otherwise.
    std::shared_ptr<const IdSet> assembles;
    std::shared_ptr<const IdSet> occupys;
    std::shared_ptr<const IdSet> garrisons;
    int32_t zone = 0;
    std::vector<eng::Vector2Int> ownPosList;
    int32_t passedMonsterLevel = 0;

    /// The 2 × 2 cells from the anchor: (x, y), (x, y+1), (x+1, y), (x+1, y+1).
    void SetOwnPosList();
    /// Expiry of the timed state `key`; 0 when none is known.
    [[nodiscard]] int64_t GetStateExpireTime(int32_t key) const;
    /// Whether protection `key` (1 or 2) runs; a key below 1 asks for either.
    [[nodiscard]] bool CheckProtectState(int32_t key) const;
    /// "[server]" then the city name; the city name alone when the owner's server is unknown.
    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] std::string GetCityName() const { return GetName(); }
};

/// One system city (the king city among them). A value, like `CityInfo`.
struct SystemCityInfo {
    eng::Vector2Int pos;
    int64_t uuId = 0;
    int32_t SubTypeID = 0;
    const JCSlgSystemCityData* _systemCityData = nullptr;
    std::string cityName;
    int32_t hp = 0;
    std::shared_ptr<const CityInfo::TeamList> soldierTeams;
    std::vector<eng::Vector2Int> ownPosList;
    int64_t allianceId = 0;
    int64_t occupyTime = 0;
    int32_t state = 0;
    int64_t owner = 0;

    /// size × size cells from the anchor, x running fastest. Without its config row the city
    /// covers its anchor only.
    void SetOwnPosList();
    [[nodiscard]] bool IsKingCity() const;
};

class SlgCityInfoManager : public Singleton<SlgCityInfoManager>, public AutoCreateSingletonAttribute {
public:
    using UnitList = std::vector<std::shared_ptr<ZoneUnitData>>;

    /// Builds the batch, stores it (nothing is removed) and fires both change events.
    void UpdateCityInfo(const UnitList& unitsList);
    /// Rebuilds the last-batch lists from one reply.
    void SetCityInfos(const UnitList& units);
    /// A record from one unit, not stored; the own-city sets are kept only when `isMySelfRrq`.
    [[nodiscard]] CityInfo GetCityInfo(const ZoneUnitData& unit, bool isMySelfRrq) const;
    [[nodiscard]] CityInfo GetCityInfo(eng::Vector2Int basePos) const;
    [[nodiscard]] SystemCityInfo GetSystemCityInfo(eng::Vector2Int basePos) const;
    void SetSelfCityInfo(CityInfo cityInfo) { _myCityInfo = std::move(cityInfo); }
    [[nodiscard]] CityInfo GetSelfCityInfo() const { return _myCityInfo; }
    [[nodiscard]] CityInfo MyCityInfo() const { return _myCityInfo; }
    /// Whether a city of the last batch covers the cell.
    [[nodiscard]] bool IsCity(eng::Vector2Int basePos) const;
    [[nodiscard]] bool GetIsOccupyUnit(int64_t uuid) const;
    [[nodiscard]] bool GetIsGarrisons(int64_t playerID) const;
    void RemoveCityInfo(eng::Vector2Int basePos) { _cityDataDic.erase(basePos); }
    /// Empties the player cities only.
    void Clear() { _cityDataDic.clear(); }

    [[nodiscard]] const std::vector<CityInfo>& CityInfoList() const { return _cityInfoList; }
    [[nodiscard]] const std::vector<SystemCityInfo>& SystemCities() const { return _systemCities; }
    /// Every player city and system city kept, by anchor cell.
    [[nodiscard]] const std::map<eng::Vector2Int, CityInfo, GridCellLess>& CityDataDic() const { return _cityDataDic; }
    [[nodiscard]] const std::map<eng::Vector2Int, SystemCityInfo, GridCellLess>& SystemCityDataDic() const {
        return _systemCityDataDic;
    }

private:
    friend class Singleton<SlgCityInfoManager>;
    SlgCityInfoManager() = default;
    ~SlgCityInfoManager() override = default;

    [[nodiscard]] static SystemCityInfo MakeSystemCity(const ZoneUnitData& unit);

    std::map<eng::Vector2Int, CityInfo, GridCellLess> _cityDataDic;
    std::vector<eng::Vector2Int> _ownPosList;
    std::map<eng::Vector2Int, SystemCityInfo, GridCellLess> _systemCityDataDic;
    std::vector<CityInfo> _cityInfoList;
    std::vector<SystemCityInfo> _systemCities;
    CityInfo _myCityInfo;
};

}  // namespace wendle
