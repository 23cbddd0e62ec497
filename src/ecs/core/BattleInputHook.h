// Player orders as battle inputs: the battle library, above this one, installs its command system
// here, so the entity layer's command processor can turn an order into a recorded input instead
// of touching the unit (what makes an order replayable).
#pragma once

#include <cstdint>

namespace wendle {

/// What the entity layer hands to the battle's command system; coordinates in hundredths.
/// Nothing is installed outside a battle; then every order is dropped.
class BattleInputHook {
public:
    virtual ~BattleInputHook() = default;

    virtual void PushMoveTo(bool isAttacker, int16_t x, int16_t y, uint16_t uniqueId) = 0;
    virtual void PushAttackTo(uint16_t attackerId, uint16_t targetId) = 0;
    /// Queued only while the battle's global fight-status entity exists.
    virtual void PushSwitchAuto(bool isAuto) = 0;

    /// The installed command system; null when none.
    [[nodiscard]] static BattleInputHook* Current();
    /// Installs `hook` (null: none). The caller keeps it alive while installed.
    static void Install(BattleInputHook* hook);
};

}  // namespace wendle
