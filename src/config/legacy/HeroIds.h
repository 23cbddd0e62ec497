// The id range of hero kinds among the item ids of the config tables.
#pragma once

#include <cstdint>

namespace wendle {

/// True for hero ids: 6000 up to 7999. The item readers tell hero rows from unit rows by it,
/// and the legacy engine's entity manager answers its hero test with it.
[[nodiscard]] constexpr bool IsHeroId(int32_t id) { return id >= 6000 && id <= 7999; }

}  // namespace wendle
