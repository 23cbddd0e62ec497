// The hand-written behaviour of the bonus and hit records: the buff summary's text and the
// order of waiting hits.
#include <string>

#include "ecs/battle/BattleBonus.gen.h"
#include "foundation/text/NumberText.h"

namespace wendle {
namespace {

template <class T>
int32_t Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

std::string BuffOut::ToString() const {
    // The game's own number text, so the summary reads as the trace and the logs write numbers.
    return "flag:" + std::to_string(flag) + "/dmgBounces:" + NumberText(dmgBounces) +
           "/moveSpeedPercent:" + NumberText(moveSpeedPercent) + "/atkSpeedPercent:" + NumberText(atkSpeedPercent) +
           "/energyRecoveryDecPercent:" + NumberText(energyRecoveryDecPercent);
}

int32_t DamagePiece::CompareTo(const DamagePiece& other) const {
    if (int32_t c = Order(attackerUniqueId, other.attackerUniqueId)) {
        return c;
    }
    if (int32_t c = Order(targetUniqueId, other.targetUniqueId)) {
        return c;
    }
    if (int32_t c = Order(static_cast<uint32_t>(from), static_cast<uint32_t>(other.from))) {
        return c;
    }
    if (int32_t c = Order(static_cast<uint32_t>(type), static_cast<uint32_t>(other.type))) {
        return c;
    }
    if (int32_t c = Order(atkSource, other.atkSource)) {
        return c;
    }
    if (int32_t c = Order(damage, other.damage)) {
        return c;
    }
    return Order(target, other.target);
}

}  // namespace wendle
