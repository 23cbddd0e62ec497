// Conversions of integer points between world and iso coordinates.
#include "ecs/pathfind/IsoWorld.h"

#include <cmath>

namespace wendle {

eng::Vector2 IsoWorld::ScreenToIso(eng::Vector2Int p) {
    const float c = std::ceil(static_cast<float>(p.x) * 0.5f);
    return {static_cast<float>(p.y) + c, static_cast<float>(p.y) - c};
}

eng::Vector2 IsoWorld::IsoToScreen(eng::Vector2Int p) {
    return {static_cast<float>(p.x - p.y), static_cast<float>(static_cast<int32_t>((p.x + p.y) * 0.5))};
}

}  // namespace wendle
