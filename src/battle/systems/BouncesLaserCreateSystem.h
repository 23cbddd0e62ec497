// Bouncing lasers are made here: one chain entity per firing of a bouncing laser skill, which
// the laser logic system resolves whole in the same step.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/BouncesBulletCreateSystem.h"
#include "battle/systems/BouncesCreateInfo.h"
#include "ecs/factory/Archetype.h"
#include "engine/ecs/Recorder.h"

namespace wendle {

/// Runs every step. Requests that cannot be made are logged once per kind and dropped; the
/// others of the step are made.
class BouncesLaserCreateSystem final : public BattleSystem {
public:
    BouncesLaserCreateSystem() : BattleSystem(true) {}
    ~BouncesLaserCreateSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static BouncesLaserCreateSystem* Instance();

    /// Appended to by the launch systems; emptied at the end of every update.
    [[nodiscard]] std::vector<BouncesCreateInfo>& CreateList() { return createList; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    EntityArchetype bouncesLaserArchetype;
    std::vector<BouncesCreateInfo> createList;
    BouncesRefusals refusals_{"BouncesLaserCreateSystem", "the bounce is not made"};
    eng::ecs::detail::RecorderLists recorderLists_;  ///< the command lists, kept for their room
};

}  // namespace wendle
