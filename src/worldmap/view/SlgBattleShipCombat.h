// The warship show on an arriving attack's carriage: salvos of small shells and big missiles
// flying curved paths to random spots around the target, each bursting in an explosion.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

/// Sits on the carriage template. `StartCombat` runs one show at a time and reports its end once:
/// when its time is up, or when the carriage is disabled before that.
class SlgBattleShipCombat : public eng::Component {
public:
    static constexpr const char* kRootSmall = "root1";  ///< launch points of the small shells, by default
    static constexpr const char* kRootBig = "root2";    ///< launch points of the missiles, by default
    static constexpr int32_t kExplosionSmall = 1;       ///< explosion kind of a small shell
    static constexpr int32_t kExplosionBig = 2;         ///< explosion kind of a big missile
    static constexpr int kPathSamplesPerSegment = 10;   ///< samples of a flight's curve per segment

    float _spreadRadius = 2;                                    ///< radius of the landing circle around the target
    std::array<eng::Ref<eng::SceneObject>, 2> _launchRoots;     ///< [0] small-shell, [1] missile launch points
    eng::Ref<eng::SceneObject> _bulletTemplate;                 ///< small shell
    eng::Ref<eng::SceneObject> _missileTemplate;                ///< big missile
    eng::Ref<eng::SceneObject> _explosion_small_Amin;           ///< explosion of a small shell (sic)
    eng::Ref<eng::SceneObject> _explosion_Amin;                 ///< explosion of a big missile (sic)
    float _attackInterval = 0.5F;                               ///< seconds between salvo rounds
    float _missileSpeed = 10;                                   ///< small shells, units per second
    float _missileSpeedBig = 10;                                ///< big missiles, units per second
    float _arcHeight = 3;                                       ///< height of the small shells' arc
    float _arcHeightBig = 3;                                    ///< height of the big missiles' arc
    eng::Ease _arcEase = eng::Ease::OutQuad;                    ///< easing of every flight
    float _combatDuration = 5;                                  ///< length of the show, seconds
    bool _isAttacking = false;                                  ///< a show is running
    std::function<void()> _onCombatEnd;                         ///< what to call when the show ends
    std::vector<eng::Ref<eng::SceneObject>> _missileInstances;  ///< projectiles of the current show

    /// Starts the show aimed at `targetPosition` unless one runs (then the call is ignored).
    void StartCombat(eng::Vector3 targetPosition, std::function<void()> onCombatEnd);
    /// Fires one salvo: a projectile from each child of `launchRoot`, in order.
    void LaunchMissiles(eng::SceneObject* launchRoot, eng::SceneObject* projectileTemplate, eng::Vector3 targetPosition,
                        float arcHeight, float speed, int32_t explosionType);

protected:
    void Awake() override;
    void OnDisable() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    eng::Routine CombatRoutine(eng::Vector3 targetPosition);
    /// Clears the running show and calls its end action once.
    void EndCombat();
    void SpawnExplosion(eng::Vector3 position, int32_t explosionType);
    /// Takes the children "root1" and "root2" while the template gave fewer than two parents.
    void TakeDefaultRoots();
    /// Tells the caller of a show that a disable cut short.
    void ReportDisabledEnd();

    std::function<void()> disabledEnd_;  ///< end action of a show cut short, told on the next update pass
};

}  // namespace wendle
