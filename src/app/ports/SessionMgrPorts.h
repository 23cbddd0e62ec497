// The feature managers the online and log-out states reach, one port each: the refreshes on
// arrival online and the clearings at log-out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/design/ServiceSlot.h"

namespace eng {
class Camera;
}  // namespace eng

namespace wendle {

struct CJsonAllianceInfo;
struct CJsonBuilding;
struct CJsonPlayer;
struct CJsonTurrets;

/// The daily sign-in (`DailySignMgr`); the default holds no sign-in.
class DailySignMgrPort : public ServiceSlot<DailySignMgrPort> {
public:
    virtual ~DailySignMgrPort() = default;
    /// `DailySignMgr.UpdateRed`: the sign-in's red dot.
    virtual void UpdateRed() {}
    /// `DailySignMgr.CanShowDailySignFace`: the sign-in pop-up is due.
    [[nodiscard]] virtual bool CanShowDailySignFace() { return false; }
};

/// The lottery (`LotteryMgr`); the default holds no lottery.
class LotteryMgrPort : public ServiceSlot<LotteryMgrPort> {
public:
    virtual ~LotteryMgrPort() = default;
    /// `LotteryMgr.UpdateRedData`: the lottery's red dot.
    virtual void UpdateRedData() {}
    /// Sets `ClickingType`, the recruit kind the recruit dialog shows (`NORMAL` 0).
    virtual void SetClickingType(int32_t type) { (void)type; }
    /// `LotteryMgr.GetFreeCount`: the free draws left to the player.
    [[nodiscard]] virtual int32_t GetFreeCount() { return 0; }
};

/// The home-base map root (`MapDefine`); the default has no map.
class MapDefinePort : public ServiceSlot<MapDefinePort> {
public:
    virtual ~MapDefinePort() = default;
    /// `MapDefine.Dispose`: the current home-base map, if one exists.
    virtual void Dispose() {}
    /// `MapDefine.InitHostMap(player, hostMap)`: builds the own base map of the player copy's record.
    virtual void InitHostMap(bool hostMap) { (void)hostMap; }
    /// `MapDefine.EnableMapControl`: the home-base map's input on or off.
    virtual void EnableMapControl(bool enable) { (void)enable; }
    /// `MapDefine.EnableMapAIBehaviour`: the map's walker and hero behaviours on or off.
    virtual void EnableMapAIBehaviour(bool enable) { (void)enable; }
    /// `UnitNavAgentUpdateSystem.SetGrid(map.PathGrid)`: gives the navigation the map's path grid.
    virtual void SetNavGrid() {}
    /// Lets a battle entered where no map is shown (the sea view's) take taps on its ground as a battle map does;
    /// nothing while a map is shown, which keeps its own.
    virtual void OpenBattleGround() {}
    /// Takes down what the last `OpenBattleGround` set up, once its battle is over.
    virtual void CloseBattleGround() {}
    /// `MapDefine.InitAllianceMap(cityInfo)`: builds the alliance's city map (null: none known).
    virtual void InitAllianceMap(const std::shared_ptr<CJsonAllianceInfo>& cityInfo) { (void)cityInfo; }
    /// `MapDefine.InitHostMap(player, observer)`: builds another player's base, read-only.
    virtual void InitObserverMap(const std::shared_ptr<CJsonPlayer>& player) { (void)player; }
    /// `MapDefine.InitArenaMap(info, inBattle)`: builds the hero arena's map of the record (null: logged, no data).
    virtual void InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool inBattle) {
        (void)info;
        (void)inBattle;
    }
    /// `MapDefine.InitHostMap(player, battleEditor)`: builds the player's own base in the defence-layout editor.
    virtual void InitBattleEditorMap(const std::shared_ptr<CJsonPlayer>& player) { (void)player; }
    /// `MapDefine.InitLevelEditingMap(player)`: builds the editable map of a level record.
    virtual void InitLevelEditingMap(const std::shared_ptr<CJsonPlayer>& level) { (void)level; }
    /// `LevelEditingModel.ResetLevelPlayerInfo(player)`: a deep copy of `player` reset to an empty level; none
    /// without the map subsystem.
    [[nodiscard]] virtual std::shared_ptr<CJsonPlayer> ResetLevelPlayerInfo(const CJsonPlayer& player) {
        (void)player;
        return nullptr;
    }

    // ---- the tutorial's edits of the current map; each does nothing without a map

    /// `MapBuildModel.AddGuideMapBuild(info)`: adds a copy of the record to the map's player buildings and builds
    /// and places its map building (logged and left out when its config rows are missing).
    virtual void AddGuideMapBuild(const std::shared_ptr<CJsonBuilding>& info) { (void)info; }
    /// `MapBuildModel.SelectMapBuild(id, select)`: the selection marker onto the building, or hidden for it.
    virtual void SelectMapBuild(int64_t id, bool select) {
        (void)id;
        (void)select;
    }
    /// `MapBuildModel.ShowTimeBar(id, remainTime)`: announces the building's tutorial time bar.
    virtual void ShowTimeBar(int64_t id, int32_t remainTime) {
        (void)id;
        (void)remainTime;
    }
    /// `MapBuildModel.SetTimeBar(id, remainTime)`: the remaining time of the building's shown time bar.
    virtual void SetTimeBar(int64_t id, int32_t remainTime) {
        (void)id;
        (void)remainTime;
    }
    /// `IMapDataControl.AddTurretUnitByGuide(turret)`: stores the turret in the map's turret table under its id.
    virtual void AddTurretUnitByGuide(const std::shared_ptr<CJsonTurrets>& turret) { (void)turret; }
    /// `MapCameraCtr.MoveTo(x, y, smoothMove)` of the map's handler: world point (x, y) to the screen centre,
    /// clamped to the camera bounds; a glide of 1.5 s when `smoothMove`.
    virtual void MoveCameraTo(float x, float y, bool smoothMove) {
        (void)x;
        (void)y;
        (void)smoothMove;
    }
    /// `MapCameraCtr.SetEnableMovePosition`: the player may pan the map camera.
    virtual void SetEnableMovePosition(bool enable) { (void)enable; }
    /// `MapCameraCtr.SetEnableChangeViewSize`: the player may zoom the map camera.
    virtual void SetEnableChangeViewSize(bool enable) { (void)enable; }

    /// One building of the current map as the tutorial overlay points at it.
    struct MapBuildEntry {
        int64_t id = 0;                ///< the building's id
        int32_t IDType = 0;            ///< `BuildingData.IDType`, the building type
        eng::Vector2 ClickRectCenter;  ///< `BaseMapBuildData.ClickRectCenter`, world x and y
        int32_t size = 0;              ///< the `size` of the building's config row (`LocCfg`)
    };
    /// `MapDefine.SetMapCameraViewSize`: the map camera's view size.
    virtual void SetMapCameraViewSize(float size) { (void)size; }
    /// `MapDefine.Map.MapBuildDic` in its order; none without a map.
    [[nodiscard]] virtual std::vector<MapBuildEntry> MapBuildDic() { return {}; }
    /// The screen point of `world` through the map's scene camera; none without a map camera.
    [[nodiscard]] virtual std::optional<eng::Vector3> WorldToScreenPoint(eng::Vector3 world) {
        (void)world;
        return std::nullopt;
    }
    /// The view position of the map building `id` (`IMapDataControl.GetMapBuildData(id)`); none when the building is
    /// not on the current map.
    [[nodiscard]] virtual std::optional<eng::Vector3> GetMapBuildViewPosition(int64_t id) {
        (void)id;
        return std::nullopt;
    }
    /// `MapCameraCtr.SceneCamera`, the camera that shows the map; null without a map.
    [[nodiscard]] virtual eng::Camera* SceneCamera() { return nullptr; }
};

/// The scene background (`SceneMgr`); the default shows none.
class SceneMgrPort : public ServiceSlot<SceneMgrPort> {
public:
    virtual ~SceneMgrPort() = default;
    static constexpr int32_t Normal = 0;  ///< `ESceneType.Normal`: the home base
    static constexpr int32_t Union = 1;   ///< `ESceneType.Union`: an alliance's city
    /// `SceneMgr.SwitchBackground(scene, mapId)`.
    virtual void SwitchBackground(int32_t scene, int32_t mapId) {
        (void)scene;
        (void)mapId;
    }
    /// `base.bgPic` of the player copy's record (`SelfPlayerInfo.PlayerInfoCache.PlayerData`); 0 without one.
    [[nodiscard]] virtual int32_t CachedBgPic() { return 0; }
    /// `SceneMgr.SwitchBackgroundCor(scene, mapId)`: the switch as a routine; `done` runs at its end.
    virtual void SwitchBackgroundCor(int32_t scene, int32_t mapId, std::function<void()> done) {
        SwitchBackground(scene, mapId);
        if (done) {
            done();
        }
    }
};

/// The sea map (`SeaMapMgr`); the default has none.
class SeaMapMgrPort : public ServiceSlot<SeaMapMgrPort> {
public:
    virtual ~SeaMapMgrPort() = default;
    /// `SeaMapMgr.selectAIUnitName`: the name of the computer opponent chosen on the sea map; empty without one.
    [[nodiscard]] virtual std::string selectAIUnitName() { return {}; }
    /// `SeaMapMgr.SetSeaMapCameraType(type)`: 1 lets the camera be dragged.
    virtual void SetSeaMapCameraType(int32_t type) { (void)type; }
    /// `SeaMapMgr.UIBackToSeaMap`: the battle's return goes back to the sea view.
    virtual void SetUIBackToSeaMap(bool back) { (void)back; }
    /// `SeaMapMgr.UIBackToSeaMap`: the hall screen re-enters the sea map when it is shown again.
    [[nodiscard]] virtual bool UIBackToSeaMap() { return false; }
    /// `SeaMapMgr.InitSeaMap()`: builds the sea map root once; without a sea map nothing.
    virtual void InitSeaMap() {}
    /// `SeaMapMgr.EnterSeaMap(isEnter)`: shows (sets the Sea view and the back flag) or hides the
    /// sea map; nothing without a sea map root or on the world map.
    virtual void EnterSeaMap(bool isEnter) { (void)isEnter; }
    /// `SeaMapMgr.ShakeIsland()`: plays the island's shake; nothing without a sea map.
    virtual void ShakeIsland() {}
    /// `seaMapView.AIPositionToScreenPosition()`: the screen point of the first AI island's marker, for the
    /// tutorial; none without a loaded sea map.
    [[nodiscard]] virtual std::optional<eng::Vector2> AIPositionToScreenPosition() { return std::nullopt; }
};

/// The presentation resource cache (`ResProcessor`); the default holds nothing.
class ResProcessorPort : public ServiceSlot<ResProcessorPort> {
public:
    virtual ~ResProcessorPort() = default;
    /// `ResProcessor.ClearAll`: every asset the cache holds.
    virtual void ClearAll() {}
    /// How far a texture asked of the resource cache is.
    enum class Load : int32_t { Loading, Loaded, Failed };
    /// `AllocateNodeAsync(path)` as a texture: the first request starts the load; later ones read how it went.
    virtual Load AllocateNodeAsync(const std::string& path) {
        (void)path;
        return Load::Loaded;
    }
};

/// The quests (`TaskMgr`); the default holds none.
class TaskMgrPort : public ServiceSlot<TaskMgrPort> {
public:
    virtual ~TaskMgrPort() = default;
    /// `TaskMgr.Clear`.
    virtual void Clear() {}
    /// `TaskMgr.InitConfig`.
    virtual void InitConfig() {}
    /// `TaskMgr.UpdateFestivalRedDot`.
    virtual void UpdateFestivalRedDot() {}
    /// `TaskMgr.CanShowDefendTargetFace`: the defend-target pop-up is due.
    [[nodiscard]] virtual bool CanShowDefendTargetFace() { return false; }
};

/// The chat (`ChatMgr`); the default holds none.
class ChatMgrPort : public ServiceSlot<ChatMgrPort> {
public:
    virtual ~ChatMgrPort() = default;
    /// `ChatMgr.Clear`.
    virtual void Clear() {}
    /// `ChatMgr.ReqHistoryMessage`.
    virtual void ReqHistoryMessage() {}
    /// `ChatMgr.ReqCampaignMsgMessage`: loads the campaign chat channel.
    virtual void ReqCampaignMsgMessage() {}
};

/// The mail (`MailMgr`); the default holds none.
class MailMgrPort : public ServiceSlot<MailMgrPort> {
public:
    virtual ~MailMgrPort() = default;
    /// `MailMgr.UpdateMail`.
    virtual void UpdateMail() {}
};

/// The new-year event (`NianMgr`); the default holds none.
class NianMgrPort : public ServiceSlot<NianMgrPort> {
public:
    virtual ~NianMgrPort() = default;
    /// `NianMgr.UpdateRed`.
    virtual void UpdateRed() {}
};

/// The pay events (`PayEventMgr`); the default holds none.
class PayEventMgrPort : public ServiceSlot<PayEventMgrPort> {
public:
    virtual ~PayEventMgrPort() = default;
    /// `PayEventMgr.Clear`.
    virtual void Clear() {}
    /// `PayEventMgr.InitConfig`.
    virtual void InitConfig() {}
};

}  // namespace wendle
