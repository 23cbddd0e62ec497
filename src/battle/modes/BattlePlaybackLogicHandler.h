// The replay's phase logic; until the playback mode's own rules come it behaves as the base.
#pragma once

#include <string_view>

#include "battle/world/BattleLogicHandler.h"

namespace wendle {

class BattlePlaybackLogicHandler : public BattleLogicHandler {
public:
    explicit BattlePlaybackLogicHandler(EBattleGroupType mode) : BattleLogicHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattlePlaybackLogicHandler"; }
};

}  // namespace wendle
