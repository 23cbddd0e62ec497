// The handle of one entity of an entity world: its slot index and the slot's version.
#pragma once

#include <cstdint>

namespace eng::ecs {

/// Names one entity of a world. The version tells a reused slot from the entity that held it
/// before, so a kept handle of a destroyed entity never names its successor.
struct Entity {
    int32_t index = 0;    ///< slot in the world's entity table
    int32_t version = 0;  ///< generation of that slot

    /// Same slot and same generation.
    [[nodiscard]] constexpr bool operator==(const Entity&) const = default;
};

}  // namespace eng::ecs
