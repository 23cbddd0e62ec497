// The system that destroys entities whose life timeline has run out.
#pragma once

#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"

namespace wendle {

/// Destroys, at once and all together, the entities marked for it whose timeline is no longer
/// alive. It runs in `GameLogicBeforeBattleGroup` after `LifeTimelineSystem`.
class DestroyByTimelineSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* timed_ = nullptr;
    std::vector<eng::ecs::Entity> destroyList_;  ///< `__destroyList`: the entities this step destroys
};

}  // namespace wendle
