// Making the energy bars above heroes.
#pragma once

#include <vector>

#include "ecs/factory/Archetype.h"
#include "engine/ecs/System.h"

namespace wendle {

/// Makes one energy bar ("unit/progressbarlarge") for every skill with energy, hung above the
/// skill's owner; a skill whose owner has no hit points gets none. Made once per skill. It runs in
/// `BattleAfterGamePresentationGroup`.
class EnergyBarCreateSystem final : public eng::ecs::SystemBase {
public:
    /// Height of the bar above the owner's drawn height.
    static constexpr float kBarLift = 0.12f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    EntityArchetype bar_;                   // attached single sprite with its skill
    std::vector<eng::ecs::Entity> skills_;  // this frame's skills; emptied every frame
};

}  // namespace wendle
