// The base-defence mode's map input: the player selects own (defender) units and orders them;
// nothing is deployed.
#pragma once

#include <string_view>

#include "battle/world/BattleLogicHandler.h"

namespace wendle {

/// Only taps count (no long press, no camera lock); taps select own units and order the
/// selection to move or attack.
class BattleDefenseMapEventHandler : public BattleMapEventHandler {
public:
    explicit BattleDefenseMapEventHandler(EBattleGroupType mode) : BattleMapEventHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleDefenseMapEventHandler"; }

    void OnRectSelectEventHandler(const CEvent::RectSelect& e) override;
    void OnCommonOperationEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) override;
    void OnMapMouseEventHandler(const CEvent::MapMouseEvent& e) override;
    void OnMapClick(eng::Vector2 position, bool isLongPress) override;
};

}  // namespace wendle
