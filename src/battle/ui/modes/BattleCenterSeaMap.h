// The sea map card: it closes the battle center before it jumps.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace wendle {

/// Function 10010: the jump returns to the hall's sea map, so the battle center goes first.
class BattleCenterSeaMap final : public BattleCenterBase {
public:
    void OnClickJump() override;
};

}  // namespace wendle
