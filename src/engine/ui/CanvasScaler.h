// How a root canvas scales with the screen: a constant factor or a reference resolution.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

/// Sits on a canvas's object; the canvas asks it for its scale factor.
class CanvasScaler : public Component {
public:
    /// How the factor is chosen.
    enum class ScaleMode : uint8_t {
        ConstantPixelSize,    ///< `scaleFactor`
        ScaleWithScreenSize,  ///< from the reference resolution
    };
    /// How width and height are weighed against the reference.
    enum class ScreenMatchMode : uint8_t {
        MatchWidthOrHeight,  ///< blend by `matchWidthOrHeight` (0: width, 1: height)
        Expand,              ///< the smaller factor: the reference fits inside
        Shrink,              ///< the larger factor: the reference covers the screen
    };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;                   ///< how the factor is chosen
    Vector2 referenceResolution{800, 600};                                  ///< the layout's design size
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;  ///< how to weigh
    float matchWidthOrHeight = 0;                                           ///< 0: match width, 1: height
    float scaleFactor = 1;                                                  ///< constant mode's factor

    /// The factor for a screen of `w` x `h` pixels (1 when the reference is not positive).
    [[nodiscard]] float ComputeScaleFactor(float w, float h) const;
};

}  // namespace eng
