// Ready-made tweens.
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {
// The getter and setter hold the component's pointer; the tween stops before either runs
// once the component is destroyed, through its target.
template <class T, class C>
Tweener<T>& Make(C& c, std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
    // `To` hands the tween to the current engine's manager, which owns it, so the reference
    // returned stays good only until the manager frees the tween after its kill. Without an engine
    // `Get` throws and nothing is made.
    auto& tw = TweenManager::Get().To<T>(std::move(get), std::move(set), end, duration);
    // The address is what killing by target compares, and the life token is what `TargetGone` asks
    // before each advance. Without the token the captured pointer would be used after the
    // component's end.
    tw.SetTarget(&c, c.Life());
    return tw;
}

// A move of a transform's world position. The tweens that drive map objects are mostly these,
// advanced every frame, so the write goes straight to the transform rather than through a setter.
class PositionTweener final : public Tweener<Vector3> {
public:
    // The setter may be null because `Apply` below writes the transform itself. The getter is
    // still needed, for the start value.
    PositionTweener(TweenManager& manager, Transform& t, Vector3 end, float duration)
        : Tweener<Vector3>(
              manager, [p = &t] { return p->position(); }, nullptr, end, duration),
          target_(t) {}

protected:
    // Runs once per advance with the eased fraction; the loop and position arguments are not
    // needed, as a move depends on the fraction alone.
    void Apply(float eased, int, float) override { target_.SetPosition(TweenLerp(startValue(), endValue(), eased)); }

private:
    // Not owned. The reference is only as good as the target tie that `DOMove` sets.
    Transform& target_;
};
}  // namespace

Tweener<Vector3>& DOScale(Transform& t, Vector3 end, float duration) {
    // The lambdas outlive this call, so they copy a pointer to the transform and hold nothing from
    // this stack frame.
    Transform* p = &t;
    // The value type is spelled out because a lambda cannot deduce `std::function<T()>`.
    return Make<Vector3>(
        t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, end, duration);
}

Tweener<Vector3>& DOScale(Transform& t, float end, float duration) {
    return DOScale(t, Vector3{end, end, end}, duration);
}

Tweener<Vector3>& DOLocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Make<Vector3>(
        t, [p] { return p->LocalPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, end, duration);
}

// Each write reads the position afresh and replaces x alone: at (1, 2, 3) an x of 5 gives (5, 2,
// 3). So an x and a y tween can run on one transform together, each keeping what the other wrote.
Tweener<float>& DOLocalMoveX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return Make<float>(
        t, [p] { return p->LocalPosition().x; },
        [p](const float& x) {
            Vector3 v = p->LocalPosition();
            v.x = x;
            p->SetLocalPosition(v);
        },
        end, duration);
}

Tweener<float>& DOLocalMoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return Make<float>(
        t, [p] { return p->LocalPosition().y; },
        [p](const float& y) {
            Vector3 v = p->LocalPosition();
            v.y = y;
            p->SetLocalPosition(v);
        },
        end, duration);
}

// Does by hand what `Make` does, since `To` can only build the general tweener. The `SetTarget`
// call must stay, or the move would go on writing to a destroyed transform.
Tweener<Vector3>& DOMove(Transform& t, Vector3 end, float duration) {
    TweenManager& manager = TweenManager::Get();
    auto& tw = manager.Add(std::make_unique<PositionTweener>(manager, t, end, duration));
    tw.SetTarget(&t, t.Life());
    return tw;
}

// Reads and writes world position, so y and z are held at their current world values, not their
// local ones.
Tweener<float>& DOMoveX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return Make<float>(
        t, [p] { return p->position().x; },
        [p](const float& x) {
            Vector3 v = p->position();
            v.x = x;
            p->SetPosition(v);
        },
        end, duration);
}

Tweener<float>& DOMoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return Make<float>(
        t, [p] { return p->position().y; },
        [p](const float& y) {
            Vector3 v = p->position();
            v.y = y;
            p->SetPosition(v);
        },
        end, duration);
}

// The angles become one quaternion here, at the call, so the tween runs between two orientations
// and not angle by angle.
Tweener<Quaternion>& DORotate(Transform& t, Vector3 euler, float duration) {
    Transform* p = &t;
    return Make<Quaternion>(
        t, [p] { return p->rotation(); }, [p](const Quaternion& q) { p->SetRotation(q); }, Quaternion::Euler(euler),
        duration);
}

Tweener<Quaternion>& DOLocalRotate(Transform& t, Vector3 euler, float duration) {
    Transform* p = &t;
    return Make<Quaternion>(
        t, [p] { return p->LocalRotation(); }, [p](const Quaternion& q) { p->SetLocalRotation(q); },
        Quaternion::Euler(euler), duration);
}

Tweener<Vector2>& DOAnchorPos(RectTransform& t, Vector2 end, float duration) {
    RectTransform* p = &t;
    return Make<Vector2>(
        t, [p] { return p->AnchoredPosition(); }, [p](const Vector2& v) { p->SetAnchoredPosition(v); }, end, duration);
}

Tweener<float>& DOAnchorPosX(RectTransform& t, float end, float duration) {
    RectTransform* p = &t;
    return Make<float>(
        t, [p] { return p->AnchoredPosition().x; },
        [p](const float& x) {
            // The y written back is the one read at this moment, not the one from the tween's
            // start, so a y tween beside this one is not undone.
            p->SetAnchoredPosition({x, p->AnchoredPosition().y});
        },
        end, duration);
}

Tweener<float>& DOAnchorPosY(RectTransform& t, float end, float duration) {
    RectTransform* p = &t;
    return Make<float>(
        t, [p] { return p->AnchoredPosition().y; },
        [p](const float& y) {
            p->SetAnchoredPosition({p->AnchoredPosition().x, y});
        },
        end, duration);
}

Tweener<Vector2>& DOSizeDelta(RectTransform& t, Vector2 end, float duration) {
    RectTransform* p = &t;
    return Make<Vector2>(
        t, [p] { return p->sizeDelta(); }, [p](const Vector2& v) { p->SetSizeDelta(v); }, end, duration);
}

// Changes alpha alone and keeps the current red, green and blue. `DOColor` writes alpha too, so
// when both run on one graphic the one created later has the last word on alpha each frame, as the
// manager advances in creation order.
Tweener<float>& DOFade(Graphic& g, float end, float duration) {
    Graphic* p = &g;
    return Make<float>(
        g, [p] { return p->color().a; },
        [p](const float& a) {
            Color c = p->color();
            c.a = a;
            p->SetColor(c);
        },
        end, duration);
}

Tweener<float>& DOFade(CanvasGroup& g, float end, float duration) {
    CanvasGroup* p = &g;
    return Make<float>(
        g, [p] { return p->alpha(); }, [p](const float& a) { p->SetAlpha(a); }, end, duration);
}

Tweener<Color>& DOColor(Graphic& g, Color end, float duration) {
    Graphic* p = &g;
    return Make<Color>(
        g, [p] { return p->color(); }, [p](const Color& c) { p->SetColor(c); }, end, duration);
}

// Only the end is clamped, so 1.5 becomes 1. Nothing here limits the values on the way there,
// which an overshooting ease can push past it.
Tweener<float>& DOFillAmount(Image& i, float end, float duration) {
    Image* p = &i;
    return Make<float>(
        i, [p] { return p->fillAmount(); }, [p](const float& f) { p->SetFillAmount(f); }, std::clamp(end, 0.0f, 1.0f),
        duration);
}

namespace {
/// A jump: the way from the start to the end follows the ease, the arcs follow linear time.
class JumpTweener final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;
    // At least one jump is kept: with 0 the arc in `Apply` would stay at 0 and the move would be
    // flat.
    JumpTweener(TweenManager& m, Getter g, Setter s, Vector3 end, float power, int jumps, float duration)
        : Tween(m, duration),
          get_(std::move(g)),
          set_(std::move(s)),
          end_(end),
          power_(power),
          jumps_(std::max(1, jumps)) {}

protected:
    // `Tween::Startup` calls this once, before the first `Apply`. A restart does not read the
    // start again, so every play and loop leaves from the same point.
    void OnStartup() override { start_ = get_(); }
    void Apply(float eased, int, float pos) override {
        // Taken from `pos`, not from `eased`, so the arcs take equal times whatever the ease. A
        // zero duration counts as the end, which also avoids dividing by zero.
        const float linear = duration_ > 0 ? pos / duration_ : 1;
        // Unclamped, so an ease that overshoots carries the path past the end and back.
        Vector3 v = Vector3::LerpUnclamped(start_, end_, eased);
        if (linear < 1) {
            // With 2 jumps over 2 seconds, `pos` 0.5 gives linear 0.25, k 0.5 and arc 0.5: the top
            // of the first jump.
            const float k = linear * static_cast<float>(jumps_);
            const float arc = k - std::floor(k);  // 0..1 within the current arc
            // 4 * arc * (1 - arc) is 0 at both ends of an arc and 1 in its middle, so `power_` is
            // the height above the path: with power 2, arc 0.25 adds 1.5.
            v.y += power_ * 4 * arc * (1 - arc);
        }
        set_(v);
    }

private:
    Getter get_;
    Setter set_;
    // `start_` has no meaning until `OnStartup` has run.
    Vector3 start_, end_;
    float power_;
    int jumps_;
};

template <class C>
Tween& MakeJump(C& c, JumpTweener::Getter get, JumpTweener::Setter set, Vector3 end, float power, int jumps,
                float duration) {
    TweenManager& m = TweenManager::Get();
    auto& tw = m.Add(std::make_unique<JumpTweener>(m, std::move(get), std::move(set), end, power, jumps, duration));
    // Needed here as in `Make`: the getter and setter hold a bare pointer to `c`.
    tw.SetTarget(&c, c.Life());
    return tw;
}
}  // namespace

// Returned as the plain `Tween`, because `JumpTweener` is local to this source file. The arcs rise
// along local y.
Tween& DOLocalJump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    Transform* p = &t;
    return MakeJump(
        t, [p] { return p->LocalPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, end, power, jumps,
        duration);
}

Tween& DOAnchorPosJump(RectTransform& t, Vector2 end, float power, int jumps, float duration) {
    RectTransform* p = &t;
    return MakeJump(
        t,
        [p] {
            // The jump works in three dimensions, so the anchored position is given a z of 0,
            // which the setter drops again.
            return Vector3{p->AnchoredPosition().x, p->AnchoredPosition().y, 0};
        },
        [p](const Vector3& v) {
            p->SetAnchoredPosition({v.x, v.y});
        },
        {end.x, end.y, 0}, power, jumps, duration);
}

namespace {
// The concrete type is returned, unlike for jumps, as `ShakeTweener` is known to callers.
template <class C>
ShakeTweener& MakeShake(C& c, ShakeTweener::Getter get, ShakeTweener::Setter set, float duration,
                        const ShakeSettings& s) {
    TweenManager& m = TweenManager::Get();
    auto& tw = m.Add(std::make_unique<ShakeTweener>(m, std::move(get), std::move(set), duration, s));
    tw.SetTarget(&c, c.Life());
    return tw;
}
}  // namespace

// Writes the whole local position, so it competes with a `DOLocalMove` on the same transform.
ShakeTweener& DOShakePosition(Transform& t, float duration, const ShakeSettings& s) {
    Transform* p = &t;
    return MakeShake(
        t, [p] { return p->LocalPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, duration, s);
}

ShakeTweener& DOShakeAnchorPos(RectTransform& t, float duration, const ShakeSettings& s) {
    RectTransform* p = &t;
    return MakeShake(
        t,
        [p] {
            return Vector3{p->AnchoredPosition().x, p->AnchoredPosition().y, 0};
        },
        [p](const Vector3& v) {
            p->SetAnchoredPosition({v.x, v.y});
        },
        duration, s);
}

ShakeTweener& DOShakeScale(Transform& t, float duration, const ShakeSettings& s) {
    Transform* p = &t;
    return MakeShake(
        t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, duration, s);
}

// Goes through Euler angles, not a quaternion, as the shake's getter and setter deal in `Vector3`.
ShakeTweener& DOShakeRotation(Transform& t, float duration, const ShakeSettings& s) {
    Transform* p = &t;
    return MakeShake(
        t, [p] { return p->LocalEulerAngles(); }, [p](const Vector3& v) { p->SetLocalEulerAngles(v); }, duration, s);
}

int DOKill(const void* target, bool complete) {
    Engine* e = Engine::Current();
    // Asks for the engine first, since `TweenManager::Get` would throw without one; then there is
    // nothing to kill and the answer is 0. A null target also gives 0, and children of a sequence
    // are neither killed nor counted.
    return e ? e->Get<TweenManager>().Kill(target, complete) : 0;
}

}  // namespace eng
