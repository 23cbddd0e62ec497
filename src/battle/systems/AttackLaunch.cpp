// The shared weapon cycle and facing arithmetic.
#include "battle/systems/AttackLaunch.h"

#include <limits>

#include "ecs/Placement.gen.h"
#include "engine/math/FloatMath.h"

namespace wendle {
namespace {

// A coordinate x 10000 truncated to 64 bits; a value beyond the range (infinity, NaN) gives the
// smallest 64-bit value, as the platform's conversion does.
int64_t Grid10000(float v) {
    const float f = v * 10000.0f;
    constexpr float kLimit = 9.2233720368547758e18f;
    // Written as a negated range test so that NaN, for which each comparison is false, also lands
    // here. Casting a float outside the 64-bit range is undefined in C++, so such values must not
    // reach the cast.
    if (!(f > -kLimit && f < kLimit)) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(f);
}

}  // namespace

std::optional<AttackLaunch::Aim> AttackLaunch::ReloadAndAim(eng::ecs::EntityManager& m, eng::ecs::Entity e,
                                                            float deltaTime) {
    Aim aim;
    aim.fight = m.TryGetComponent<FightVariable>(e);
    if (!aim.fight) {
        return std::nullopt;  // nothing to count with
    }
    aim.cooling = m.GetComponent<WeaponCooling>(e);
    Reload(aim.cooling, deltaTime, aim.fight->runtime.reloadTime);
    // Stored before the enable and target checks below, so a unit that is switched off or has no
    // target still finishes its reload.
    m.WriteComponent<WeaponCooling>(e) = aim.cooling;

    aim.attack = &m.GetComponent<AttackData>(e);
    const LockedTarget* locked = m.TryGetComponent<LockedTarget>(e);
    if (!aim.attack->enable || !locked || locked->target.IsNull()) {
        return std::nullopt;
    }
    aim.target = locked->target;
    return aim;
}

void AttackLaunch::Reload(WeaponCooling& cooling, float deltaTime, float reloadTime) {
    if (!cooling.inLoadBulletTime) {
        return;
    }
    // The time may start above zero: the remainder `Fire` leaves after the last shot of a clip
    // counts towards the reload. Time beyond `reloadTime` is dropped. With steps of 0.0333 and a
    // reload of 1.0 from zero, step 30 gives 0.999 and step 31 ends the reload.
    cooling.interpolationTime += deltaTime;
    if (cooling.interpolationTime >= reloadTime) {
        cooling.interpolationTime = 0;
        cooling.inLoadBulletTime = false;
        cooling.launched = 0;
    }
}

void AttackLaunch::FaceAtOnce(eng::ecs::EntityManager& m, eng::ecs::Entity e, eng::ecs::Entity target,
                              eng::Vector2 lastTargetPoint) {
    const Position* self = m.TryGetComponent<Position>(e);
    const Position* aim = m.TryGetComponent<Position>(target);
    if (!self || !aim || SamePoint(aim->center, lastTargetPoint)) {
        return;
    }
    const eng::Vector2 point = aim->center;
    const int32_t angle = AngleTo(self->center, point);
    if (m.HasComponent<Rotate>(e)) {
        m.WriteComponent<Rotate>(e).angle = angle;
    }
    // Remembered even when the unit has no `Rotate`, so a target that stands still is passed over
    // by the `SamePoint` test next time.
    m.WriteComponent<AttackData>(e).lastTargetPoint = point;
}

bool AttackLaunch::SamePoint(eng::Vector2 target, eng::Vector2 last) {
    // Truncation makes cells, not a distance: 1.00001 and 1.00009 both give 10000 and are the
    // same, while 1.00009 and 1.00011 differ.
    return Grid10000(target.x) == Grid10000(last.x) && Grid10000(target.y) == Grid10000(last.y);
}

int32_t AttackLaunch::Wrap180(int32_t a) {
    // 181 becomes -179 and -180 becomes 180, while 180 stays. Only one full turn is added or
    // taken, so the result is in range only for inputs from -539 to 540.
    if (a >= 181) {
        a -= 360;
    } else if (a <= -180) {
        a += 360;
    }
    return a;
}

int32_t AttackLaunch::AngleTo(eng::Vector2 from, eng::Vector2 to) {
    // The fraction is cut towards zero before the shift into 0-359: -30.7 degrees becomes -30 and
    // then 330.
    const int32_t a = Wrap180(eng::TruncToInt(eng::Atan2(to.y - from.y, to.x - from.x) * 57.29578f));
    return a < 0 ? a + 360 : a;
}

}  // namespace wendle
