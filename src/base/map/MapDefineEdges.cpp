// The outline of the current map: its edge line, its retreat ellipse and the inside test.
#include <cmath>
#include <string>

#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

std::string IsoPair(eng::Vector3 p) {
    return "(" + std::to_string(p.y + p.x / 2) + "," + std::to_string(p.y - p.x / 2) + ")";
}

std::string WorldPair(eng::Vector3 p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

}  // namespace

std::pair<float, float> MapDefine::EllipseRadii(const std::vector<eng::Vector3>& edge) {
    if (edge.size() < 4) {
        return {0.0f, 0.0f};
    }
    return {(edge[1].x - edge[3].x) * 0.5f + 1.0f, (edge[2].y - edge[0].y) * 0.5f + 0.5f};
}

void MapDefine::InitEdgeLinePoint() {
    IMapDataControl* map = _map.get();
    if (!map) {
        return;
    }
    const float x = static_cast<float>(map->XNumber());
    const float y = static_cast<float>(map->YNumber());
    const eng::Vector2 corners[] = {
        MapBuildModel::MapXYToWorldPosition(0, 0), MapBuildModel::MapXYToWorldPosition(x, 0),
        MapBuildModel::MapXYToWorldPosition(x, y), MapBuildModel::MapXYToWorldPosition(0, y)};
    std::vector<eng::Vector3>& edge = map->EdgeLinePoint();
    edge.clear();
    for (const eng::Vector2& c : corners) {
        edge.push_back({c.x, c.y, 0});
    }
    edge.push_back(edge.front());
    const auto [rx, ry] = EllipseRadii(edge);
    _ellipseRadiusX = rx;
    _ellipseRadiusY = ry;
    map->SetRetreatArea(Ellipse{{0, 0}, rx, ry});
    const eng::Vector3 center{map->CenterPosition().x, map->CenterPosition().y, 0};
    DebugLogger::Log("+++logic edg Iso   : " + IsoPair(center) + "," + IsoPair(edge[0]) + "," + IsoPair(edge[1]) + "," +
                     IsoPair(edge[2]) + "," + IsoPair(edge[3]));
    DebugLogger::Log("+++logic edg world : " + WorldPair(center) + "," + WorldPair(edge[0]) + "," + WorldPair(edge[1]) +
                     "," + WorldPair(edge[2]) + "," + WorldPair(edge[3]));
}

std::vector<eng::Vector3> MapDefine::RetreatAreaPoints() const {
    std::vector<eng::Vector3> points;
    points.reserve(101);
    for (int32_t i = 0; i <= 100; ++i) {
        const float theta = static_cast<float>(i) * 3.6f * 0.017453292f;
        points.push_back({std::cos(theta) * _ellipseRadiusX, std::sin(theta) * _ellipseRadiusY, 0});
    }
    return points;
}

bool MapDefine::PositionInEdge(eng::Vector2 position) const {
    if (!_map || _map->EdgeLinePoint().size() < 4) {
        return false;
    }
    const std::vector<eng::Vector3>& e = _map->EdgeLinePoint();
    const auto b = [](eng::Vector3 p) { return p.y - p.x / 2; };
    const auto s = [](eng::Vector3 p) { return p.y + p.x / 2; };
    const float pb = position.y - position.x / 2;
    const float ps = position.y + position.x / 2;
    return pb > b(e[0]) && pb > b(e[1]) && pb < b(e[2]) && pb < b(e[3]) && ps > s(e[0]) && ps > s(e[3]) &&
           ps < s(e[1]) && ps < s(e[2]);
}

}  // namespace wendle
