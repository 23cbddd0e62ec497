// The entity manager of the legacy object-model code, as far as the item readers need it.
#pragma once

#include <cstdint>

namespace wendle {

/// A small stand-in for the legacy engine's entity manager: only its id ranges.
class EntityManager {
public:
    /// True for hero ids: 6000 up to 7999.
    [[nodiscard]] static bool IsHero(int32_t id) { return id >= 6000 && id < 8000; }
};

}  // namespace wendle
