// Hero ids: the range the hero table and the server number heroes in.
#pragma once

#include <cstdint>

#include "config/legacy/GameEnums.gen.h"

namespace wendle {

/// True for an id in the hero range (HERO_GAIL 6000 to HERO_MAX_INDEX 7999).
[[nodiscard]] constexpr bool IsHeroId(int32_t id) {
    return id >= static_cast<int32_t>(HERO_TYPE::HERO_GAIL) && id <= static_cast<int32_t>(HERO_TYPE::HERO_MAX_INDEX);
}

}  // namespace wendle
