// Smooth two-dimensional gradient noise in 0..1, the same at the same point on every run.
#pragma once

namespace eng {

/// Gradient noise at (x, y): continuous, 0.5 at every integer lattice point, within 0..1, and
/// repeating every 256 units on each axis. A coordinate that is not a finite number counts as 0.
[[nodiscard]] float PerlinNoise(float x, float y);

}  // namespace eng
