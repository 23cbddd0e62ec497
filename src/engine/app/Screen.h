// The screen as the game sees it: the drawing surface's size and the display's native resolution.
#pragma once

#include <cstdint>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"

namespace eng {

/// How the display is turned, with the platform's own numbers.
enum class ScreenOrientation : int32_t {
    Portrait = 1,            ///< upright
    PortraitUpsideDown = 2,  ///< upright, turned half a turn
    LandscapeLeft = 3,       ///< on its side, the top to the left
    LandscapeRight = 4,      ///< on its side, the top to the right
    AutoRotation = 5,        ///< follows the device (asked of, never reported by, a real display)
};

/// Landscape left or right.
[[nodiscard]] constexpr bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

/// Per-engine screen facts. Headless there is no display: the sizes are whatever the
/// binary or a test sets (a landscape 1920 x 1080 phone by default).
class Screen final : public Service {
public:
    explicit Screen(Engine&) {}

    /// The current engine's screen (made on first use); requires an engine.
    [[nodiscard]] static Screen& Get();

    int width = 1920;             ///< drawing surface width in pixels
    int height = 1080;            ///< drawing surface height in pixels
    int resolutionWidth = 1920;   ///< the display's native width in pixels
    int resolutionHeight = 1080;  ///< the display's native height in pixels
    float safeAreaX = 0;          ///< left edge of the safe area (clear of a screen cut-out) in pixels
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;  ///< how the display is turned now

    /// Whether a touch at (`x`, `y`) pixels lands on the drawing surface: a device reports none outside it.
    [[nodiscard]] bool Contains(float x, float y) const {
        return x >= 0 && y >= 0 && x < static_cast<float>(width) && y < static_cast<float>(height);
    }
    /// The current engine's screen holds the point; true without an engine (there is no screen to leave).
    [[nodiscard]] static bool CurrentContains(float x, float y);
};

}  // namespace eng
