// The mixer group of each voice kind.
#include "config/Extends.h"

namespace wendle {

AudioGroupType Extends::ToGroup(EVoiceType type) {
    switch (type) {
        case EVoiceType::BulletFire:
        case EVoiceType::BulletHit1:
        case EVoiceType::BulletHit2:
        case EVoiceType::BulletHit3:
            return AudioGroupType::Attack;
        // The one Unit voice kept out of the Order group below, so UnitMove gives Action where
        // UnitOrder gives Order.
        case EVoiceType::UnitMove:
            return AudioGroupType::Action;
        case EVoiceType::UnitCreateSelect:
        case EVoiceType::UnitOrder:
        case EVoiceType::UnitAttack:
        case EVoiceType::UnitDead:
        case EVoiceType::UnitDrop:
            return AudioGroupType::Order;
        // An enumerator added without its own case lands here silently, since a default label
        // quiets the compiler's usual missing-case warning.
        default:
            return AudioGroupType::Effect;
    }
}

}  // namespace wendle
