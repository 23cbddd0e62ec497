// The screen as the game sees it: the drawing surface's size and the display's native resolution.
#pragma once

#include "engine/core/fwd.h"
#include "engine/core/Service.h"

namespace eng {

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
};

}  // namespace eng
