// The system-city target recommendation: the phase's rule, the held and declared rows, the nearest unlocked cities.
#include "worldmap/ui/citylist/OccupySysCityModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Life.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

using State = SLGHelpMgr::SlgState;
using Cfgs = OccupySysCityModel::Cfgs;

// Works out which system cities to propose to a union and which it holds, and publishes both with
// the GetSysCityInfo event. ReqUnionSlgCity sends the request, and its reply goes to
// GetUnionSlgCityInfo, which turns units and declared ids into table rows and picks targets by the
// current phase. Outside the prepare and battle phases the picks depend on the distance from the
// leader's position and on the levels already held. The helpers pass plain pointers to rows owned
// elsewhere, which are copied just before the event.
eng::Vector2Int CellOf(const JCSlgSystemCityData& row) {
    return {row.coords.empty() ? 0 : row.coords[0], row.coords.size() < 2 ? 0 : row.coords[1]};
}

// Reads each pointer unchecked, so the list must hold no null; the functions here that build such
// lists add only rows they have tested.
bool HasId(const Cfgs& cfgs, int32_t id) {
    return std::any_of(cfgs.begin(), cfgs.end(), [id](const JCSlgSystemCityData* c) { return c->id == id; });
}

// Copies the rows themselves, so receivers of the event own their data and do not depend on the
// table.
std::shared_ptr<std::vector<std::shared_ptr<JCSlgSystemCityData>>> Copies(const Cfgs& cfgs) {
    auto out = std::make_shared<std::vector<std::shared_ptr<JCSlgSystemCityData>>>();
    out->reserve(cfgs.size());
    for (const JCSlgSystemCityData* row : cfgs) {
        out->push_back(std::make_shared<JCSlgSystemCityData>(*row));
    }
    return out;
}

void RegisterTypes(eng::UiTypeTable& table) { table.Register<OccupySysCityModel>("OccupySysCityModel", {}); }

}  // namespace

void OccupySysCityModel::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

void OccupySysCityModel::ReqUnionSlgCity() {
    SLGHelpMgr::Instance()->ReqUnionSlgCity(
        [self = eng::Ref<OccupySysCityModel>(this)](const std::shared_ptr<MsgRspUnionSlgCity>& rsp) {
            if (self && rsp) {
                self->GetUnionSlgCityInfo(*rsp);
            }
        });
}

void OccupySysCityModel::GetUnionSlgCityInfo(const MsgRspUnionSlgCity& info) {
    const UnitSlgCityData* data = info.data.get();
    if (!data) {
        return;
    }
    const std::vector<int64_t>& declared = data->declareWarCitys;
    _leaderPosition = SlgMapTileMgr::Instance()->GetGridPos(data->pos);
    Cfgs recommend;
    Cfgs occupied;
    const SLGHelpMgr::States states = SLGHelpMgr::Instance()->GetCurTimeState();
    if (states.Contains(State::sysPrepare) || states.Contains(State::sysBattle)) {
        if (!data->units.empty()) {
            occupied = GetOccupiedCfg(data->units);
        }
        if (!declared.empty()) {
            recommend = GetDeclareCfg(declared);
        }
        // In these phases the proposal is the declared cities not yet held: with 5 and 8 declared
        // and 8 held, only 5 remains.
        std::erase_if(recommend, [&](const JCSlgSystemCityData* c) { return HasId(occupied, c->id); });
    } else {
        if (!data->units.empty()) {
            occupied = GetOccupiedCfg(data->units);
            recommend = GreaterLevelThreeCfgs(_leaderPosition, occupied);
        } else {
            recommend = NearestThreeCfgs(_leaderPosition);
        }
        // Declared cities are added on top of the proposal without repeats, so it can exceed
        // three: 1, 2, 3 with 3 and 7 declared becomes 1, 2, 3, 7.
        for (const JCSlgSystemCityData* row : GetDeclareCfg(declared)) {
            if (!HasId(recommend, row->id)) {
                recommend.push_back(row);
            }
        }
    }
    // Fired even when the lists are empty, so listeners also learn that there is nothing to
    // propose.
    CEventManager::FireEvent(EventSender{}, CEvent::GetSysCityInfo(Copies(recommend), Copies(occupied),
                                                                   std::make_shared<std::vector<int64_t>>(declared)));
}

// Null units and units whose position matches no city row are left out, so the result can be
// shorter than the input.
Cfgs OccupySysCityModel::GetOccupiedCfg(const std::vector<std::shared_ptr<ZoneUnitData>>& units) {
    Cfgs out;
    for (const auto& unit : units) {
        if (const JCSlgSystemCityData* row = unit ? SLGHelpMgr::Instance()->GetSysCfgByPos(unit->pos) : nullptr) {
            out.push_back(row);
        }
    }
    return out;
}

Cfgs OccupySysCityModel::GetDeclareCfg(const std::vector<int64_t>& ids) {
    Cfgs out;
    for (const int64_t id : ids) {
        // Without this test the cast could match a wrong city: 4294967301 would be cut down to 5.
        if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
            continue;  // no row can have it
        }
        if (const JCSlgSystemCityData* row = SLGHelpMgr::Instance()->GetSysCfg(static_cast<int32_t>(id))) {
            out.push_back(row);
        }
    }
    return out;
}

// Drops null rows as well as locked ones, and the sort in GetSortedCfg relies on that when it
// reads the pointers.
Cfgs OccupySysCityModel::UnlockAreaFilter(const Cfgs& cfgs) {
    Cfgs out;
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    for (const JCSlgSystemCityData* row : cfgs) {
        if (row && map->isUnlockArea(CellOf(*row))) {
            out.push_back(row);
        }
    }
    return out;
}

// Returns the square of the distance, which sorts the same way without a root: (3, 4) from (0, 0)
// gives 25. Widening comes before the subtraction so that the difference cannot overflow 32 bits.
int64_t OccupySysCityModel::Distance(int32_t x, int32_t y, int32_t x1, int32_t y1) {
    const int64_t dx = static_cast<int64_t>(x) - x1;
    const int64_t dy = static_cast<int64_t>(y) - y1;
    return dx * dx + dy * dy;
}

Cfgs OccupySysCityModel::GetSortedCfg(eng::Vector2Int pos) {
    Cfgs cfgs = UnlockAreaFilter(SLGHelpMgr::Instance()->GetSysCfgs());
    // Stable: cities at the same distance keep the table's order, so the proposal does not change between asks.
    std::stable_sort(cfgs.begin(), cfgs.end(), [pos](const JCSlgSystemCityData* a, const JCSlgSystemCityData* b) {
        const eng::Vector2Int ca = CellOf(*a);
        const eng::Vector2Int cb = CellOf(*b);
        return Distance(ca.x, ca.y, pos.x, pos.y) < Distance(cb.x, cb.y, pos.x, pos.y);
    });
    return cfgs;
}

Cfgs OccupySysCityModel::NearestThreeCfgs(eng::Vector2Int pos) {
    Cfgs cfgs = GetSortedCfg(pos);
    // Only ever shortens the list; resizing a shorter one to 3 would fill it up with null
    // pointers.
    if (cfgs.size() > 3) {
        cfgs.resize(3);
    }
    return cfgs;
}

int32_t OccupySysCityModel::GetCfgsMaxLevel(const Cfgs& cfgs) {
    // Starting at 1 means an empty list counts as level 1.
    int32_t level = 1;
    for (const JCSlgSystemCityData* row : cfgs) {
        if (row) {
            level = std::max(level, row->lv);
        }
    }
    return level;
}

// Proposes up to two cities of the highest held level and one of the next level, nearest first.
// Holding levels 2 and 3 gives the two nearest free level 3 cities and the nearest level 4 one, in
// order of distance. A level with too few cities is not made up from another, so fewer than three
// may come back.
Cfgs OccupySysCityModel::GreaterLevelThreeCfgs(eng::Vector2Int pos, const Cfgs& occupied) {
    const int32_t level = GetCfgsMaxLevel(occupied);
    Cfgs out;
    int32_t same = 0;
    int32_t above = 0;
    for (const JCSlgSystemCityData* row : GetSortedCfg(pos)) {
        if (HasId(occupied, row->id)) {
            continue;
        }
        if (row->lv == level && same < 2) {
            out.push_back(row);
            ++same;
        } else if (row->lv == level + 1 && above < 1) {
            out.push_back(row);
            ++above;
        }
    }
    return out;
}

}  // namespace wendle
