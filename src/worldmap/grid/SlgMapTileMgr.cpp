// The world map's conversions, chunks, areas and caches.
#include "worldmap/grid/SlgMapTileMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/AllianceEvents.gen.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/ServerMgr.h"
#include "ui/common/localization/Localization.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgPathVisualManager.h"
#include "worldmap/view/SlgResourceVisualManager.h"
#include "worldmap/view/SlgSystemCityVisuaManger.h"

namespace wendle {

namespace {

// Translates between the server's single position number, zero-based grid positions and tilemap
// cells, and answers from config tables and the player's variables which cells are open, blocked
// or free. Grid positions are the common form: the area, distance and occupancy checks all work on
// them, and cell positions are converted first. Initialize fetches the tables, then registers the
// event handlers, then sends the first requests. Logout clears the data and destroys this manager
// together with the city, resource, path and system city singletons. Look-ups answer with null,
// zero, false or an empty value when their source is absent.
constexpr int32_t kSeasonActivityType = 1;
constexpr int32_t kSeasonServerType = 4000;

/// The two corners of an area row as (min, max) per axis; none when the row lacks two full corners.
struct AreaRect {
    int32_t minX, minY, maxX, maxY;
};
std::optional<AreaRect> RectOf(const JCSlgMapbaseData& row) {
    // Both corners are indexed below, so a short row has to be turned away first; entries after
    // the second corner are ignored.
    if (row.coords.size() < 2 || row.coords[0].size() < 2 || row.coords[1].size() < 2) {
        return std::nullopt;
    }
    const auto& a = row.coords[0];
    const auto& b = row.coords[1];
    // The corners may be given in either order: (10, 2) and (4, 8) become min (4, 2) and max (10,
    // 8).
    return AreaRect{std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[0], b[0]), std::max(a[1], b[1])};
}

std::shared_ptr<CJsonVar> SelfVar(const char* name) {
    // Asked first so that a look-up without a player ends in null, which the callers read as 0 or
    // false.
    if (!SelfPlayerInfo::HasInstance()) {
        return nullptr;
    }
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(name);
}

template <class T>
void Fetch(std::shared_ptr<const T>& cache) {
    // A filled cache is never replaced, which keeps row pointers handed out earlier valid while
    // this manager holds the table.
    if (cache) {
        return;
    }
    // A table that cannot be had leaves the cache empty, so the next call asks again.
    cache = JCManager::Instance()->GetConfig<T>();
}

}  // namespace

SlgMapTileMgr::SlgMapTileMgr() = default;
SlgMapTileMgr::~SlgMapTileMgr() = default;

// ---- conversions ----

eng::Vector2Int SlgMapTileMgr::GetGridPos(int32_t pos) const {
    if (!_tilemap) {
        return {};
    }
    const int32_t width = _tilemap->cellBounds().size.x;
    // Guards the division below. The (0, 0) returned here is also a real grid position, so callers
    // cannot tell the two apart.
    if (width <= 0) {
        return {};
    }
    // Positions run row by row: with a width of 100, 205 becomes x 5, y 2.
    return {pos % width, pos / width};
}

int32_t SlgMapTileMgr::GridPos2ServerPos(eng::Vector2Int pos) const {
    if (!_tilemap) {
        return 0;
    }
    // The inverse of GetGridPos: y 2 and x 5 at a width of 100 give 205 again.
    return pos.y * _tilemap->cellBounds().size.x + pos.x;
}

// With a width of 100 and bounds starting at (-50, -50), position 205 becomes grid (5, 2) and then
// cell (-45, -48).
eng::Vector3Int SlgMapTileMgr::GetGridPosBySeversPos(int32_t pos) const { return GetCellPosByGridPos(GetGridPos(pos)); }

eng::Vector2Int SlgMapTileMgr::ToSlgGridPos(eng::Vector3Int cellPos) {
    SlgMapTileMgr* self = Instance();
    if (!self || !self->_tilemap) {
        return {};
    }
    const auto& b = self->_tilemap->cellBounds();
    // Cell bounds may start below zero, so their minimum is taken off to make the grid start at
    // (0, 0). GetCellPosByGridPos adds it back.
    return {cellPos.x - b.xMin(), cellPos.y - b.yMin()};
}

eng::Vector3Int SlgMapTileMgr::GetCellPosByGridPos(eng::Vector2Int pos) const {
    if (!_tilemap) {
        return {};
    }
    const auto& b = _tilemap->cellBounds();
    return {pos.x + b.xMin(), pos.y + b.yMin(), 0};
}

eng::Vector3 SlgMapTileMgr::GetWorldPosition(eng::Vector2Int gridPos) const {
    if (!_tilemap) {
        return {};
    }
    const eng::Vector3 cell = _tilemap->cellSize;
    // Half a cell is added to reach the centre: with cells 2 wide, grid x 3 gives 3 * 2 + 1 = 7.
    // The bounds' minimum plays no part here.
    return {cell.x * static_cast<float>(gridPos.x) + cell.x / 2, cell.y * static_cast<float>(gridPos.y) + cell.y / 2,
            0};
}

eng::Vector2Int SlgMapTileMgr::mapSize() const {
    if (!_tilemap) {
        return {};
    }
    // These are the upper bounds, which equal the width and height only when the cell bounds start
    // at 0.
    return {_tilemap->cellBounds().xMax(), _tilemap->cellBounds().yMax()};
}

// ---- chunks ----

eng::Vector2Int SlgMapTileMgr::GetChunkCoord(eng::Vector2Int gridPos) {
    // The factor has to match kChunkCells, with which GetTilesInChunk goes the other way. Floor
    // keeps negative positions apart from chunk 0: x 15 gives chunk 1, and x -1 gives chunk -1,
    // where a plain cast would give 0.
    return {static_cast<int32_t>(std::floor(gridPos.x * 0.125)), static_cast<int32_t>(std::floor(gridPos.y * 0.125))};
}

std::vector<eng::Vector2Int> SlgMapTileMgr::GetChunkCoords() const {
    std::vector<eng::Vector2Int> out = _camInadjacentChunks;
    // The camera's own chunk comes last and is not checked against the list, so it appears twice
    // if the list already holds it.
    out.push_back(_camInChunkPos);
    return out;
}

std::vector<eng::Vector3Int> SlgMapTileMgr::GetTilesInChunk(eng::Vector2Int chunkCoord) const {
    std::vector<eng::Vector3Int> out;
    if (!_tilemap) {
        return out;
    }
    const auto& b = _tilemap->cellBounds();
    for (int32_t i = 0; i < kChunkCells; ++i) {
        for (int32_t j = 0; j < kChunkCells; ++j) {
            // Goes from chunk to grid to cell: at eight cells a side, chunk 2 with i 3 is grid x
            // 19, to which the bounds' minimum is added.
            const eng::Vector3Int cell{kChunkCells * chunkCoord.x + i + b.xMin(),
                                       kChunkCells * chunkCoord.y + j + b.yMin(), 0};
            // A chunk at the map's edge can reach past the tiles, so the result may hold fewer
            // cells than a full chunk.
            if (_tilemap->HasTile(cell)) {
                out.push_back(cell);
            }
        }
    }
    return out;
}

void SlgMapTileMgr::SetMCamInadjacentChunks(std::vector<eng::Vector2Int> chunks) {
    // Collects the chunks that are new since the last call, each once: from old {A, B} and new {B,
    // C, C} comes {C}. Chunks that dropped out are not recorded.
    _camChangeUpdateChunks.clear();
    for (const eng::Vector2Int& c : chunks) {
        const bool known =
            std::find(_camInadjacentChunks.begin(), _camInadjacentChunks.end(), c) != _camInadjacentChunks.end();
        const bool listed =
            std::find(_camChangeUpdateChunks.begin(), _camChangeUpdateChunks.end(), c) != _camChangeUpdateChunks.end();
        if (!known && !listed) {
            _camChangeUpdateChunks.push_back(c);
        }
    }
    // Has to come after the loop, which compares against the previous list.
    _camInadjacentChunks = std::move(chunks);
}

// ---- areas, cells and distances ----

const JCSlgMapbaseData* SlgMapTileMgr::GetMapbaseData(eng::Vector2Int pos) {
    if (!_slgMapbaseCfg) {
        return nullptr;
    }
    const JCSlgMapbaseData* found = nullptr;
    for (const auto& [id, row] : _slgMapbaseCfg->slg_map_base) {
        const auto r = RectOf(row);
        // The upper edges are excluded, so an area from 0 to 10 covers 0 to 9 and a neighbour
        // starting at 10 does not share a cell with it.
        if (r && r->minX <= pos.x && pos.x < r->maxX && r->minY <= pos.y && pos.y < r->maxY) {
            // The search goes on after a hit, so where areas overlap the last row in table order
            // wins. The pointer leads into the cached table.
            found = &row;
        }
    }
    return found;
}

void SlgMapTileMgr::SetAreaPos() {
    _areaPosDic.clear();
    if (!_slgMapbaseCfg) {
        return;
    }
    for (const auto& [id, row] : _slgMapbaseCfg->slg_map_base) {
        const auto r = RectOf(row);
        if (!r) {
            // A faulty row is logged and skipped, so the other areas still get their corners.
            DebugLogger::LogError("SlgMapTileMgr: area " + std::to_string(row.id) + " lacks its two corners");
            continue;
        }
        // Two opposite corners come first, min then max, followed by the other two. Readers of the
        // list depend on this order.
        _areaPosDic[row.id] = {{r->minX, r->minY}, {r->maxX, r->maxY}, {r->maxX, r->minY}, {r->minX, r->maxY}};
    }
}

bool SlgMapTileMgr::isUnlockArea(eng::Vector2Int gridPos) {
    const JCSlgMapbaseData* area = GetMapbaseData(gridPos);
    if (!area) {
        return false;
    }
    // Areas open in the order of their ids: an unlocked area of 3 opens every id up to 3. The boss
    // area counts as open whatever that number is.
    return area->id == kBossAreaId || area->id <= SLGHelpMgr::Instance()->GetUnlockArea();
}

bool SlgMapTileMgr::IsInBossCityArea(eng::Vector2Int pos) {
    const JCSlgMapbaseData* area = GetMapbaseData(pos);
    return area && area->id == kBossAreaId;
}

bool SlgMapTileMgr::SelfInBossCityArea() {
    const auto point = SelfVar(VAR_SLG_Point);
    return point && IsInBossCityArea(GetGridPos(point->value));
}

std::string SlgMapTileMgr::GetAreaTime(eng::Vector2Int gridPos) {
    const JCSlgMapbaseData* area = GetMapbaseData(gridPos);
    if (!area || isUnlockArea(gridPos)) {
        return {};
    }
    const auto season = ActivityMgrPort::Current()->GetConfigFromServerType(kSeasonActivityType, kSeasonServerType);
    if (!season) {
        return {};  // without the season there is no opening time to tell
    }
    // unlock_time is multiplied by 60 to match startTime, and widened first so the product cannot
    // overflow 32 bits. With a start of 1000000, an unlock_time of 30 and a server time of
    // 1000600, 1200 remain.
    const int64_t remaining =
        season->startTime + static_cast<int64_t>(area->unlock_time) * 60 - Utility::GetServerTime();
    if (remaining <= 0) {
        return {};
    }
    // Only levels 2 and 3 have a text; a locked area of another level gives an empty string.
    if (area->lv == 2) {
        return Localization::GetText("slg_map_text_61", remaining);
    }
    if (area->lv == 3) {
        return Localization::GetText("slg_map_text_62", remaining);
    }
    return {};
}

bool SlgMapTileMgr::IsAvailable(eng::Vector3Int pos, bool isTruePos) {
    eng::Vector2Int g{pos.x, pos.y};
    // With isTruePos set, pos is already a grid position; converting it again would shift it by
    // the bounds' minimum.
    if (!isTruePos) {
        g = ToSlgGridPos(pos);
    }
    // Until the table is there, every cell counts as available.
    return !_availableCfg || !BlockedCells().IsBlocked(g.x, g.y);
}

const BlockedCellBitmap& SlgMapTileMgr::BlockedCells() {
    // The bitmap is rebuilt only when the table's pointer differs from the one it was made from,
    // so repeated checks reuse it. A change inside the same table object would go unnoticed.
    if (_blockedCells.Source() != _availableCfg.get()) {
        _blockedCells = BlockedCellBitmap(_availableCfg);
    }
    return _blockedCells;
}

float SlgMapTileMgr::GetTargetDistance(eng::Vector2Int pos) const {
    const auto point = SelfVar(VAR_SLG_Point);
    if (!point) {
        // An unknown own position gives 0, the same answer as for the own city's cell.
        return 0;
    }
    const eng::Vector2Int own = GetGridPos(point->value);
    const double dx = static_cast<double>(pos.x) - own.x;
    const double dy = static_cast<double>(pos.y) - own.y;
    // Straight-line distance in grid cells: 3 across and 4 up give 5. The differences are taken as
    // doubles, so they cannot overflow.
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// ---- look-ups ----

const JCSlgSystemCityData* SlgMapTileMgr::GetSlgSystemCityCfg(int32_t id) {
    // Null stands for both an unloaded table and an unknown id, here and in the two look-ups
    // below.
    return _slgSystemCityCfg ? _slgSystemCityCfg->slg_sys_city.Find(id) : nullptr;
}

const JCSlgMapEnemyData* SlgMapTileMgr::GetSlgEnemyData(int32_t id) {
    return _slgMapEnemyCfg ? _slgMapEnemyCfg->slg_map_enemy.Find(id) : nullptr;
}

const JCSlgResourceData* SlgMapTileMgr::GetSlgResourceData(int32_t id) {
    return _slgResourceCfg ? _slgResourceCfg->slg_resource.Find(id) : nullptr;
}

std::string SlgMapTileMgr::GetServiceInfoName(int32_t serverId) {
    const auto server = ServerMgr::Instance()->GetServerDataFromDic(serverId);
    // A server named S1 gives "[S1]"; an unknown id gives an empty string, so callers can put the
    // result before a name as it is.
    return server ? "[" + server->name + "]" : std::string();
}

int32_t SlgMapTileMgr::GetSlgMonsterDropLimit(int32_t id) {
    const auto var = SelfVar("slgMonsterDropLimit");
    if (!var || !var->values) {
        return 0;
    }
    // This variable holds one number per id; an id without an entry counts as 0.
    const int32_t* count = var->values->Find(id);
    return count ? *count : 0;
}

int32_t SlgMapTileMgr::GetSlgMonsterMainSpecialReward() {
    const auto var = SelfVar("slgMonsterMainRewardsLimit");
    return var ? var->value : 0;
}

int32_t SlgMapTileMgr::GetSlgMonsterOtherReward() {
    const auto var = SelfVar("slgMonsterOtherRewardsLimit");
    return var ? var->value : 0;
}

bool SlgMapTileMgr::CellIsFree(eng::Vector2Int g) {
    // The position is passed as a true grid position, and the table is asked before the three
    // stores, which are skipped once a test fails.
    return IsAvailable({g.x, g.y, 0}, true) && !SlgResourceInfoManager::Instance()->IsResource(g) &&
           !SlgCityInfoManager::Instance()->IsCity(g) && !SlgEnemyInfoManager::Instance()->IsEnemy(g);
}

bool SlgMapTileMgr::isCanMoveTheCity(eng::Vector3Int cellPos) {
    const eng::Vector2Int g = ToSlgGridPos(cellPos);
    if (!isUnlockArea(g)) {
        return false;
    }
    // A city takes two by two cells with g as its lowest corner: for (10, 20) these are (10, 20),
    // (10, 21), (11, 20) and (11, 21). One taken cell refuses the move.
    for (const eng::Vector2Int cell :
         {g, eng::Vector2Int{g.x, g.y + 1}, eng::Vector2Int{g.x + 1, g.y}, eng::Vector2Int{g.x + 1, g.y + 1}}) {
        if (!CellIsFree(cell)) {
            return false;
        }
    }
    return true;
}

bool SlgMapTileMgr::isCheckGuoLv(eng::Vector3Int cellPos) {
    const eng::Vector2Int g = ToSlgGridPos(cellPos);
    if (!isUnlockArea(g) || !CellIsFree(g)) {
        return false;
    }
    // A free cell in the boss area passes only while IsBossSysNoneState holds; elsewhere that
    // state is not asked.
    return !IsInBossCityArea(g) || SLGHelpMgr::Instance()->IsBossSysNoneState();
}

bool SlgMapTileMgr::IsServerPosInMap(int32_t pos) const {
    if (!_tilemap || pos < 0) {
        return false;
    }
    const eng::Vector3Int size = _tilemap->cellBounds().size;
    // Widened before multiplying, so a large map cannot overflow. A map of 100 by 100 accepts 0 to
    // 9999.
    return static_cast<int64_t>(pos) < static_cast<int64_t>(size.x) * size.y;
}

int32_t SlgMapTileMgr::GetSLgVit() {
    const auto var = SelfVar(SLG_VIT);
    return var ? var->value : 0;
}

void SlgMapTileMgr::UpdateTargetSubTypes(const eng::OrderedMap<int64_t, int32_t>& subTypes) {
    // Merges into what is known: a repeated target takes the new value, and targets not in the
    // update keep theirs.
    for (const auto& [target, subType] : subTypes) {
        _targetSubTypes[target] = subType;
    }
}

std::shared_ptr<SlgPlayerInfo> SlgMapTileMgr::GetSlgPlayerInfo(int64_t playerId) const {
    const auto it = _playerInfoDic.find(playerId);
    return it == _playerInfoDic.end() ? nullptr : it->second;
}

void SlgMapTileMgr::SetSlgPlayerInfo(const std::shared_ptr<SlgPlayerInfo>& info) {
    if (info) {
        // Newer information replaces the shared record as a whole; holders of the old pointer keep
        // the old data.
        _playerInfoDic[info->playerId] = info;
    }
}

// ---- config caches ----

void SlgMapTileMgr::_InitAvailableCfg() { Fetch(_availableCfg); }
void SlgMapTileMgr::_InitSlgResourceCfg() { Fetch(_slgResourceCfg); }
void SlgMapTileMgr::_InitSlgMapbase() {
    // Returning early keeps the corner lists from being rebuilt. When the fetch fails, SetAreaPos
    // leaves them empty and a later call tries both again.
    if (_slgMapbaseCfg) {
        return;
    }
    Fetch(_slgMapbaseCfg);
    SetAreaPos();
}
void SlgMapTileMgr::_InitSlgSystemCity() { Fetch(_slgSystemCityCfg); }
void SlgMapTileMgr::_InitSlgMapEnemyCfg() { Fetch(_slgMapEnemyCfg); }

// ---- lifecycle ----

void SlgMapTileMgr::ClearAll() {
    _playerInfoDic.clear();
    _unionDic.clear();
    _camInadjacentChunks.clear();
    _camChangeUpdateChunks.clear();
    _assembleDatas.clear();
    // Emptied together with _assembleDatas, so the order does not name entries that are gone.
    assembleOrder_.clear();
    _camInChunkPos = {};
    // The next map entry starts from the map's origin, at the camera's usual height.
    if (eng::Camera* cam = eng::Camera::main()) {
        cam->transform().SetPosition({0, 0, -10});
    }
}

void SlgMapTileMgr::Initialize() {
    _InitAvailableCfg();
    _InitSlgResourceCfg();
    _InitSlgMapbase();
    _InitSlgSystemCity();
    _InitSlgMapEnemyCfg();
    CEventManager::RegEventHandler<CEvent::CamInChunkPosChangeEvent>(
        this, [this](const EventSender&, const CEvent::CamInChunkPosChangeEvent&) { OnCamInChunkPosChange(); });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd& e) {
            // The update may be absent, lack this variable or hold a null entry, so all three are
            // tested before the record is used.
            const auto* form = e.update ? e.update->Find(SLG_GarrisonForm) : nullptr;
            if (form && *form) {
                OnGarrisonFormUpdate(**form);
            }
        });
    // Despite its name, the method called here is the logout clean-up.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLoginSuccessEvent(); });
    // An item may have moved or shielded the city: the zone first, then the own state.
    CEventManager::RegEventHandler<CEvent::UsePropSuccess>(this,
                                                           [this](const EventSender&, const CEvent::UsePropSuccess&) {
                                                               MsgReqSlgLoadZoneMap(0);
                                                               MsgReqSlgState();
                                                           });
    // The own data changed: the own state first, then the zone's units.
    CEventManager::RegEventHandler<CEvent::UpdateSlgSelfData>(
        this, [this](const EventSender&, const CEvent::UpdateSlgSelfData&) {
            MsgReqSlgState();
            MsgReqSlgLoadZoneMap(1);
        });
    CEventManager::RegEventHandler<CEvent::AllianceUpdate>(this,
                                                           [this](const EventSender&, const CEvent::AllianceUpdate& e) {
                                                               // Other kinds of alliance update are ignored here;
                                                               // only leaving asks for the own state and the zone's
                                                               // units.
                                                               if (e.type == CEvent::AllianceUpdate_eType::Exit) {
                                                                   MsgReqSlgState();
                                                                   MsgReqSlgLoadZoneMap(1);
                                                               }
                                                           });
    CEventManager::RegEventHandler<CEvent::AllianceNtf>(this, [this](const EventSender&, const CEvent::AllianceNtf& e) {
        if (e.type == CEvent::AllianceNtf::eType::TimeValue) {
            OnAllianceTimeValue();
        }
    });
    // Sent last, once the tables are fetched and the handlers are registered.
    MsgReqSlgState();
    MsgReqSlgAssemble();
}

// The handlers hold a raw this, so they must not stay registered after this manager is gone.
void SlgMapTileMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SlgMapTileMgr::OnLoginSuccessEvent() {
    ClearAll();
    // The stores and their visual managers go with the map manager, so the next login makes fresh
    // ones. The creep store and the creep visuals stay: their records outlive a login. The city and
    // resource stores are emptied before they go.
    if (SlgCityInfoManager::HasInstance()) {
        SlgCityInfoManager::Instance()->Clear();
    }
    if (SlgResourceInfoManager::HasInstance()) {
        SlgResourceInfoManager::Instance()->Clear();
    }
    // This gives up the very object whose method is running, so no member may be used from here
    // on. ClearAll therefore comes first, and only static calls follow.
    DestroyInstance();
    SlgCityInfoManager::DestroyInstance();
    SlgCityVisualManager::DestroyInstance();
    SlgResourceInfoManager::DestroyInstance();
    SlgResourceVisualManager::DestroyInstance();
    SlgPathInfoManager::DestroyInstance();
    SlgPathVisualManager::DestroyInstance();
    SlgSystemCityVisuaManger::DestroyInstance();
}

}  // namespace wendle
