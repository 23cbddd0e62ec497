// Fitting: the straight line y = a·x + b through points by least squares, in single precision.
#pragma once

#include <span>

#include "engine/math/Vector2.h"

namespace wendle {

/// Least-squares line fits. Sums run in index order in single precision, so a fit gives the
/// same floats wherever it runs. With one point, or points that all share one x, the line is
/// flat through the first y (a = 0).
struct Fitting {
    Fitting() = delete;

    /// Fits the first `dataCnt` points (xs[i], ys[i]); dataCnt ≤ 0 gives a = 0 and b = ys[0].
    /// std::out_of_range when ys is empty or dataCnt exceeds either array.
    static void Compute(std::span<const float> xs, std::span<const float> ys, int dataCnt, float& a, float& b);
    /// Fits the points (arrays and lists alike); std::out_of_range when there is none.
    static void Compute(std::span<const eng::Vector2> points, float& a, float& b);
};

}  // namespace wendle
