// One firing of a bouncing skill, as the launch systems hand it to the bounce stages.
#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"

namespace wendle {

/// The chain a bouncing bullet or laser skill starts at its first goal.
struct BouncesCreateInfo {
    int32_t skillId = 0;
    int32_t skillLevel = 0;
    uint16_t uniqueId = 0;         ///< the skill entity's unique id: the stream the chain draws from
    eng::ecs::Entity source;       ///< the hero
    eng::ecs::Entity firstTarget;  ///< the first goal
    eng::ecs::Entity skill;        ///< the skill entity
};

}  // namespace wendle
