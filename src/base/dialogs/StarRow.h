// A row of star images grown from its first star, for the turret and trap cells and panels.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class Image;
}

namespace wendle::star_row {

/// Makes `stars` hold at least `n` stars: an empty row starts with `first`, and each further star is a clone of
/// `first` under its parent, so the layout's spacing places it next to the others. Nothing grows without `first`.
void Ensure(std::vector<eng::Ref<eng::Image>>& stars, eng::Image* first, size_t n);

/// Shows or hides the star at `i` (nothing for a gone or missing one).
void Show(const std::vector<eng::Ref<eng::Image>>& stars, size_t i, bool on);

}  // namespace wendle::star_row
