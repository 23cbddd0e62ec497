// What the game flow and the features below the battle read of the battle manager.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The battle manager (`BattleMgr`), which sits above the game flow; the default knows no battle.
class BattleMgrPort : public ServiceSlot<BattleMgrPort> {
public:
    virtual ~BattleMgrPort() = default;
    /// The battle mode of the current (or last) battle (`EBattleGroupType`); none without a battle.
    [[nodiscard]] virtual std::optional<int32_t> BattleMode() { return std::nullopt; }
};

}  // namespace wendle
