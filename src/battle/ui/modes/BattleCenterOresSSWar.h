// The cross-server ore-war card: the ore-war card of group 20010, checked against its activity.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterOresWar.h"

namespace wendle {

/// Function 10016: as the card of the alliance ore war, asked for only while its activity runs outside its display
/// tail.
class BattleCenterOresSSWar final : public BattleCenterOresWar {
public:
    BattleCenterOresSSWar() : BattleCenterOresWar(20010) {}

protected:
    bool MayRequest() override;
};

}  // namespace wendle
