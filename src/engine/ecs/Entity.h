// The handle of one entity of an entity world: its slot index and the slot's version.
#pragma once

#include <cstdint>

namespace eng::ecs {

/// Names one entity of a world. The version tells a reused slot from the entity that held it
/// before, so a kept handle of a destroyed entity never names its successor. The default handle
/// {0, 0} is the null entity: live entities have a version of at least 1.
struct Entity {
    int32_t index = 0;    ///< slot in the world's entity table
    int32_t version = 0;  ///< generation of that slot

    /// The null entity, which names nothing.
    [[nodiscard]] static constexpr Entity Null() { return {}; }
    /// True for the null entity.
    [[nodiscard]] constexpr bool IsNull() const { return index == 0 && version == 0; }

    /// Same slot and same generation.
    [[nodiscard]] constexpr bool operator==(const Entity&) const = default;
    /// By index, then version: the order logic code sorts entities in.
    [[nodiscard]] constexpr bool operator<(const Entity& o) const {
        return index != o.index ? index < o.index : version < o.version;
    }
};

}  // namespace eng::ecs
