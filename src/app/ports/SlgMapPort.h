// What the world-map state asks of the world map, which sits above the game flow.
#pragma once

#include <cstdint>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The world-map loader (`LoadSlgMapMgr`) with the world map's visual pools, camera flag, march warnings and
/// server state as the world-map state drives them. The default has no world map and reads it as loaded.
class SlgMapPort : public ServiceSlot<SlgMapPort> {
public:
    /// The pooled world-map visuals, in the order the state clears them.
    enum class Pool : int32_t { Path, City, SystemCity, Resource, Enemy };

    virtual ~SlgMapPort() = default;
    /// `LoadSlgMapMgr.InitMap()`: makes the world-map roots once and starts loading its scene.
    virtual void InitMap() {}
    /// `LoadSlgMapMgr.EnterMap(enter)`: shows or hides the world map.
    virtual void EnterMap(bool enter) { (void)enter; }
    /// `LoadSlgMapMgr.isLoadedMap`: the world-map scene has finished loading.
    [[nodiscard]] virtual bool IsLoadedMap() { return true; }
    /// `LoadSlgMapMgr.isEnterMap`: the world map is shown.
    [[nodiscard]] virtual bool IsEnterMap() { return false; }
    /// `ClearAll()` of one visual pool (`SlgPathVisualManager` ... `SlgEnemyVisualManager`).
    virtual void ClearPool(Pool pool) { (void)pool; }
    /// `CameraController.isPanning`: the world-map camera's glide after a drag.
    virtual void SetPanning(bool panning) { (void)panning; }
    /// `SlgPathInfoManager.GetEarlyWarningPaths()`: refreshes the hostile marches aimed at the player.
    virtual void GetEarlyWarningPaths() {}
    /// `SlgMapTileMgr.MsgReqSlgState()`: asks the server for the player's world-map state.
    virtual void MsgReqSlgState() {}
};

}  // namespace wendle
