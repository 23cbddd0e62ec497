// The scripted tutorial battle: no clock of its own, and a reduced set of gestures on the map.
#pragma once

#include <string_view>

#include "battle/world/BattleLogicHandler.h"

namespace wendle {

/// Keeps no time: the phase and both countdowns keep their first values and nothing ever times
/// out; the tutorial moves the session's phase and finishes the battle.
class BattleGuideLogicHandler : public BattleLogicHandler {
public:
    explicit BattleGuideLogicHandler(EBattleGroupType mode) : BattleLogicHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleGuideLogicHandler"; }
    void SetCreateInfo(const BattleCreateInfo& info) override { (void)info; }
    void Tick(float deltaTime, int frameCount) override { (void)deltaTime, (void)frameCount; }
};

/// Move and attack orders for the units the script selected, and unit creation on valid ground.
/// No rectangle selection and no operations; a held press repeats its tap at most every 0.1 s.
class BattleGuideMapEventHandler : public BattleMapEventHandler {
public:
    explicit BattleGuideMapEventHandler(EBattleGroupType mode) : BattleMapEventHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleGuideMapEventHandler"; }

    /// The selection becomes exactly `unit` (its selected look is left alone).
    void SetSelectUnit(eng::ecs::Entity unit);

    void OnRectSelectEventHandler(const CEvent::RectSelect& e) override { (void)e; }
    void OnCommonOperationEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) override { (void)e; }
    void OnMapMouseEventHandler(const CEvent::MapMouseEvent& e) override;
    void OnMapClick(eng::Vector2 position, bool isLongPress) override;
};

}  // namespace wendle
