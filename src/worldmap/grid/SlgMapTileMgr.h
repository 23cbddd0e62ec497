// The world map's coordinate system: server positions, grid cells, tile cells and chunks, the map
// areas with their unlocking, the blocked cells, distances and the world-map config caches.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/JCMine.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"
#include "net/CSTcpMsg.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/grid/BlockedCellBitmap.h"

namespace eng {
class SceneObject;
class Tilemap;
}  // namespace eng

namespace wendle {

class TileSelectionController;
struct CJsonVar;
struct PathInfo;

/// The map's central component. Grid cells count from the map's minimum corner; a server position
/// is y × width + x of a grid cell; a tile cell is the tile map's own cell (grid cell plus the
/// minimum corner); a chunk is 8 × 8 grid cells.
class SlgMapTileMgr : public MonoSingleton<SlgMapTileMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr const char* SLG_VIT = "SLG_VIT";
    static constexpr const char* VAR_SLG_Point = "SLG_Point";
    static constexpr const char* SLG_GarrisonForm = "SLG_GarrisonForm";
    static constexpr const char* UNION_SLG_AM = "union_slg_am";
    static constexpr const char* RESOURCEPATH = "Assets/ArtResources/Textures/Atlas/Slg/";
    static constexpr const char* CITYPATH = "Assets/ArtResources/Textures/Icons/SlgCity/";
    static constexpr const char* ENEMYPATH = "Assets/ArtResources/Textures/Atlas/SlgCreep/";
    /// The king's area: always open, and the boss-city area of the king-city war.
    static constexpr int32_t kBossAreaId = 4;
    static constexpr int32_t kChunkCells = 8;

    SlgMapTileMgr();
    ~SlgMapTileMgr() override;

    // ---- conversions ----
    [[nodiscard]] eng::Vector2Int GetGridPos(int32_t pos) const;
    /// Whether a server position lies on the painted map (0 ≤ pos < width × height); false
    /// without a tile map, since no cell could be told then.
    [[nodiscard]] bool IsServerPosInMap(int32_t pos) const;
    [[nodiscard]] int32_t GridPos2ServerPos(eng::Vector2Int pos) const;
    /// The tile cell of a server position (sic).
    [[nodiscard]] eng::Vector3Int GetGridPosBySeversPos(int32_t pos) const;
    /// Reads the tile map through the manager's instance; (0, 0) without one.
    [[nodiscard]] static eng::Vector2Int ToSlgGridPos(eng::Vector3Int cellPos);
    [[nodiscard]] eng::Vector3Int GetCellPosByGridPos(eng::Vector2Int pos) const;
    [[nodiscard]] eng::Vector3 GetWorldPosition(eng::Vector2Int gridPos) const;
    /// (xMax, yMax) of the cell bounds; (0, 0) without a tile map.
    [[nodiscard]] eng::Vector2Int mapSize() const;
    [[nodiscard]] eng::Tilemap* Tilemap() const { return _tilemap; }
    void SetTilemap(eng::Tilemap* tilemap) { _tilemap = tilemap; }
    [[nodiscard]] TileSelectionController* m_TileSelectionController() const { return _tileSelectionController; }
    void SetTileSelectionController(TileSelectionController* c) { _tileSelectionController = c; }

    // ---- chunks ----
    [[nodiscard]] static eng::Vector2Int GetChunkCoord(eng::Vector2Int gridPos);
    /// The neighbourhood with the camera's chunk last, as a new list.
    [[nodiscard]] std::vector<eng::Vector2Int> GetChunkCoords() const;
    /// The painted tile cells of a chunk, x outer, y inner.
    [[nodiscard]] std::vector<eng::Vector3Int> GetTilesInChunk(eng::Vector2Int chunkCoord) const;
    [[nodiscard]] eng::Vector2Int MCamInChunkPos() const { return _camInChunkPos; }
    void SetMCamInChunkPos(eng::Vector2Int c) { _camInChunkPos = c; }
    [[nodiscard]] const std::vector<eng::Vector2Int>& MCamInadjacentChunks() const { return _camInadjacentChunks; }
    /// Keeps the new neighbourhood and, as the changed list, its chunks the old one lacked.
    void SetMCamInadjacentChunks(std::vector<eng::Vector2Int> chunks);
    [[nodiscard]] const std::vector<eng::Vector2Int>& MCamChangeUpdateChunks() const { return _camChangeUpdateChunks; }

    // ---- areas, cells and distances ----
    /// The last area row containing the cell (the larger corner lies outside); null when none.
    [[nodiscard]] const JCSlgMapbaseData* GetMapbaseData(eng::Vector2Int pos);
    /// Refills the corner lists from the cached area table.
    void SetAreaPos();
    [[nodiscard]] const std::map<int32_t, std::vector<eng::Vector2Int>>& MAreaPosDic() const { return _areaPosDic; }
    [[nodiscard]] std::map<int32_t, std::vector<eng::Vector2Int>>& MAreaPosDic() { return _areaPosDic; }
    [[nodiscard]] bool isUnlockArea(eng::Vector2Int gridPos);
    [[nodiscard]] bool IsInBossCityArea(eng::Vector2Int pos);
    [[nodiscard]] bool SelfInBossCityArea();
    /// When the cell's area opens, or empty.
    [[nodiscard]] std::string GetAreaTime(eng::Vector2Int gridPos);
    /// Whether the cell is free of the blocked-cell table: x, y a grid cell when `isTruePos`, else a tile cell.
    [[nodiscard]] bool IsAvailable(eng::Vector3Int pos, bool isTruePos);
    /// The blocked-cell table as bits, built once per table; `IsAvailable` reads the same bits.
    [[nodiscard]] const BlockedCellBitmap& BlockedCells();
    /// Whether the own city may move with its anchor on the tile cell: the anchor's area is open and
    /// none of its 2 × 2 grid cells is blocked or holds a resource point, city or creep.
    [[nodiscard]] bool isCanMoveTheCity(eng::Vector3Int cellPos);
    /// Whether an empty tile cell may be offered as a move target: open, free, and outside the king's
    /// area while a king phase runs.
    [[nodiscard]] bool isCheckGuoLv(eng::Vector3Int cellPos);
    /// Straight-line cells from the own city; 0 without the player record or its "SLG_Point".
    [[nodiscard]] float GetTargetDistance(eng::Vector2Int pos) const;

    // ---- look-ups ----
    [[nodiscard]] const JCSlgSystemCityData* GetSlgSystemCityCfg(int32_t id);
    [[nodiscard]] const JCSlgMapEnemyData* GetSlgEnemyData(int32_t id);
    [[nodiscard]] const JCSlgResourceData* GetSlgResourceData(int32_t id);
    [[nodiscard]] static std::string GetServiceInfoName(int32_t serverId);
    [[nodiscard]] static int32_t GetSlgMonsterDropLimit(int32_t id);
    [[nodiscard]] static int32_t GetSlgMonsterMainSpecialReward();
    [[nodiscard]] static int32_t GetSlgMonsterOtherReward();
    /// A player seen in map replies; null when unknown.
    [[nodiscard]] std::shared_ptr<SlgPlayerInfo> GetSlgPlayerInfo(int64_t playerId) const;
    void SetSlgPlayerInfo(const std::shared_ptr<SlgPlayerInfo>& info);
    /// The current stamina (the player variable "SLG_VIT"); 0 without it.
    [[nodiscard]] static int32_t GetSLgVit();
    /// The last recovery time of the stamina; 0 without it.
    [[nodiscard]] static int64_t GetSLgVitLastTime();

    // ---- the own city (the player variable "SLG_Point", read at every use) ----
    /// Whether the player has a city on the map.
    [[nodiscard]] static bool IsOwnMyPos();
    /// The own city's grid cell; (0, 0) without one.
    [[nodiscard]] eng::Vector2Int GetMyPos() const;
    [[nodiscard]] int32_t GetMyServerPos() const;
    /// Moves the camera to the own city through the bound tile-selection controller; nothing
    /// without the city or the controller.
    void GoBackCity();
    /// `GoBackCity` unless `isZhiDing`, then the own city's effect half a second later.
    void GoBackCityPlayEffect(bool isZhiDing);
    /// Plays the effect of the own city's object, when one is shown at the own cell.
    void PlayCityEffect();
    /// How long after the return the own city's effect plays, seconds.
    static constexpr float kCityEffectDelay = 0.5F;
    /// Centres the camera on a grid cell through the bound controller; nothing without a tile map and a controller.
    void JumpPos(eng::Vector2Int pos);
    /// The same with a tile cell.
    void JumpPos(eng::Vector3Int pos);
    /// The grid cell under the world-map camera; (0, 0) without a tile map or a camera.
    [[nodiscard]] eng::Vector2Int CameraLookPos() const;
    /// The cell under the camera as "(x, y)"; empty without a tile map.
    [[nodiscard]] std::string GetShowPos() const;
    /// Places a head label (its `SlgUIPositionController`) beside the cell's centre raised by 1 in y;
    /// nothing without a tile map or without the label's controller.
    void SetNodePos(eng::Vector2Int pos, eng::SceneObject* goMainNode) const;
    /// Moves the camera to where a marching troop is now on its way.
    void JumpCarriagePos(const PathInfo& pathInfo);
    /// Centres the camera on the cell, then opens its pop-up.
    void ClickAndOpenUnitUI(eng::Vector2Int pos);
    /// Ends the city-move placement: the selection highlight hides and the controller leaves city-move mode.
    void ClearMoveCityInfo();
    /// True when a user-interface ray cast at the pointer position hits any widget.
    [[nodiscard]] static bool IsPointerOverWidget();
    /// start + (end − start) × ratio, the ratio cut to 0 … 1 first (NaN reads as 0).
    [[nodiscard]] static eng::Vector3 CalculateStartPosition(eng::Vector3 start, eng::Vector3 end, float ratio);
    /// The pop-up a cell opens and the record it shows: a player city first, then a resource
    /// point, then a system or king city; none (null name) for creeps and empty cells.
    struct UnitUI {
        const char* name = nullptr;
        std::any record;
    };
    [[nodiscard]] static UnitUI GetUnitUI(eng::Vector2Int pos);
    /// Opens the cell's pop-up and announces it; nothing for a cell without one.
    static void OpenUnitUI(eng::Vector2Int pos);
    /// The own city record's durability.
    [[nodiscard]] static int32_t GetMyCityHp();
    /// The durability stage as coloured text; the lowest stage when the full durability is unknown.
    [[nodiscard]] static std::string GetMyCityHpStageStr();

    /// Keeps the resource subtype of each listed target, replacing older entries.
    void UpdateTargetSubTypes(const eng::OrderedMap<int64_t, int32_t>& subTypes);
    [[nodiscard]] const std::map<int64_t, int32_t>& TargetSubTypes() const { return _targetSubTypes; }

    /// Makes the world-map state's warning refresh and own-state request reach the map's managers.
    static void InstallPort();

    // ---- zone loading and the own state ----
    /// Asks for the objects of the zone list (0 everything, 1 units only, 2 marches only); nothing is
    /// sent while the map is not shown or the season is closed.
    void MsgReqSlgLoadZoneMap(int32_t dataType);
    /// Asks for the own city, its marches and the march queues.
    void MsgReqSlgState();
    /// Asks for the overview's markers of one kind (when the overview opens).
    void MsgReqSlgMiniMap(int32_t type);
    /// Asks how many troops and soldiers the target's garrison holds and allows (the city pop-up).
    void MsgReqGetGarrisionData(int64_t id);
    /// Asks for the troops of a player's march or at a target (the city and resource pop-ups).
    void MsgReqSlgGetMarchTeamData(int64_t playerId, int64_t target);
    /// The text shown when the troops of a march or target cannot be had.
    static constexpr const char* kMarchTeamFailedKey = "获取部队信息失败";
    /// The rectangle around the chunks that joined the camera's neighbourhood, asked for at once.
    void OnCamInChunkPosChange();
    [[nodiscard]] std::shared_ptr<CJsonUnionBase> GetUnion(int64_t id) const;
    void UpdateSlgPlayerInfo(const std::shared_ptr<SlgPlayerInfo>& pInfo) { SetSlgPlayerInfo(pInfo); }
    /// The kept sub-type of the target; −1 when none is kept.
    [[nodiscard]] int32_t GetTargetSubType(int64_t targetId) const;
    [[nodiscard]] int32_t DataType() const { return _dataType; }
    /// Hands a zone reply's content to the caches and the stores as a reply of `dataType` does.
    void ApplyZoneMap(const SlgMapData& data, int32_t dataType);
    /// Hands an own-state reply's content to the caches, the stores and the march queues, then
    /// announces the own city; nothing without the unit.
    void ApplySlgState(const SlgMyZoneData& data);

    // ---- config caches: each fetches its table while its cache is empty ----
    void _InitAvailableCfg();
    void _InitSlgResourceCfg();
    void _InitSlgMapbase();
    void _InitSlgSystemCity();
    void _InitSlgMapEnemyCfg();

    // ---- marches, rallies and the city defence ----
    /// Sends the march when the season is in its battle phase; otherwise says why not.
    void MsgReqSlgMarch(const SlgReqMarchData& data);
    /// Leaves a rally (member) or disbands it (leader).
    void MsgReqSlgMarchCancel(int64_t marchId, int64_t playerId);
    void MsgReqSlgMarchSpeedUp(int64_t marchId, int64_t playerId, int32_t percentage);
    /// Recalls a garrisoned, gathering or stationed troop (`tid` 0: the dialog names no single troop).
    void MsgReqSlgReCallTeam(int64_t playerId, int64_t targetId, int32_t tid);
    void MsgReqSlgGarrisonSetup(const std::vector<int64_t>& hero_ids, int32_t lock_hero);
    /// Asks the alliance for reinforcements.
    void MsgReqSlgCallRein(const std::string& message);
    /// Fetches the alliance's rallies, in an alliance and with the map shown.
    void MsgReqSlgAssemble();
    /// With at least one rally, sets the rally red dot to the count and answers true.
    bool CheckAssembleRedPoint();
    void SetEarlyJiJieRed();
    static void ClearEarlyJiJieRed();
    /// Whether the march from the own city to the server position takes longer than the seconds left.
    [[nodiscard]] bool CheckMarchTimeTime(int32_t pos, int32_t currentLifetime) const;
    /// The world map's two-button dialog; the callback runs only for the OK button.
    static void ShowConfirmPop(const std::string& content, std::function<void()> callback);
    static void ShowConfirmPop(const std::string& title, const std::string& content, std::function<void()> callback);

    // ---- state ----
    [[nodiscard]] bool MIsLockHero() const { return _isLockHero; }
    void SetMIsLockHero(bool v) { _isLockHero = v; }
    /// The city-defence heroes, one per hero type, rebuilt at every read.
    [[nodiscard]] std::array<int64_t, 3>& MBaseDefenseHeroIDList();
    [[nodiscard]] std::map<int64_t, std::shared_ptr<AssembleData>>& MAssembleDatas() { return _assembleDatas; }
    /// The rallies of `MAssembleDatas` in the order of the server's latest rally list.
    [[nodiscard]] std::vector<std::shared_ptr<AssembleData>> AssembleDatasInOrder() const;
    [[nodiscard]] std::vector<Zone>& MZones() { return _zones; }
    [[nodiscard]] std::vector<int64_t>& MShowWinOrLoseList() { return _showWinOrLoseList; }
    /// Empties the player, alliance, neighbourhood, changed-chunk and rally records.
    void ClearAll();

    void Initialize() override;
    void Uninitialize() override;

private:
    void OnLoginSuccessEvent();
    void OnRspLoadZoneMap(const std::shared_ptr<CSTcpMsg>& msg, int32_t dataType);
    void OnRspSlgState(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRspSlgMiniMap(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRspGetGarrisionData(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRspSlgGetMarchTeamData(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRspSlgMarch(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRspSlgAssemble(const std::shared_ptr<CSTcpMsg>& msg);
    /// The city-defence formation changed: the lock follows its value.
    void OnGarrisonFormUpdate(const CJsonVar& form);
    /// Alliance time values changed: the rallies again, when the alliance runs them.
    void OnAllianceTimeValue();
    void StoreUnions(const std::vector<std::shared_ptr<CJsonUnionBase>>& unions);
    /// Not blocked, and no resource point, city or creep of the stores on the grid cell.
    [[nodiscard]] bool CellIsFree(eng::Vector2Int g);

    std::map<int64_t, std::shared_ptr<SlgPlayerInfo>> _playerInfoDic;
    std::map<int64_t, std::shared_ptr<CJsonUnionBase>> _unionDic;
    TileSelectionController* _tileSelectionController = nullptr;
    std::shared_ptr<const JCSlgMapEnemy> _slgMapEnemyCfg;
    std::shared_ptr<const JCMapAvailable> _availableCfg;
    BlockedCellBitmap _blockedCells;  ///< `_availableCfg` as bits
    std::shared_ptr<const JCSlgResource> _slgResourceCfg;
    std::shared_ptr<const JCSlgMapbase> _slgMapbaseCfg;
    std::shared_ptr<const JCSlgSystemCity> _slgSystemCityCfg;
    eng::Vector2Int _camInChunkPos;
    std::vector<eng::Vector2Int> _camInadjacentChunks;
    std::vector<eng::Vector2Int> _camChangeUpdateChunks;
    std::vector<Zone> _zones;
    eng::Tilemap* _tilemap = nullptr;
    bool _isLockHero = false;
    std::array<int64_t, 3> _baseDefenseHeroIDList{0, 0, 0};
    std::map<int64_t, std::shared_ptr<AssembleData>> _assembleDatas;
    std::vector<int64_t> assembleOrder_;  ///< the rallies' ids in the order the server listed them
    std::map<int32_t, std::vector<eng::Vector2Int>> _areaPosDic;
    std::vector<int64_t> _showWinOrLoseList;
    std::map<int64_t, int32_t> _targetSubTypes;
    int32_t _dataType = 0;
};

}  // namespace wendle
