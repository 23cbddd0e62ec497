// The battle-list manager as the game flow and the player model reach it.
#pragma once

#include <cstdint>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The battle-list manager (`BattlePlayerListMgr`), which sits above the game flow and the player model; the
/// default knows no campaign function.
class BattlePlayerListMgrPort : public ServiceSlot<BattlePlayerListMgrPort> {
public:
    virtual ~BattlePlayerListMgrPort() = default;
    /// `GetUnlockPvE()`: the function id of the campaign the player can fight now; 0 without one.
    [[nodiscard]] virtual int32_t GetUnlockPvE() { return 0; }
};

}  // namespace wendle
