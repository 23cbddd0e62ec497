// Keeping attached entities on their parents.
#pragma once

#include <vector>

#include "engine/ecs/System.h"

namespace wendle {

/// Places every attached entity at its parent's position or lifted centre plus its offset, takes
/// the parent's sorting layer when asked, and destroys the entities whose parent is gone. It runs
/// in every logic step, in `GameLogicAfterBattleGroup`.
class AttachSyncSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    std::vector<eng::ecs::Entity> destroy_;  // attached entities of gone parents; emptied every step
};

}  // namespace wendle
