// A colour gradient: colour keys and alpha keys along 0 to 1, blended or held between keys.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

/// How a gradient goes from one key to the next.
enum class GradientMode : uint8_t {
    Blend = 0,  ///< linear between the two keys around the time
    Fixed = 1,  ///< the value of the first key at or after the time
};

/// A colour key: red, green and blue at `time` (0 to 1; the key colour's alpha is not used).
struct GradientColorKey {
    Color color;
    float time = 0;
    constexpr bool operator==(const GradientColorKey&) const = default;
};

/// An alpha key: `alpha` at `time` (0 to 1).
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    constexpr bool operator==(const GradientAlphaKey&) const = default;
};

/// Colour and alpha keys, each list kept sorted by time, evaluated independently. A new gradient
/// is opaque white: colour keys white at 0 and 1, alpha keys 1 at 0 and 1. Before the first key
/// a channel holds the first key's value, after the last key the last key's; a list set empty
/// evaluates as white or opaque.
class ColorGradient {
public:
    ColorGradient();

    [[nodiscard]] const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    [[nodiscard]] const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    /// Takes both lists (times clamped to 0 to 1, then sorted; keys at the same time keep their order).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode = GradientMode::Blend;  ///< how keys blend

    /// The colour at `time` (clamped to 0 to 1; a time that is not a number counts as 0).
    [[nodiscard]] Color Evaluate(float time) const;

    bool operator==(const ColorGradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace eng
