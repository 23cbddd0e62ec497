// Flags above the enemy's units and their standing orders.
#pragma once

#include <vector>

#include "ecs/factory/Archetype.h"
#include "engine/ecs/System.h"

namespace wendle {

/// While a battle runs, puts a flag ("unit/normal") above every visible unit of the enemy side
/// (the attackers in a defence battle, else the defenders; never buildings), and a second one
/// for a standing order: "unit/stand" for `Defense`, "unit/aggro" for `Attack`. Made once per
/// unit; they go with their unit. It runs in `BattleAfterGamePresentationGroup`.
class EnemyHeadFlagSystem final : public eng::ecs::SystemBase {
public:
    /// Height of the flag above the unit's drawn height.
    static constexpr float kFlagLift = 0.2f + 0.12f;
    /// The order flag's height as a share of the unit's drawn height.
    static constexpr float kOrderFlagShare = 0.95f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* attackers_ = nullptr;
    eng::ecs::Query* defenders_ = nullptr;
    EntityArchetype flag_;                 // attached single sprite
    std::vector<eng::ecs::Entity> units_;  // this frame's units; emptied every frame
};

}  // namespace wendle
