// The battle's view of the map root, forwarded to the current map and its input handler.
#include "BattleMapRoot.h"

#include "base/input/BaseMapHandler.h"
#include "base/input/MapCameraCtr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDataMgr.h"
#include "base/map/MapDefine.h"
#include "battle/world/ports/BattleMapPort.h"

namespace wendle::app {
namespace {

// Null while no map root exists; HasInstance is asked first, so Instance is called only once there
// is one. Callers test the result.
MapDefine* Root() { return MapDefine::HasInstance() ? MapDefine::Instance() : nullptr; }

// Walks from the current map to its handler to the camera control and gives null at the first
// missing link.
MapCameraCtr* Camera() {
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapHandler* handler = map ? map->Handler() : nullptr;
    return handler ? handler->GetMapCameraCtr() : nullptr;
}

// Keeps no map or root pointer: each call looks them up afresh, so one installed object follows
// map changes and answers with a neutral value while there is no map.
class MapRootForBattle final : public BattleMapPort {
public:
    bool HasGrid() const override {
        IMapDataControl* map = MapDefine::CurrentMap();
        return map && map->HasMapGrid();
    }
    eng::Rect GridRectIso() const override {
        IMapDataControl* map = MapDefine::CurrentMap();
        return map ? map->GridRect() : eng::Rect{};
    }
    // The index is written even when the answer is false: -1 without a map, otherwise whatever the
    // map left in the cell. Callers go by the returned bool.
    bool WorldPositionToGridIndex(eng::Vector2 position, int& index) const override {
        IMapDataControl* map = MapDefine::CurrentMap();
        int32_t x = 0;
        int32_t y = 0;
        int32_t cell = -1;
        const bool inside = map && map->WorldPositionToGridIndex(position, x, y, cell);
        index = cell;
        return inside;
    }
    int64_t GetGridObstacleId(int index) const override {
        IMapDataControl* map = MapDefine::CurrentMap();
        return map ? map->GetGridObstacleId(index) : 0;
    }
    bool IsRenderBattleEdge() const override {
        MapDefine* root = Root();
        return root && root->IsRenderBattleEdge();
    }
    bool PositionInEdge(eng::Vector2 position) const override {
        MapDefine* root = Root();
        return root && root->PositionInEdge(position);
    }
    void RenderMapAreaByLifeTime(bool show, float seconds) override {
        if (MapDefine* root = Root()) {
            root->RenderMapAreaByLifeTime(show, seconds);
        }
    }
    // True says only that a map is current; without one the caller's area is left untouched.
    bool TryGetRetreatArea(Ellipse& area) const override {
        IMapDataControl* map = MapDefine::CurrentMap();
        if (!map) {
            return false;
        }
        area = map->RetreatArea();
        return true;
    }
    void RenderRetreatArea(bool show) override {
        if (MapDefine* root = Root()) {
            root->RenderRetreatArea(show);
        }
    }
    std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t instanceId) const override {
        IMapDataControl* map = MapDefine::CurrentMap();
        return map ? map->GetMapBuildData(instanceId) : nullptr;
    }
    bool IsPowerEnough() const override { return MapDataMgr::Instance()->IsPowerEnough(false); }
    // Without a camera the request is dropped, not remembered, so a camera that appears later does
    // not receive it.
    void SetEnableMovePosition(bool enable) override {
        if (MapCameraCtr* camera = Camera()) {
            camera->SetEnableMovePosition(enable);
        }
    }
    bool CameraIsDragMoving() const override {
        IMapDataControl* map = MapDefine::CurrentMap();
        BaseMapHandler* handler = map ? map->Handler() : nullptr;
        return handler && handler->CameraIsDragMoving();
    }
    // The hero arena's map is not one of the map root's maps yet: no points and no lanes.
    std::span<const eng::Vector2> LeftDeployPoints() const override { return {}; }
    std::span<const eng::Vector2> RightDeployPoints() const override { return {}; }
    // Every index gets the same default point, which carries no sign that there is no real stance
    // point.
    eng::Vector2 GetStancePoint(int, bool) const override { return {}; }
    std::span<const eng::Vector2> WayPoints(int) const override { return {}; }
};

}  // namespace

std::shared_ptr<BattleMapPort> BattleMapRoot::Make() { return std::make_shared<MapRootForBattle>(); }

// A port that is already current stays in place, so repeated calls are harmless and a port
// installed earlier wins over this one.
void BattleMapRoot::InstallOnce() {
    if (!BattleMapPort::Current()) {
        BattleMapPort::Install(Make());
    }
}

}  // namespace wendle::app
