// The rules the two defence modes share: a spawn wave turned into placement records, the finish
// one frame after the last kill, and the player's selection of own (defender) units.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"

namespace wendle {

struct MsgReqBattleMultiInput_Data;

namespace defense {

/// One wave entry of `count` units of `unitType` coming from side `angle`: each unit at the side's
/// anchor plus a fresh random offset, in world hundredths. A hero (item type 2) is named by the
/// attacking side's `firstHeroIndex + i`-th hero of that type.
[[nodiscard]] std::shared_ptr<MsgReqBattleMultiInput_Data> PlaceUnits(int waveIndex, int unitType, int count, int angle,
                                                                      int firstHeroIndex);

/// Finishes the battle one frame from now, on the long-lived scheduler. `battle` is the asking
/// battle's token: once it is gone (the battle ended), the finish does nothing, so a late finish
/// can never end a later battle.
void FinishNextFrame(const std::shared_ptr<int>& battle);

/// The selection of own units by taps, shared by both defence modes' map input.
struct Selection {
    std::vector<eng::ecs::Entity>& units;
    float& lastClickTime;

    /// A tap on an own unit: it becomes the only selected one; tapping it again within the
    /// double-tap time selects every own unit of its type, a later tap drops it.
    void ClickDefender(eng::ecs::Entity unit);
    /// A tap on an enemy with a selection: the selection attacks it.
    void ClickAttacker(eng::ecs::Entity enemy) const;
    /// A tap on ground with a selection: the selection moves there; false without a selection.
    bool MoveTo(eng::Vector2 point) const;
    /// The own units inside the rectangle replace the selection.
    void Rect(const CEvent::RectSelect& e);
    /// All own units (true) or none (false).
    void AllIn(bool all);
};

}  // namespace defense
}  // namespace wendle
