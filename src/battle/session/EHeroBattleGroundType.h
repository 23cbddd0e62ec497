// The kind of hero-arena screen, which the deploy events carry opaquely.
#pragma once

#include <cstdint>

namespace wendle {

/// The kind of hero-arena screen: the line-up, the countdown before the fight, the fight.
enum class EHeroBattleGroundType : int32_t { Deploy = 0, ReadyBattle = 1, Fight = 2 };

}  // namespace wendle
