// Searches on the shown map: a free place for a new building, a free point for a unit, a
// target pulled out of a building, and the landing point of a deployed unit.
#include <cmath>
#include <vector>

#include "app/Boot.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/Placement.gen.h"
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

eng::Vector2 MapBuildModel::FindEmptyPosition(eng::Vector2 worldPosition) {
    IMapDataControl* map = MapDefine::CurrentMap();
    MapGrid* grid = map ? map->Grid() : nullptr;
    int32_t x = 0;
    int32_t y = 0;
    int32_t index = 0;
    if (grid && map->WorldPositionToGridIndex(worldPosition, x, y, index) && grid->GetNode(x, y).obstacle != 0) {
        std::vector<eng::Vector2> candidates;
        std::vector<eng::Vector2Int> ring;
        // The rings end once they lie outside the map on every side, so the walk is bounded.
        for (int32_t r = 1;; ++r) {
            if (!FindCenterSurroundIndex(false, {x, y}, XNumber(), YNumber(), r, ring)) {
                if (candidates.empty()) {
                    DebugLogger::LogError("找不到一个空位点");
                    return MapXYToWorldPosition(-1, -1);
                }
                break;
            }
            if (!candidates.empty()) {
                break;
            }
            for (const eng::Vector2Int& c : ring) {
                if (grid->IsXYValid(c.x, c.y) && grid->GetNode(c.x, c.y).obstacle == 0) {
                    candidates.push_back(grid->XYToWorldPos(c.x, c.y));
                }
            }
        }
        // 0 … count − 2: the last candidate is never drawn (one candidate gives index 0).
        const int32_t pick = eng::RandomSource::Current().Range(0, static_cast<int32_t>(candidates.size()) - 1);
        return candidates[static_cast<size_t>(pick)];
    }
    eng::RandomSource& random = eng::RandomSource::Current();
    const float dx = random.Range(0.0f, 0.5f);
    const float dy = random.Range(0.0f, 0.5f);
    return worldPosition + eng::Vector2{dx, dy};
}

eng::Vector2 MapBuildModel::RectifyPointIfObstacle(eng::Vector2 position, eng::Vector2 sourcePosition) {
    IMapDataControl* map = MapDefine::CurrentMap();
    MapGrid* grid = map ? map->Grid() : nullptr;
    BaseMapWorld* world = map ? map->MapWorld() : nullptr;
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    const auto toIso = [](eng::Vector2 w) { return eng::Vector2{w.y + w.x / 2, w.y - w.x / 2}; };
    int32_t x = 0;
    int32_t y = 0;
    int32_t index = 0;
    if (!grid || !world || !em || !grid->GridRect().Contains(toIso(position)) ||
        !map->WorldPositionToGridIndex(position, x, y, index)) {
        return position;
    }
    const int64_t tag = grid->GetNode(x, y).obstacle;
    if (tag <= 0) {
        return position;
    }
    const eng::ecs::Entity entity = world->GetBuildingEntity(tag);
    if (entity.IsNull() || !em->Exists(entity) || !em->HasComponent<Position>(entity) ||
        !em->HasComponent<Size>(entity)) {
        return position;
    }
    eng::Vector2 p = em->GetComponent<Position>(entity).positionIso;
    const Size& size = em->GetComponent<Size>(entity);
    const eng::Vector2 q = toIso(sourcePosition);
    int32_t angle = static_cast<int32_t>(std::atan2(p.y - q.y, p.x - q.x) * 57.29578f);
    if (angle <= -180) {
        angle += 360;
    } else if (angle > 180) {
        angle -= 360;
    }
    if (angle < 0) {
        angle += 360;
    }
    if (angle >= 46 && angle <= 135) {
        p.y = p.y + size.sizeX / 2 - 0.15f;
    } else if (angle >= 136 && angle <= 225) {
        p.x = p.x - size.sizeY / 2 + 0.15f;
    } else if (angle >= 226 && angle <= 315) {
        p.y = p.y - size.sizeX / 2 + 0.15f;
    } else {
        p.x = p.x + size.sizeY / 2 - 0.15f;
    }
    return {p.x - p.y, (p.x + p.y) / 2};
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
