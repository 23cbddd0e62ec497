// Limits the hero screens put on what config tables ask them to draw.
#pragma once

#include <cstdint>

namespace wendle {

/// Bounds on config-driven object counts, so a damaged table cannot make a screen build thousands of objects.
struct HeroUiSettings {
    /// Most star objects a rating row clones from its template; a larger rating draws this many.
    int32_t maxRatingStars = 10;
};

/// The process-wide settings; start-up may replace them. Global state: a reset brings back the defaults.
[[nodiscard]] HeroUiSettings& GetHeroUiSettings();

}  // namespace wendle
