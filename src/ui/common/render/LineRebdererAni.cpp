// The animated line chain.
#include "ui/common/render/LineRebdererAni.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/math/FloatMath.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Simulates a chain of world-space points and hands them to a line renderer. `Refresh` does the
// work: it sizes the chain, pins the first point to the object and eases each later point towards
// a target set off from the one before it. `LateUpdate` calls it while `_visable` is set or the
// transform has changed, and `OnEnable` empties the chain so that the next call rebuilds it. The
// points carry over between calls, which is what makes the line lag.
template <class Get, class Set>
eng::UiField Vector3Field(std::string name, Get get, Set set) {
    return eng::fields::Vector<LineRebdererAni, 3>(
        std::move(name),
        [get](const LineRebdererAni& t) {
            const eng::Vector3 v = get(t);
            return std::array<float, 3>{v.x, v.y, v.z};
        },
        [set](LineRebdererAni& t, const std::array<float, 3>& a) {
            set(t, eng::Vector3{a[0], a[1], a[2]});
        });
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = LineRebdererAni;
    table.Register<T>(
        "LineRebdererAni",
        {Int32<T>(
             "lengthOfLineRenderer", [](const T& t) { return t.lengthOfLineRenderer; },
             [](T& t, int32_t v) { t.lengthOfLineRenderer = v; }),
         Vector3Field(
             "SuiJi", [](const T& t) { return t.SuiJi; }, [](T& t, eng::Vector3 v) { t.SuiJi = v; }),
         Vector3Field(
             "PingPong", [](const T& t) { return t.PingPong; }, [](T& t, eng::Vector3 v) { t.PingPong = v; }),
         Number<T>(
             "GenSuiSpeed", [](const T& t) { return t.GenSuiSpeed; },
             [](T& t, double v) { t.GenSuiSpeed = static_cast<float>(v); }),
         Number<T>(
             "RaoDongSpeed", [](const T& t) { return t.RaoDongSpeed; },
             [](T& t, double v) { t.RaoDongSpeed = static_cast<float>(v); }),
         Flag<T>(
             "Scale", [](const T& t) { return t.Scale; }, [](T& t, bool v) { t.Scale = v; }),
         Number<T>(
             "DingDianJuli", [](const T& t) { return t.DingDianJuli; },
             [](T& t, double v) { t.DingDianJuli = static_cast<float>(v); })},
        {{"Refresh", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Refresh(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void LineRebdererAni::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::LineRenderer>(&o); }

void LineRebdererAni::Awake() {
    _trans = &transform();
    _lineR = GetComponent<eng::LineRenderer>();
    Refresh();
}

void LineRebdererAni::OnEnable() {
    posDian.clear();  // the next refresh rebuilds the chain where the object is now
    // `_visable` starts false, so raising the flag gets a refresh in the next late frame even
    // before the renderer is seen.
    transform().SetHasChanged(true);
}

void LineRebdererAni::OnBecameVisible() { _visable = true; }

void LineRebdererAni::OnBecameInvisible() { _visable = false; }

void LineRebdererAni::LateUpdate() {
    if (_visable || _trans->HasChanged()) {
        _trans->SetHasChanged(false);
        Refresh();
    }
}

void LineRebdererAni::Refresh() {
    // A zero speed is replaced in the field itself, so reading the field afterwards gives 0.001.
    if (RaoDongSpeed == 0) {
        RaoDongSpeed = 0.001f;
    }
    eng::Transform& t = transform();
    _scale = Scale ? t.TransformVector({0, 0, 1}).Magnitude() : 1.0f;
    _offset = t.forward() * (DingDianJuli * _scale);
    const eng::Vector3 p0 = t.position();
    const eng::Quaternion r = eng::Quaternion::FromToRotation({0, 0, 1}, _offset - p0);

    if (posDian.empty() || static_cast<int32_t>(posDian.size()) != lengthOfLineRenderer) {
        // A negative length becomes 0 in the field; otherwise the size test above would fail on
        // each call and the cast below would wrap to a huge count.
        lengthOfLineRenderer = std::max(lengthOfLineRenderer, 0);
        const size_t n = static_cast<size_t>(lengthOfLineRenderer);
        if (!posDian.empty()) {
            const size_t kept = std::min(posDian.size(), n);
            // Shrinking keeps the leading points, and growing stacks the new ones on the last kept
            // point, from where later calls spread them out. Going from 5 points to 8 puts points
            // 5 to 7 where point 4 is.
            posDian.resize(kept);
            if (kept > 0) {
                posDian.resize(n, posDian[kept - 1]);
            }
        } else {
            posDian.resize(n);
            // One point has no spacing: it stands on the object.
            for (size_t i = 0; i < n; ++i) {
                posDian[i] = n > 1 ? p0 + _offset * (static_cast<float>(i) / static_cast<float>(n - 1)) : p0;
            }
        }
    }

    const size_t n = posDian.size();
    if (n > 0) {
        posDian[0] = p0;
    }
    eng::Engine* engine = eng::Engine::Current();
    const float time = engine ? static_cast<float>(engine->GetClock().Time()) : 0.0f;
    const float dt = engine ? static_cast<float>(engine->GetClock().DeltaTime()) : 0.0f;
    eng::RandomSource* random = engine ? &engine->Get<eng::RandomSource>() : nullptr;
    // Share of the gap closed in this call: a frame of 0.02 s at speed 3 gives 0.06, and the cap
    // at 1 keeps a long frame from overshooting the target. Without an engine the share is 0.
    const float k = std::clamp(dt * GenSuiSpeed, 0.0f, 1.0f);
    // Starts at 1, so a single point never reaches the division by `n - 1`.
    for (size_t i = 1; i < n; ++i) {
        const float s = eng::Sin(time * RaoDongSpeed + static_cast<float>(i));
        // A scale below 1 counts twice: 0.5 gives a factor of 0.25, while 2 gives 2.
        const eng::Vector3 wobble = r * (PingPong * (s * std::min(_scale, 1.0f) * _scale));
        eng::Vector3 jitter;
        if (random) {
            jitter = {random->Range(-SuiJi.x, SuiJi.x), random->Range(-SuiJi.y, SuiJi.y),
                      random->Range(-SuiJi.z, SuiJi.z)};
        }
        jitter = r * jitter;
        // The previous point has already moved in this pass, so the loop must run from the object
        // outwards. With `_offset` (0, 0, 4) and 5 points, each target lies 1 further along z than
        // the point before it, plus the wobble.
        const eng::Vector3 target = posDian[i - 1] + _offset / static_cast<float>(n - 1) + wobble;
        posDian[i] = posDian[i] + (target - posDian[i]) * k + jitter * _scale;
    }
    if (eng::LineRenderer* line = _lineR.get()) {
        line->SetPositions(posDian);
    }
}

}  // namespace wendle
