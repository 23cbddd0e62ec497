// The battle's view of the map root, forwarded to the current map and its input handler.
#include "base/map/BattleMapRoot.h"

#include <utility>
#include <vector>

#include "base/editors/ArenaMapUI.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/MapCameraCtr.h"
#include "base/map/ArenaMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDataMgr.h"
#include "base/map/MapDefine.h"
#include "battle/world/ports/BattleMapPort.h"

namespace wendle {
namespace {

MapDefine* Root() { return MapDefine::HasInstance() ? MapDefine::Instance() : nullptr; }

MapCameraCtr* Camera() {
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapHandler* handler = map ? map->Handler() : nullptr;
    return handler ? handler->GetMapCameraCtr() : nullptr;
}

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
    void RemoveBuilding(int64_t instanceId, bool destroyView) override {
        if (IMapDataControl* map = MapDefine::CurrentMap()) {
            map->RemoveBuilding(instanceId, destroyView);
        }
    }
    std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t instanceId) const override {
        IMapDataControl* map = MapDefine::CurrentMap();
        return map ? map->GetMapBuildData(instanceId) : nullptr;
    }
    // The balance is the shown map's: with none (a battle fought on the bare ground) the count left from the last
    // map shown is no base's, and the buildings fight at full power as a battle without a map does.
    bool IsPowerEnough() const override {
        return !MapDefine::CurrentMap() || MapDataMgr::Instance()->IsPowerEnough(false);
    }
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
    // The hero arena's points and lanes come from the arena object of the arena map shown; copies are kept so the
    // spans stay valid until the next call.
    std::span<const eng::Vector2> LeftDeployPoints() const override { return Refresh(left_, true); }
    std::span<const eng::Vector2> RightDeployPoints() const override { return Refresh(right_, false); }
    eng::Vector2 GetStancePoint(int stanceIndex, bool isAttacker) const override {
        return Arena() ? Arena()->GetStancePoint(stanceIndex, isAttacker) : eng::Vector2{};
    }
    std::span<const eng::Vector2> WayPoints(int lane) const override {
        ArenaMapUI* ui = Arena();
        if (!ui) {
            return {};
        }
        auto it = ui->WayPoints().find(lane);
        if (it == ui->WayPoints().end()) {
            return {};
        }
        return it->second;
    }
    eng::Vector2 ArenaBasePoint(bool isAttacker) const override {
        ArenaMapUI* ui = Arena();
        if (!ui) {
            return {};
        }
        return isAttacker ? ui->PointLBase() : ui->PointRBase();
    }

private:
    // The copy is replaced only when the points moved, so a span handed out earlier stays valid meanwhile.
    static std::span<const eng::Vector2> Refresh(std::vector<eng::Vector2>& kept, bool left) {
        ArenaMapUI* ui = Arena();
        std::vector<eng::Vector2> now = ui ? ui->DeployPositions(left) : std::vector<eng::Vector2>{};
        if (now != kept) {
            kept = std::move(now);
        }
        return kept;
    }
    static ArenaMapUI* Arena() {
        MapDefine* root = Root();
        ArenaMap* arena = root ? root->CurrentArenaMap() : nullptr;
        return arena ? arena->MapDef() : nullptr;
    }

    mutable std::vector<eng::Vector2> left_;   // the last left points handed out
    mutable std::vector<eng::Vector2> right_;  // the last right points handed out
};

}  // namespace

std::shared_ptr<BattleMapPort> BattleMapRoot::Make() { return std::make_shared<MapRootForBattle>(); }

void BattleMapRoot::InstallOnce() {
    if (!BattleMapPort::Current()) {
        BattleMapPort::Install(Make());
    }
}

}  // namespace wendle
