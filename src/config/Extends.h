// The mapping of voice kinds to the mixer groups that play them.
#pragma once

#include "config/ConfigEnums.gen.h"
#include "config/tables/JCArtEffect.gen.h"

namespace wendle {

/// Which mixer group plays a voice.
class Extends {
public:
    /// Bullet voices play as Attack, moving as Action, orders and unit voices as Order, any
    /// other value (out of the enumeration too) as Effect.
    [[nodiscard]] static AudioGroupType ToGroup(EVoiceType type);
};

}  // namespace wendle
