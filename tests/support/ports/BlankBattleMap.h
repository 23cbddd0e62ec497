// A battle map with nothing on it: no path grid, no deploy edge, no arena points. A test derives
// from it and answers only what its case is about.
#pragma once

#include <cstdint>
#include <span>

#include "battle/world/ports/BattleMapPort.h"

namespace wendle::test {

class BlankBattleMap : public BattleMapPort {
public:
    [[nodiscard]] bool HasGrid() const override { return false; }
    [[nodiscard]] eng::Rect GridRectIso() const override { return {}; }
    [[nodiscard]] bool WorldPositionToGridIndex(eng::Vector2, int&) const override { return false; }
    [[nodiscard]] int64_t GetGridObstacleId(int) const override { return 0; }
    [[nodiscard]] bool IsRenderBattleEdge() const override { return false; }
    [[nodiscard]] bool PositionInEdge(eng::Vector2) const override { return false; }
    void RenderMapAreaByLifeTime(bool, float) override {}
    [[nodiscard]] std::span<const eng::Vector2> LeftDeployPoints() const override { return {}; }
    [[nodiscard]] std::span<const eng::Vector2> RightDeployPoints() const override { return {}; }
    [[nodiscard]] eng::Vector2 GetStancePoint(int, bool) const override { return {}; }
    [[nodiscard]] std::span<const eng::Vector2> WayPoints(int) const override { return {}; }
};

}  // namespace wendle::test
