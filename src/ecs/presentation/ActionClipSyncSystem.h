// The animation action of battle units, from their movement and attack state.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Chooses a battle unit's action: `Move` on an unfinished straight move, else `Fire` while
/// attacking, else `Move` while navigating, else `Idle`. A new `Move` makes its frame clock due at
/// once. Only blocks whose movement state was written are visited. It runs in
/// `BattleBeforeGamePresentationGroup`.
class ActionClipSyncSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
