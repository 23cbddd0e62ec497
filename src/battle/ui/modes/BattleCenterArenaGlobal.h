// The cross-server arena card: the arena card of activity 20003 and rank type 6.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterArena.h"

namespace wendle {

/// Function 10013: as the card of the zone arena, but a reply that does not count shows the display-tail line.
class BattleCenterArenaGlobal final : public BattleCenterArena {
public:
    BattleCenterArenaGlobal() : BattleCenterArena(20003, 6) {}

protected:
    void OnRankFailed() override;
};

}  // namespace wendle
