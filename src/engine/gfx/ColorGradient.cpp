// Colour gradient keys and their evaluation.
#include "engine/gfx/ColorGradient.h"

#include <algorithm>

namespace eng {
namespace {

// Evaluates a gradient from two separate key lists, one for colour and one for alpha. SetKeys
// clamps and sorts the times, and evaluation relies on that order: the sampler walks forward and
// stops at the first key at or after the time. One sampler serves both lists, with the key reader
// and the blend passed in.
float ClampTime(float t) { return t > 0 ? (t < 1 ? t : 1) : 0; }  // NaN gives 0

// The value of `keys` at `t` by `mode`; `value` reads one key, `lerp` blends two values.
template <class K, class V, class Get, class Lerp>
V Sample(const std::vector<K>& keys, float t, GradientMode mode, V none, Get value, Lerp lerp) {
    if (keys.empty()) {
        return none;
    }
    if (t <= keys.front().time) {
        return value(keys.front());
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const K& hi = keys[i];
        if (t <= hi.time) {
            if (mode == GradientMode::Fixed) {
                return value(hi);
            }
            // Earlier keys are ruled out by now, so t lies after lo and not after hi. With keys at
            // 0.2 and 0.6, a t of 0.3 blends a quarter of the way.
            const K& lo = keys[i - 1];
            const float span = hi.time - lo.time;
            return span > 0 ? lerp(value(lo), value(hi), (t - lo.time) / span) : value(hi);
        }
    }
    return value(keys.back());
}

}  // namespace

ColorGradient::ColorGradient() : colorKeys_{{Color::White(), 0}, {Color::White(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

void ColorGradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys) {
        k.time = ClampTime(k.time);
    }
    for (auto& k : alphaKeys) {
        k.time = ClampTime(k.time);
    }
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stability matters for keys sharing a time, which form a hard step: exactly at that time the
    // first one counts, just after it blending starts from the last one.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color ColorGradient::Evaluate(float time) const {
    const float t = ClampTime(time);
    Color c = Sample(
        colorKeys_, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    // Replaces whatever alpha the colour keys produced.
    c.a = Sample(
        alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

}  // namespace eng
