// The wandering component's frame step.
#include "ui/common/render/RandomMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/math/FloatMath.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Moves an object along a heading that wobbles at random, with the state kept in the component
// between frames. Awake has to run first, because it sets the transform pointer that Update uses.
// Update picks a turning side when the timer runs out, turns the heading, moves the local position
// and then shows the heading by a mirror or a rotation. Adding or reordering a random draw changes
// what a seeded run does from there on.
constexpr float kTwoPi = 6.2831855f;

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = RandomMove;
    table.Register<T>(
        "RandomMove",
        {Number<T>(
             "Speed", [](const T& t) { return t.Speed; }, [](T& t, double v) { t.Speed = static_cast<float>(v); }),
         Number<T>(
             "Radius", [](const T& t) { return t.Radius; }, [](T& t, double v) { t.Radius = static_cast<float>(v); }),
         Number<T>(
             "TurnRefreshMin", [](const T& t) { return t.TurnRefreshMin; },
             [](T& t, double v) { t.TurnRefreshMin = static_cast<float>(v); }),
         Number<T>(
             "TurnRefreshMax", [](const T& t) { return t.TurnRefreshMax; },
             [](T& t, double v) { t.TurnRefreshMax = static_cast<float>(v); }),
         Number<T>(
             "RotSpeed", [](const T& t) { return t.RotSpeed; },
             [](T& t, double v) { t.RotSpeed = static_cast<float>(v); }),
         Flag<T>(
             "FlipMode", [](const T& t) { return t.FlipMode; }, [](T& t, bool v) { t.FlipMode = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void RandomMove::Awake() {
    _trans = &transform();
    _angle = eng::RandomSource::Current().Range(0.0f, kTwoPi);
}

void RandomMove::Update() {
    eng::RandomSource& random = eng::RandomSource::Current();
    const float dt = static_cast<float>(eng::Engine::Current()->GetClock().DeltaTime());
    _nextTurnTime -= dt;
    // The timer starts at 0, so the first frame with a positive time step already picks a side.
    if (_nextTurnTime < 0) {
        _nextTurnTime = random.Range(TurnRefreshMin, TurnRefreshMax);
        _left = random.Range(0.0f, 1.0f) >= 0.5f;
    }
    const float w = random.Range(0.0f, RotSpeed);
    _angle = _left ? _angle - w * dt : _angle + w * dt;
    // Wraps into one turn: 7 becomes about 0.717 and -0.5 about 5.783. The clamp catches rounding
    // just outside the range.
    _angle = std::clamp(_angle - std::floor(_angle / kTwoPi) * kTwoPi, 0.0f, kTwoPi);

    const float c = eng::Cos(_angle), s = eng::Sin(_angle);
    eng::Vector3 p = _trans->LocalPosition();
    // A radius of 0 would make the pull infinite and the position not a number: it pulls nothing.
    const float pull = Radius != 0 ? -0.3f / Radius : 0.0f;
    // Heading straight outward, drift and pull balance at a distance of Radius / 0.3, about 33.3
    // for Radius 10. The pull acts on z too.
    p = p + (eng::Vector3{c, s, 0} + p * pull) * (Speed * dt);
    _trans->SetLocalPosition(p);
    if (FlipMode) {
        eng::Vector3 scale = _trans->localScale();
        // Taking fabs first keeps the size and makes the sign depend on the heading alone, not on
        // last frame's sign.
        scale.x = c > 0 ? std::fabs(scale.x) : -std::fabs(scale.x);
        _trans->SetLocalScale(scale);
    } else {
        // The up vector is the heading turned a quarter counter-clockwise, which puts the local x
        // axis along the heading.
        _trans->SetLocalRotation(eng::Quaternion::LookRotation({0, 0, 1}, {-s, c, 0}));
    }
}

}  // namespace wendle
