// Placement on the home-base grid: cell tags, the placement test of one building and of all,
// and the first free block.
#include <string>

#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

constexpr eng::Color kBlocking{1, 0, 0, 1};
constexpr eng::Color kPassable{1, 0.92156863f, 0.015686275f, 1};
constexpr eng::Color kFree{0, 1, 0, 1};

// Recolours a cell's debug label when the root shows `map` with its overlay.
void Label(const BaseMap& map, int32_t index, eng::Color color) {
    if (MapDefine::CurrentMap() != &map) {
        return;
    }
    if (MapDefine* root = MapDefine::Instance(); root->debugGrid) {
        root->ChangeGridColor(index, color);
    }
}

}  // namespace

void BaseMap::AddObstacleTag(int32_t x, int32_t y, int64_t id, bool isObstacle) {
    if (!_grid || !_grid->IsXYValid(x, y)) {
        return;
    }
    const int32_t index = _grid->XYToIndex(x, y);
    _grid->ObstacleWithIndex(index, isObstacle, id);
    // Placement cell (x, y) is path cell (x + 1, y + 1): both always carry the same tag.
    if (_pathGrid && _pathGrid->IsXYValid(x + 1, y + 1)) {
        _pathGrid->ObstacleWithIndex(_pathGrid->XYToIndex(x + 1, y + 1), isObstacle, id);
    }
    Label(*this, index, isObstacle ? kBlocking : kPassable);
}

void BaseMap::RemoveObstacleTag(const PlaceList& list, int64_t selfId) {
    if (!_grid) {
        return;
    }
    for (const auto& [cell, obstacle] : list) {
        (void)obstacle;
        if (!_grid->IsXYValid(cell.x, cell.y) || _grid->Item(_grid->XYToIndex(cell.x, cell.y)).obstacle != selfId) {
            continue;  // outside, or taken over by another building since
        }
        AddObstacleTag(cell.x, cell.y, 0, false);
        Label(*this, _grid->XYToIndex(cell.x, cell.y), kFree);
    }
}

bool BaseMap::HaveObstacle(int32_t x, int32_t y) {
    return _grid && _grid->IsXYValid(x, y) && _grid->Item(_grid->XYToIndex(x, y)).obstacle != 0;
}

bool BaseMap::TryPlaceBuilding(const std::shared_ptr<BaseMapBuildData>& data, bool testOnly, bool crossTest) {
    if (!data) {
        return false;
    }
    if (crossTest && !MapBuildModel::BuildingCrossTest(*data, this)) {
        return false;
    }
    if (testOnly) {
        return true;
    }
    RemoveObstacleTag(data->PlaceList, data->Id);
    int32_t x = 0;
    int32_t y = 0;
    int32_t index = 0;
    MapBuildModel::SPositionToIndex(data->SPosition(), x, y, index);
    PlaceList list = MapBuildModel::GetPlaceList(data->GridNumber, x, y);
    for (const auto& [cell, obstacle] : list) {
        AddObstacleTag(cell.x, cell.y, data->Id, obstacle);
    }
    data->PlaceList = std::move(list);
    data->XY = {x, y};
    if (_mapWorld) {
        _mapWorld->SetBuildingPosition(
            data->Id, MapBuildModel::MapXYToWorldPosition(static_cast<float>(x), static_cast<float>(y)));
    }
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingPositionChange(data));
    if (MapDefine::CurrentMap() == this) {
        MapDefine::Instance()->RenderAnchor(data->SPosition(), data->VPosition());
    }
    return true;
}

void BaseMap::PlaceBuilding(bool crossTest) {
    // The root lays out the outline of the map it shows; a map it does not show (yet) sets only
    // its own bounds, so the shown map's outline is never overwritten.
    MapDefine* root = MapDefine::CurrentMap() == this ? MapDefine::Instance() : nullptr;
    if (root) {
        root->InitDefine();
    } else {
        _mapBoundPoints = MapDefine::BoundPointsOf(_xNumber, _yNumber, GridPixelSize());
    }
    DebugLogger::Log("+++++原始建筑数据number:" + std::to_string(_mapBuildDic.size()));
    for (const auto& [id, build] : _mapBuildDic) {
        if (!TryPlaceBuilding(build, false, crossTest)) {
            DebugLogger::LogError("+++++原始建筑数据不兼容[建筑相交或者出地图了]ID:" + std::to_string(id));
            // A base the server sent that the map cannot show whole is worth a line whatever the
            // debug switch says: the player would miss the building.
            const std::string why = build ? MapBuildModel::PlacementFault(*build, this) : "it has no record";
            eng::Logger::Write(eng::LogType::Warning, "BaseMap: building " + std::to_string(id) + " (type " +
                                                          std::to_string(build ? build->LocalConfigID : 0) + ") at " +
                                                          (build ? std::to_string(build->SPosition().x) + "," +
                                                                       std::to_string(build->SPosition().y)
                                                                 : std::string("?")) +
                                                          " is not placed: " + why);
        }
    }
    if (root) {
        root->InitBattleEdgeLinePoint();
    }
}

void BaseMap::PlaceBuildingCheck() {
    for (const auto& [id, build] : _mapBuildDic) {
        if (!TryPlaceBuilding(build, true, true)) {
            DebugLogger::LogError("+++++原始建筑数据不兼容[建筑相交或者出地图了]ID:" + std::to_string(id) +
                                  ", localconfigID:" + std::to_string(build ? build->LocalConfigID : 0));
            if (build) {
                build->SetBuildingIsOverlap(true);
            }
        }
    }
}

std::vector<eng::Vector2Int> BaseMap::FindEmptyGrid(int32_t obstacleSize) {
    const int32_t n = obstacleSize;
    if (!_grid || n <= 0) {
        return {};
    }
    for (int32_t offsetY = 0; offsetY <= _yNumber - n; ++offsetY) {
        for (int32_t offsetX = 0; offsetX <= _xNumber - n; ++offsetX) {
            bool free = true;
            for (int32_t i = 0; i < n && free; ++i) {
                for (int32_t j = 0; j < n && free; ++j) {
                    free = !HaveObstacle(i + offsetX, j + offsetY);
                }
            }
            if (free) {
                std::vector<eng::Vector2Int> cells;
                for (int32_t i = 0; i < n; ++i) {
                    for (int32_t j = 0; j < n; ++j) {
                        cells.push_back({i + offsetX, j + offsetY});
                    }
                }
                return cells;
            }
        }
    }
    return {};
}

void BaseMap::ResetPosition(const std::shared_ptr<BaseMapBuildData>& data) {
    if (!data) {
        return;
    }
    // Back to where the move started, and tagged there again.
    data->ResetPosition();
    TryPlaceBuilding(data, false, false);
}

}  // namespace wendle
