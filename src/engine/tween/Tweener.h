// A tween of one value between its start (read when it starts) and an end, through a setter.
#pragma once

#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace eng {

/// Blends of the value types tweens move.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color TweenLerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }
inline float TweenAdd(float a, float b) { return a + b; }
inline Vector2 TweenAdd(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }
inline Color TweenAdd(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Quaternion TweenAdd(Quaternion a, Quaternion b) { return a * b; }

/// Tweens a `T` from the getter's reading to `end`. `SetRelative` makes the end an offset from
/// the start; `From` plays from the end value back to the reading. A kind of its own may write
/// through its own `Apply` instead of the setter.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(TweenManager& manager, Getter getter, Setter setter, T end, float duration)
        : Tween(manager, duration), setter_(std::move(setter)), end_(end), getter_(std::move(getter)) {}

    Tweener& SetRelative(bool on = true) {
        relative_ = on;
        return *this;
    }
    Tweener& From() {
        from_ = true;
        return *this;
    }
    [[nodiscard]] const T& startValue() const { return start_; }
    [[nodiscard]] const T& endValue() const { return end_; }

protected:
    void OnStartup() override {
        start_ = getter_ ? getter_() : T{};
        if (relative_) {
            end_ = TweenAdd(start_, end_);
        }
        if (from_) {
            std::swap(start_, end_);
        }
    }
    void Apply(float eased, int, float) override {
        if (setter_) {
            setter_(TweenLerp(start_, end_, eased));
        }
    }

private:
    // The setter and the two ends are what each frame uses: declared first, next to the base.
    Setter setter_;
    T start_{};
    T end_;
    Getter getter_;
    bool relative_ = false;
    bool from_ = false;
};

}  // namespace eng
