// Searches on the shown map: a free place for a new building, a free point for a unit, a
// target pulled out of a building, and the landing point of a deployed unit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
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
// These two model ids skip the map border test in IndexedCrossTest; the first one also changes how
// the search rings are built.
constexpr int32_t kMine = 24;
constexpr int32_t kSuperTrapBase = 51;
constexpr int32_t kRings = 200;
constexpr int32_t kBucket = 80;  // bucket side in iso hundredths: four cells

// The footprints of the map's other buildings, bucketed on the two iso axes, so that a search
// tests each candidate only against the buildings near it. Two footprints that overlap share a
// point inside both, hence a bucket (clamping keeps far footprints in the border buckets), so the
// answer is the walk over every building's.
class FootprintIndex {
public:
    // Takes a snapshot of the footprints, so the index is valid only while the other buildings
    // stay where they are. The building with selfId is left out, or a building being moved would
    // collide with its own old place.
    FootprintIndex(IMapDataControl& map, int64_t selfId) {
        for (const auto& [id, other] : map.MapBuildDic()) {
            if (!other || id == selfId) {
                continue;
            }
            const std::vector<eng::Vector2Int> corners = other->BoundingPoint();
            rects_.push_back({corners[0], corners[1]});
        }
        // With no footprints there is no origin and no bucket. Crosses has to return early in this
        // case too, as the column clamp would otherwise yield -1.
        if (rects_.empty()) {
            return;
        }
        eng::Vector2Int hi = rects_.front().hi;
        origin_ = rects_.front().lo;
        // Finds the box around all footprints; its low corner becomes the origin from which
        // buckets are counted.
        for (const Rect& r : rects_) {
            origin_ = {std::min(origin_.x, r.lo.x), std::min(origin_.y, r.lo.y)};
            hi = {std::max(hi.x, r.hi.x), std::max(hi.y, r.hi.y)};
        }
        // The extra one makes room for the high edge itself: a span of 200 gives 200 / 80 + 1 = 3
        // columns, and the edge at 200 falls in column 2.
        cols_ = (hi.x - origin_.x) / kBucket + 1;
        rows_ = (hi.y - origin_.y) / kBucket + 1;
        buckets_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), {});
        for (size_t i = 0; i < rects_.size(); ++i) {
            // A footprint is entered in every bucket it touches. The false answer keeps ForBuckets
            // going, where true would stop it after the first.
            ForBuckets(rects_[i], [&](std::vector<uint32_t>& bucket) {
                bucket.push_back(static_cast<uint32_t>(i));
                return false;
            });
        }
    }

    // Whether a footprint strictly overlaps one of the indexed ones.
    [[nodiscard]] bool Crosses(const BaseMapBuildData& target) {
        if (rects_.empty()) {
            return false;
        }
        const std::vector<eng::Vector2Int> corners = target.BoundingPoint();
        const Rect t{corners[0], corners[1]};
        // A footprint listed in several buckets may be tested more than once, which costs a little
        // time but can't change a yes or no answer.
        return ForBuckets(t, [&](std::vector<uint32_t>& bucket) {
            for (uint32_t i : bucket) {
                const Rect& r = rects_[i];
                // Strict comparison lets buildings stand edge to edge: spans 0 to 40 and 40 to 80
                // give 40 < 40, which is no overlap.
                if (std::max(t.lo.x, r.lo.x) < std::min(t.hi.x, r.hi.x) &&
                    std::max(t.lo.y, r.lo.y) < std::min(t.hi.y, r.hi.y)) {
                    return true;
                }
            }
            return false;
        });
    }

private:
    struct Rect {
        eng::Vector2Int lo, hi;  // iso hundredths
    };

    // The side below the origin is passed as a flag, because integer division rounds toward zero:
    // an offset of -30 gives 0, but -100 gives -1, which is no valid column.
    [[nodiscard]] int32_t Column(int32_t v) const { return Clamp((v - origin_.x) / kBucket, v < origin_.x, cols_); }
    [[nodiscard]] int32_t Row(int32_t v) const { return Clamp((v - origin_.y) / kBucket, v < origin_.y, rows_); }
    // With 3 columns, index 5 becomes 2 and a value below the origin becomes 0, so a target
    // outside the box still reads an existing bucket.
    static int32_t Clamp(int32_t index, bool below, int32_t count) { return below ? 0 : std::min(index, count - 1); }

    // Runs `visit` on every bucket the rectangle touches until it answers true.
    template <class Visit>
    bool ForBuckets(const Rect& r, Visit&& visit) {
        // Both ends are inclusive, so a rectangle whose high edge lies exactly on a bucket border
        // also visits the next bucket.
        const int32_t c1 = Column(r.hi.x);
        const int32_t r1 = Row(r.hi.y);
        for (int32_t c = Column(r.lo.x); c <= c1; ++c) {
            for (int32_t w = Row(r.lo.y); w <= r1; ++w) {
                // Buckets are stored row by row: with 3 columns, column 1 of row 2 is entry 2 * 3
                // + 1 = 7.
                if (visit(buckets_[static_cast<size_t>(w) * static_cast<size_t>(cols_) + static_cast<size_t>(c)])) {
                    return true;
                }
            }
        }
        return false;
    }

    // Buckets hold positions in this vector, not copies, so it must not be reordered once they are
    // filled.
    std::vector<Rect> rects_;
    eng::Vector2Int origin_;
    int32_t cols_ = 0;
    int32_t rows_ = 0;
    std::vector<std::vector<uint32_t>> buckets_;
};

// The placement test of MapBuildModel::BuildingCrossTest with the overlap walk through the index.
bool IndexedCrossTest(const BaseMapBuildData& target, IMapDataControl& map, FootprintIndex& index) {
    // With collision switched off, every place is accepted, the ones outside the border included.
    if (!MapBuildModel::Collision()) {
        return true;
    }
    if (index.Crosses(target)) {
        return false;
    }
    if (target.ModelID != kMine && target.ModelID != kSuperTrapBase) {
        const auto& bounds = map.MapBoundPoints();
        // The border test needs points 0 and 2 of the outline; a map with fewer than three points
        // refuses the place.
        if (bounds.size() < 3 || target.OutMapBoundTest(bounds[0].x, bounds[0].y, bounds[2].x, bounds[2].y)) {
            DebugLogger::LogError("建筑和地图边界相交,Id2:" + std::to_string(target.Id));
            return false;
        }
    }
    return true;
}

}  // namespace

// Casts a ray from the camera along its forward axis, up to 1000 units. No camera, no hit, or a
// hit on something not tagged Map all give the zero vector, which callers can't tell from a real
// hit at the origin.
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
    // If the screen centre is off the grid, the search starts from the cell at the world origin. A
    // mine takes no such fallback and starts from whatever x and y hold after the first call.
    if (!map->WorldPositionToGridIndex({center.x, center.y}, x, y, index) && data.ModelID != kMine) {
        if (!map->WorldPositionToGridIndex({0, 0}, x, y, index)) {
            DebugLogger::LogError("地图数据异常");
        }
    }
    return FindEmptyRectAround(data, {x, y});
}

// Tries the given cell, then rings of growing distance around it. The building itself is moved to
// each candidate: on success it stands on the free place, on failure it is left on the last one
// tried.
bool MapBuildModel::FindEmptyRectAround(BaseMapBuildData& data, eng::Vector2Int cell) {
    IMapDataControl* map = MapDefine::CurrentMap();
    data.SetSPosition(MapXYToSPosition(cell.x, cell.y));
    if (!map) {
        (void)BuildingCrossTest(data);
        DebugLogger::LogError("不能找到一个可以放置的位置");
        return false;
    }
    // The buildings stay put during the search: one index serves every candidate.
    FootprintIndex index(*map, data.Id);
    if (IndexedCrossTest(data, *map, index)) {
        return true;
    }
    const bool isMine = data.ModelID == kMine;
    std::vector<eng::Vector2Int> ring;
    for (int32_t r = 1; r <= kRings; ++r) {
        // False means that there is no further ring to try, so the search can end well before the
        // 200th.
        if (!FindCenterSurroundIndex(isMine, cell, XNumber(), YNumber(), r, ring)) {
            break;
        }
        for (const eng::Vector2Int& c : ring) {
            // The position must be set before the test, which reads the footprint from the
            // building and not from the cell.
            data.SetSPosition(MapXYToSPosition(c.x, c.y));
            if (IndexedCrossTest(data, *map, index)) {
                return true;
            }
        }
    }
    DebugLogger::LogError("不能找到一个可以放置的位置");
    return false;
}

// Gives a free point near the wanted one. On a blocked cell it draws from the nearest ring that
// has free cells; otherwise it only shifts the point a little.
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
            // Checked at the start of the next ring, so the ring that gave the first candidate is
            // still collected in full, and no farther one is mixed in.
            if (!candidates.empty()) {
                break;
            }
            for (const eng::Vector2Int& c : ring) {
                // Ring cells may lie off the map, so validity is checked before the node is read.
                if (grid->IsXYValid(c.x, c.y) && grid->GetNode(c.x, c.y).obstacle == 0) {
                    candidates.push_back(grid->XYToWorldPos(c.x, c.y));
                }
            }
        }
        // 0 … count − 2: the last candidate is never drawn (one candidate gives index 0).
        const int32_t pick = eng::RandomSource::Current().Range(0, static_cast<int32_t>(candidates.size()) - 1);
        return candidates[static_cast<size_t>(pick)];
    }
    // Reached when the cell is free, the point is off the grid, or there is no grid. The offset of
    // up to 0.5 on each axis keeps units sent to the same point from stacking exactly.
    eng::RandomSource& random = eng::RandomSource::Current();
    const float dx = random.Range(0.0f, 0.5f);
    const float dy = random.Range(0.0f, 0.5f);
    return worldPosition + eng::Vector2{dx, dy};
}

// Moves a point that falls on a building to that building's edge, on a side chosen by the
// direction from the source. If the cell is free or a needed lookup fails, the position comes back
// unchanged.
eng::Vector2 MapBuildModel::RectifyPointIfObstacle(eng::Vector2 position, eng::Vector2 sourcePosition) {
    IMapDataControl* map = MapDefine::CurrentMap();
    MapGrid* grid = map ? map->Grid() : nullptr;
    BaseMapWorld* world = map ? map->MapWorld() : nullptr;
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    // World to iso axes: (2, 1) becomes (2, 0). The return at the end of the method is the inverse
    // and gives (2, 1) again.
    const auto toIso = [](eng::Vector2 w) { return eng::Vector2{w.y + w.x / 2, w.y - w.x / 2}; };
    int32_t x = 0;
    int32_t y = 0;
    int32_t index = 0;
    if (!grid || !world || !em || !grid->GridRect().Contains(toIso(position)) ||
        !map->WorldPositionToGridIndex(position, x, y, index)) {
        return position;
    }
    const int64_t tag = grid->GetNode(x, y).obstacle;
    // Only a positive tag is looked up as a building; zero and negative ones leave the point
    // alone.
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
    // The direction runs from the source to the building, in whole degrees. The cut to an integer
    // is what lets the ranges below meet at 135 and 136 without a gap.
    int32_t angle = static_cast<int32_t>(std::atan2(p.y - q.y, p.x - q.x) * 57.29578f);
    if (angle <= -180) {
        angle += 360;
    } else if (angle > 180) {
        angle -= 360;
    }
    if (angle < 0) {
        angle += 360;
    }
    // With the building at iso (10, 10), sizeX 4 and the source at (10, 4), the angle is 90 and y
    // becomes 10 + 2 - 0.15 = 11.85: the side away from the source, 0.15 inside the edge.
    if (angle >= 46 && angle <= 135) {
        p.y = p.y + size.sizeX / 2 - 0.15f;
    } else if (angle >= 136 && angle <= 225) {
        p.x = p.x - size.sizeY / 2 + 0.15f;
    } else if (angle >= 226 && angle <= 315) {
        p.y = p.y - size.sizeX / 2 + 0.15f;
    } else {
        // Covers both ends of the circle, 0 to 45 and 316 to 359 degrees.
        p.x = p.x + size.sizeY / 2 - 0.15f;
    }
    return {p.x - p.y, (p.x + p.y) / 2};
}

// Picks a landing point in the 5 by 5 cells around the chosen one, and falls back to a point
// around a blocking building when all 25 are taken.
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
                // Cells beyond the border count as free. They must be sorted out here, before the
                // node lookup, as they have no node.
                if (!XYInMap(c)) {
                    candidates.push_back(c);
                    continue;
                }
                const int64_t tag = grid->GetNode(c.x, c.y).obstacle;
                if (tag == 0) {
                    candidates.push_back(c);
                } else {
                    // Each blocked cell overwrites the last one, so the id kept belongs to the
                    // final blocked cell in the scan. It is used only if no candidate was found.
                    obstacleId = tag;
                }
            }
        }
    } else {
        // A point off the map, or a map without a grid, keeps its own cell as the single
        // candidate.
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
    // Last resort when every cell is blocked and the kept id leads to no building on the map.
    return MapXYToWorldPosition(-0.5f, -0.5f);
}

}  // namespace wendle
