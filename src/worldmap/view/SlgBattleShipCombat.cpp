// The warship show: the salvo rounds, each projectile's curved flight and its explosion.
#include "worldmap/view/SlgBattleShipCombat.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/Animation.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {

namespace {

// Plays a timed bombardment: `StartCombat` stores the end action and starts `CombatRoutine`, which
// alternates small and big salvos until the duration has passed. `LaunchMissiles` gives each
// projectile a path tween that turns it along its flight and, on arrival, swaps it for an
// explosion that `DestroyAfter` removes. Projectiles and explosions share `_missileInstances`,
// which `OnDisable` empties. The end action leaves by one of two ways, `EndCombat` when time is up
// or `ReportDisabledEnd` after a disable.
constexpr float kStill = 1e-10F;  // squared moves below this leave a projectile's heading alone
constexpr double kTwoPi = 6.283185307179586;

double Now() {
    eng::Engine* e = eng::Engine::Current();
    return e ? e->GetClock().Time() : 0.0;
}

// A point drawn evenly from the unit disc, by the engine's random source: two draws each time.
eng::Vector3 InsideUnitCircle() {
    eng::RandomSource& random = eng::RandomSource::Current();
    const double angle = static_cast<double>(random.Range(0.0F, 1.0F)) * kTwoPi;
    // The square root keeps the points even over the area: half the radius encloses a quarter of
    // the disc, and a draw of 0.25 gives exactly radius 0.5. Without it they would crowd the
    // centre.
    const double radius = std::sqrt(static_cast<double>(random.Range(0.0F, 1.0F)));
    return {static_cast<float>(std::cos(angle) * radius), static_cast<float>(std::sin(angle) * radius), 0};
}

eng::Routine DestroyAfter(eng::Ref<eng::SceneObject> obj, float seconds) {
    if (seconds > 0) {
        co_await eng::WaitSeconds{seconds};
    }
    // Looked up after the wait, because `OnDisable` may have destroyed the object in the meantime.
    if (eng::SceneObject* o = obj.get()) {
        eng::Destroy(o);
    }
}

using S = SlgBattleShipCombat;
using FloatMember = float S::*;
using ObjectMember = eng::Ref<eng::SceneObject> S::*;

// The member pointer lets one helper serve the number fields; layout values arrive as double and
// are narrowed to float.
eng::UiField Float(const char* name, FloatMember m) {
    return eng::fields::Number<S>(
        name, [m](const S& s) { return s.*m; }, [m](S& s, double v) { s.*m = static_cast<float>(v); });
}
eng::UiField Object(const char* name, ObjectMember m) {
    return eng::fields::ObjectRef<S>(
        name, [m](const S& s) { return (s.*m).get(); }, [m](S& s, eng::SceneObject* o) { s.*m = o; });
}

// The carriage template as layouts write it; without launch roots the children "root1" and
// "root2" serve.
void RegisterType(eng::UiTypeTable& table) {
    // `_arcEase` is not a layout field, so a carriage read from a layout keeps `OutQuad` unless
    // code changes it.
    table.Register<S>(
        "SlgBattleShipCombat",
        {Float("_spreadRadius", &S::_spreadRadius), Object("_bulletTemplate", &S::_bulletTemplate),
         Object("_missileTemplate", &S::_missileTemplate), Object("_explosion_small_Amin", &S::_explosion_small_Amin),
         Object("_explosion_Amin", &S::_explosion_Amin), Float("_attackInterval", &S::_attackInterval),
         Float("_missileSpeed", &S::_missileSpeed), Float("_missileSpeedBig", &S::_missileSpeedBig),
         Float("_arcHeight", &S::_arcHeight), Float("_arcHeightBig", &S::_arcHeightBig),
         Float("_combatDuration", &S::_combatDuration)});
}

// The initialiser does the work: it hands over `RegisterType` during static initialisation, and
// the value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void SlgBattleShipCombat::Awake() { TakeDefaultRoots(); }

void SlgBattleShipCombat::TakeDefaultRoots() {
    // With one root missing both names are looked up, so a child called "root1" or "root2" also
    // replaces a root already set. A name without a child leaves its entry as it was.
    if (_launchRoots[0] && _launchRoots[1]) {
        return;
    }
    const char* names[2] = {kRootSmall, kRootBig};
    for (size_t i = 0; i < 2; ++i) {
        if (eng::Transform* child = transform().Find(names[i])) {
            _launchRoots[i] = eng::Ref<eng::SceneObject>(&child->GameObject());
        }
    }
}

// Copies the settings and redirects object references through the clone map. The running flag, end
// actions and live projectiles are left out, so a clone starts idle. A new setting needs a line
// here, or clones get its default.
bool SlgBattleShipCombat::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* to = dynamic_cast<SlgBattleShipCombat*>(&copy);
    if (!to) {
        return false;
    }
    auto mapped = [&map](const eng::Ref<eng::SceneObject>& r) { return eng::Ref<eng::SceneObject>(map.Map(r.get())); };
    to->_spreadRadius = _spreadRadius;
    to->_launchRoots = {mapped(_launchRoots[0]), mapped(_launchRoots[1])};
    to->_bulletTemplate = mapped(_bulletTemplate);
    to->_missileTemplate = mapped(_missileTemplate);
    to->_explosion_small_Amin = mapped(_explosion_small_Amin);
    to->_explosion_Amin = mapped(_explosion_Amin);
    to->_attackInterval = _attackInterval;
    to->_missileSpeed = _missileSpeed;
    to->_missileSpeedBig = _missileSpeedBig;
    to->_arcHeight = _arcHeight;
    to->_arcHeightBig = _arcHeightBig;
    to->_arcEase = _arcEase;
    to->_combatDuration = _combatDuration;
    return true;
}

void SlgBattleShipCombat::StartCombat(eng::Vector3 targetPosition, std::function<void()> onCombatEnd) {
    // The ignored call's `onCombatEnd` is dropped without being called; the running show keeps its
    // own.
    if (_isAttacking) {
        return;
    }
    TakeDefaultRoots();
    _onCombatEnd = std::move(onCombatEnd);
    _isAttacking = true;
    StartRoutine(CombatRoutine(targetPosition));
}

eng::Routine SlgBattleShipCombat::CombatRoutine(eng::Vector3 targetPosition) {
    const double startTime = Now();
    for (;;) {
        // Checked once per round, before the small salvo, so the show can outlast its duration by
        // part of a round. The big salvo fired just before may still be flying when the end is
        // reported.
        if (Now() - startTime > static_cast<double>(_combatDuration)) {
            EndCombat();
            co_return;
        }
        LaunchMissiles(_launchRoots[0].get(), _bulletTemplate.get(), targetPosition, _arcHeight, _missileSpeed,
                       kExplosionSmall);
        // The one wait in a round. With 0.5 seconds, small shells fly at 0, then big missiles and
        // the next small shells go together at about 0.5, 1.0 and so on.
        co_await eng::WaitSeconds{_attackInterval};
        LaunchMissiles(_launchRoots[1].get(), _missileTemplate.get(), targetPosition, _arcHeightBig, _missileSpeedBig,
                       kExplosionBig);
    }
}

void SlgBattleShipCombat::EndCombat() {
    // Cleared before the call, so an end action that hides the carriage does not report twice.
    std::function<void()> end = std::move(_onCombatEnd);
    // A moved-from function has an unspecified value, so it is emptied explicitly. With the flag
    // cleared too, the end action may start a new show straight away.
    _onCombatEnd = nullptr;
    _isAttacking = false;
    if (end) {
        end();
    }
}

void SlgBattleShipCombat::OnDisable() {
    // A burst that has finished is destroyed by `DestroyAfter` without leaving the list, so
    // entries may be empty. Flights whose projectile is destroyed here find their reference empty
    // and do nothing more.
    for (const auto& obj : _missileInstances) {
        if (eng::SceneObject* o = obj.get()) {
            eng::Destroy(o);
        }
    }
    _missileInstances.clear();
    if (_isAttacking) {
        // The show cannot go on while its carriage is hidden; its caller still hears of the end,
        // so the march it holds is let go. Told on the next update pass, once whoever hid the
        // carriage has finished.
        disabledEnd_ = std::move(_onCombatEnd);
        _onCombatEnd = nullptr;
        _isAttacking = false;
        Invoke(&SlgBattleShipCombat::ReportDisabledEnd, 0);
    }
}

// The cut-short action has its own field, so a show started before this runs cannot overwrite it.
// It is moved out before the call, as in `EndCombat`.
void SlgBattleShipCombat::ReportDisabledEnd() {
    std::function<void()> end = std::move(disabledEnd_);
    disabledEnd_ = nullptr;
    if (end) {
        end();
    }
}

void SlgBattleShipCombat::LaunchMissiles(eng::SceneObject* launchRoot, eng::SceneObject* projectileTemplate,
                                         eng::Vector3 targetPosition, float arcHeight, float speed,
                                         int32_t explosionType) {
    if (!launchRoot || !projectileTemplate) {
        return;
    }
    eng::Transform& root = launchRoot->transform();
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        eng::Transform* point = root.GetChild(i);
        if (!point) {
            continue;
        }
        const eng::Vector3 offset = InsideUnitCircle() * _spreadRadius;
        eng::SceneObject* projectile =
            eng::Instantiate(*projectileTemplate, point->position(), eng::Quaternion::Identity(), &transform());
        if (!projectile) {
            continue;
        }
        // A copy of a hidden template starts hidden too.
        projectile->SetActive(true);
        _missileInstances.emplace_back(projectile);

        eng::Transform& t = projectile->transform();
        const eng::Vector3 start = t.position();
        const eng::Vector3 end{targetPosition.x + offset.x, targetPosition.y + offset.y, targetPosition.z};
        // The arc height lifts the midpoint: from (0, 0) to (10, 0) with height 3, the path passes
        // through (5, 3).
        const eng::Vector3 mid = (start + end) * 0.5F + eng::Vector3(0, arcHeight, 0);
        const eng::Vector3 curve[3] = {start, mid, end};
        // Timed by the straight distance, not the longer curve: 10 units at speed 10 take 1
        // second. A speed of zero or less gives zero seconds rather than a division by zero.
        const float seconds = speed > 0 ? eng::Vector3::Distance(start, end) / speed : 0.0F;

        eng::Ref<eng::SceneObject> ref(projectile);
        std::weak_ptr<eng::LifeToken> life = Life();
        auto& flight = eng::DOPath(t, curve, seconds, kPathSamplesPerSegment);
        flight.SetEase(_arcEase);
        flight.OnUpdate([ref, last = start]() mutable {
            eng::SceneObject* o = ref.get();
            if (!o) {
                return;
            }
            eng::Transform& tr = o->transform();
            const eng::Vector3 here = tr.position();
            const eng::Vector3 moved = here - last;
            // A near-zero move has no usable direction, and turning by it would make the
            // projectile jump to a wrong angle.
            if (moved.SqrMagnitude() >= kStill) {
                // Angle 0 points along +x, so a move of (1, 1) turns the projectile to 45 degrees.
                const double deg =
                    std::atan2(static_cast<double>(moved.y), static_cast<double>(moved.x)) * 360.0 / kTwoPi;
                tr.SetRotation(eng::Quaternion::Euler({0, 0, static_cast<float>(deg)}));
            }
            last = here;
        });
        flight.OnComplete([this, life, ref, explosionType] {
            // The flight can outlast this component, so the life token is checked before `this` is
            // touched.
            auto alive = life.lock();
            eng::SceneObject* o = ref.get();
            if (!alive || !alive->IsAlive() || !o) {
                return;
            }
            // The explosion takes its place from the projectile, so it is spawned before the
            // projectile is destroyed.
            SpawnExplosion(o->transform().position(), explosionType);
            std::erase(_missileInstances, ref);
            eng::Destroy(o);
        });
    }
}

void SlgBattleShipCombat::SpawnExplosion(eng::Vector3 position, int32_t explosionType) {
    // Kinds other than `kExplosionSmall` use the big explosion.
    eng::SceneObject* tmpl = explosionType == kExplosionSmall ? _explosion_small_Amin.get() : _explosion_Amin.get();
    if (!tmpl) {
        return;
    }
    eng::SceneObject* boom = eng::Instantiate(*tmpl, position, eng::Quaternion::Identity(), &transform());
    if (!boom) {
        return;
    }
    boom->SetActive(true);
    // Kept with the projectiles, so hiding the carriage takes a burst still playing with it.
    _missileInstances.emplace_back(boom);
    const eng::Animation* animation = boom->GetComponent<eng::Animation>();
    // A burst without an animation gets 0 seconds, and `DestroyAfter` then skips its wait.
    StartRoutine(DestroyAfter(eng::Ref<eng::SceneObject>(boom), animation ? animation->CurrentStateLength() : 0.0F));
}

}  // namespace wendle
