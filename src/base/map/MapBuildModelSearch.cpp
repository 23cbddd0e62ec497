// Searches on the shown map: a free place for a new building and the landing point of a
// deployed unit.
#include <vector>

#include "app/Boot.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {
constexpr int32_t kMine = 24;
constexpr int32_t kRings = 200;
}  // namespace

eng::Vector3 MapBuildModel::ScreenCenterWorldPosition() {
    eng::Camera* camera = Boot::HasInstance() ? Boot::Instance()->GameCamera() : nullptr;
    if (!camera) {
        return {};
    }
    const eng::Transform& t = camera->transform();
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(t.position(), t.rotation() * eng::Vector3{0, 0, 1}, hit, 1000.0f) && hit.collider &&
        hit.collider->GameObject().CompareTag("Map")) {
        return hit.point;
    }
    return {};
}

bool MapBuildModel::FindEmptyRect(BaseMapBuildData& data) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map) {
        return false;
    }
    const eng::Vector3 center = ScreenCenterWorldPosition();
    int32_t x = 0;
    int32_t y = 0;
    int32_t index = 0;
    if (!map->WorldPositionToGridIndex({center.x, center.y}, x, y, index) && data.ModelID != kMine) {
        if (!map->WorldPositionToGridIndex({0, 0}, x, y, index)) {
            DebugLogger::LogError("地图数据异常");
        }
    }
    return FindEmptyRectAround(data, {x, y});
}

bool MapBuildModel::FindEmptyRectAround(BaseMapBuildData& data, eng::Vector2Int cell) {
    data.SetSPosition(MapXYToSPosition(cell.x, cell.y));
    if (BuildingCrossTest(data)) {
        return true;
    }
    const bool isMine = data.ModelID == kMine;
    std::vector<eng::Vector2Int> ring;
    for (int32_t r = 1; r <= kRings; ++r) {
        if (!FindCenterSurroundIndex(isMine, cell, XNumber(), YNumber(), r, ring)) {
            break;
        }
        if (BuildingCrossTestWithIndex(data, ring)) {
            return true;
        }
    }
    DebugLogger::LogError("不能找到一个可以放置的位置");
    return false;
}

eng::Vector2 MapBuildModel::DeployLandingPoint(eng::Vector2 worldPosition) {
    IMapDataControl* map = MapDefine::CurrentMap();
    const eng::Vector2Int cell = MapWorldPositionToXY(worldPosition + eng::Vector2{0, 0.75f});
    std::vector<eng::Vector2Int> candidates;
    int64_t obstacleId = 0;
    MapGrid* grid = map ? map->Grid() : nullptr;
    if (XYInMap(cell) && grid) {
        for (int32_t dx = -2; dx <= 2; ++dx) {
            for (int32_t dy = -2; dy <= 2; ++dy) {
                const eng::Vector2Int c{cell.x + dx, cell.y + dy};
                if (!XYInMap(c)) {
                    candidates.push_back(c);
                    continue;
                }
                const int64_t tag = grid->GetNode(c.x, c.y).obstacle;
                if (tag == 0) {
                    candidates.push_back(c);
                } else {
                    obstacleId = tag;
                }
            }
        }
    } else {
        candidates.push_back(cell);
    }
    if (!candidates.empty()) {
        // 0 … count − 2: the last candidate is never drawn (one candidate gives index 0).
        const int32_t pick = eng::RandomSource::Current().Range(0, static_cast<int32_t>(candidates.size()) - 1);
        const eng::Vector2Int c = candidates[static_cast<size_t>(pick)];
        return MapXYToWorldPosition(static_cast<float>(c.x), static_cast<float>(c.y));
    }
    if (map) {
        if (auto build = map->GetMapBuildData(obstacleId)) {
            return GetRandomAroundPosition(*build);
        }
    }
    return MapXYToWorldPosition(-0.5f, -0.5f);
}

}  // namespace wendle
