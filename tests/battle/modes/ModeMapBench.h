// The map-input bench of the mode tests: an open battle map and the orders the command system
// would get, each as a line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleInputHook.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace wendle::test {

// An open battle map whose right side (x above 50) is forbidden ground.
class OpenMap final : public BattleMapPort {
public:
    bool HasGrid() const override { return true; }
    eng::Rect GridRectIso() const override { return eng::Rect(-100, -100, 200, 200); }
    bool WorldPositionToGridIndex(eng::Vector2, int&) const override { return false; }
    int64_t GetGridObstacleId(int) const override { return 0; }
    bool IsRenderBattleEdge() const override { return true; }
    bool PositionInEdge(eng::Vector2 p) const override { return p.x > 50; }
    void RenderMapAreaByLifeTime(bool, float) override { ++areaShown; }
    std::span<const eng::Vector2> LeftDeployPoints() const override { return {}; }
    std::span<const eng::Vector2> RightDeployPoints() const override { return {}; }
    eng::Vector2 GetStancePoint(int, bool) const override { return {}; }
    std::span<const eng::Vector2> WayPoints(int) const override { return {}; }
    int areaShown = 0;
};

/// The command system as the processor reaches it.
class RecordingInputs final : public BattleInputHook {
public:
    void PushMoveTo(bool, int16_t x, int16_t y, uint16_t uniqueId) override {
        lines.push_back("move " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(uniqueId));
    }
    void PushAttackTo(uint16_t a, uint16_t t) override {
        lines.push_back("attack " + std::to_string(a) + " " + std::to_string(t));
    }
    void PushSwitchAuto(bool isAuto) override { lines.push_back(isAuto ? "auto" : "manual"); }
    std::vector<std::string> lines;
};

/// A selectable ground unit (army 301, 10 hit points, tap box 1 x 1) at world point `w`, recorded
/// in the world's maps under `instanceId` when a world exists.
inline eng::ecs::Entity SelectableUnit(eng::ecs::EntityManager& em, bool isAttacker, int64_t instanceId, eng::Vector2 w,
                                       uint16_t uniqueId) {
    // With the tween's components from the start, so the selection pop moves no unit to another
    // chunk and the query order stays the creation order.
    const eng::ecs::Entity e = em.CreateEntity<HP, ConfigID, VisibleState, BattleEntityTag, Position, Size, UnitStatus,
                                               UniqueID, SpriteTweenReq, SpriteTweenStatus, PerformerType>();
    if (isAttacker) {
        em.AddComponent<AttackerTag>(e);
    } else {
        em.AddComponent<DefenderTag>(e);
    }
    ConfigID& c = em.WriteComponent<ConfigID>(e);
    c.itemId = 301;
    c.type = ItemType::Army;
    c.instanceId = instanceId;
    Position& p = em.WriteComponent<Position>(e);
    p.position = p.center = w;
    p.centerIso = {w.y + w.x / 2, w.y - w.x / 2};
    em.WriteComponent<Size>(e).value = {1, 1};
    em.WriteComponent<HP>(e).value = 10;
    em.WriteComponent<UniqueID>(e).id = uniqueId;
    if (BattleWorld* world = BattleWorld::Instance(); world && instanceId != 0) {
        world->OnNewUnit(instanceId, isAttacker, e);
    }
    return e;
}

}  // namespace wendle::test
