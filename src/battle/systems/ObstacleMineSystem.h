// Mines: a defender building that explodes once when an attacking unit steps on its square,
// damaging the attackers around it and destroying itself.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// An attacking unit on a mine in this step.
struct CollisionMineResult {
    eng::ecs::Entity target;  ///< the unit
    eng::ecs::Entity mine;
};

/// Runs last in the attack group; its pieces are applied by the damage stage later in the step.
class ObstacleMineSystem final : public BattleSystem {
public:
    ObstacleMineSystem() : BattleSystem(false) {}
    ~ObstacleMineSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static ObstacleMineSystem* Instance();

    /// The mines stepped on in this step, filled by the collision check.
    [[nodiscard]] std::vector<CollisionMineResult>& CollisionResults() { return collisionResults; }

    /// The text key of the message an explosion shows.
    static constexpr const char* kExplodedKey = "mine_exploded";

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void Explode(eng::ecs::Entity mine);

    std::vector<CollisionMineResult> collisionResults;
    std::vector<eng::ecs::Entity> handled_;     // mines exploded in this update
    std::vector<eng::ecs::Entity> candidates_;  // scratch of one explosion's search
};

}  // namespace wendle
