// What the attack launchers share: the weapon cycle of clip, fire rate and reload, and the angle
// from a unit to its target.
#pragma once

#include <cstdint>
#include <optional>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/math/Vector2.h"

namespace wendle {

class AttackLaunch {
public:
    /// What a launcher's step goes on with once its weapon has reloaded and it has a target.
    struct Aim {
        const FightVariable* fight = nullptr;
        const AttackData* attack = nullptr;
        WeaponCooling cooling;  ///< after this step's reload, already written back
        eng::ecs::Entity target;
    };
    /// Seconds added per logic step (single precision, not one thirtieth).
    static constexpr float kDeltaTime = 0.0333f;

    /// The shared start of a launcher's step for `e`: nothing without `FightVariable`; otherwise
    /// the weapon reloads (`Reload`, written back), and the step goes on only when the attack is
    /// enabled and a target is locked.
    [[nodiscard]] static std::optional<Aim> ReloadAndAim(eng::ecs::EntityManager& m, eng::ecs::Entity e,
                                                         float deltaTime);
    /// The reload part, whether or not the unit attacks: while reloading time runs, and at
    /// `reloadTime` the clip is full again.
    static void Reload(WeaponCooling& cooling, float deltaTime, float reloadTime);
    /// The firing part, when not reloading: time runs, then while strictly more than `fireRate` is
    /// stored and the clip is not spent, `shot()` once per shot; left-over time is kept, and a
    /// spent clip (also an empty one) starts the reload.
    template <class Shot>
    static void Fire(WeaponCooling& cooling, float deltaTime, float fireRate, int32_t bulletFullCount, Shot&& shot) {
        cooling.interpolationTime += deltaTime;
        while (cooling.interpolationTime > fireRate && cooling.launched < bulletFullCount) {
            shot();
            cooling.launched += 1;
            cooling.interpolationTime -= fireRate;
        }
        if (cooling.launched >= bulletFullCount) {
            cooling.inLoadBulletTime = true;
        }
    }
    /// Turns `e` to face `target` at once (its `Rotate`, when it has one) and remembers the point
    /// in its `AttackData`, unless the target stands where it was last aimed at; nothing without
    /// both positions. For launchers that turn without a turn request.
    static void FaceAtOnce(eng::ecs::EntityManager& m, eng::ecs::Entity e, eng::ecs::Entity target,
                           eng::Vector2 lastTargetPoint);
    /// True when `target` lies on `last` to four decimals (x 10000 truncated to 64 bits each).
    [[nodiscard]] static bool SamePoint(eng::Vector2 target, eng::Vector2 last);
    /// Whole degrees from `from` to `to`, in 0-359.
    [[nodiscard]] static int32_t AngleTo(eng::Vector2 from, eng::Vector2 to);
    /// `a` brought into -179..180.
    [[nodiscard]] static int32_t Wrap180(int32_t a);
};

}  // namespace wendle
