// Fitting: least-squares line fits.
#include "foundation/math/Fitting.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace wendle {
namespace {

// The fit over n points read through `at(i)` (returning an eng::Vector2).
template <class At>
void Fit(int n, const At& at, float& a, float& b) {
    // The flat line is set first and stays the answer whenever no slope can be computed. at(0) is
    // read before n is checked, so callers must guarantee one point.
    a = 0;
    b = at(0).y;
    if (n <= 1) {
        return;
    }
    float sx = 0;
    float sxy = 0;
    float sxx = 0;
    float sy = 0;
    for (int i = 0; i < n; ++i) {
        const eng::Vector2 p = at(i);
        sx += p.x;
        sxy += p.x * p.y;
        sxx += p.x * p.x;
        sy += p.y;
    }
    const auto count = static_cast<float>(n);
    // Points (0, 1), (1, 3), (2, 5) give sx = 3, sxy = 13, sxx = 5, sy = 9, so den = 6, a = 2 and
    // b = 1.
    const float den = sxx * count - sx * sx;
    // The limit is absolute: two points whose x differ by 0.0005 give den near 0.00000025 and keep
    // the flat line.
    if (std::fabs(static_cast<double>(den)) > 0.000001) {
        a = (sxy * count - sy * sx) / den;
        b = (sxx * sy - sxy * sx) / den;
    }
}

}  // namespace

void Fitting::Compute(std::span<const float> xs, std::span<const float> ys, int dataCnt, float& a, float& b) {
    if (ys.empty()) {
        throw std::out_of_range("Fitting.Compute needs at least one point");
    }
    // The sign test comes first because a negative dataCnt cast to size_t would become huge and
    // throw instead of giving the flat line.
    if (dataCnt > 0 && (static_cast<size_t>(dataCnt) > xs.size() || static_cast<size_t>(dataCnt) > ys.size())) {
        throw std::out_of_range("Fitting.Compute: " + std::to_string(dataCnt) + " points asked of arrays of " +
                                std::to_string(xs.size()) + " and " + std::to_string(ys.size()));
    }
    // With dataCnt ≤ 0 only ys[0] is read, so xs may then be empty.
    Fit(
        dataCnt,
        [&](int i) {
            return eng::Vector2(i < dataCnt ? xs[static_cast<size_t>(i)] : 0.0F, ys[static_cast<size_t>(i)]);
        },
        a, b);
}

void Fitting::Compute(std::span<const eng::Vector2> points, float& a, float& b) {
    if (points.empty()) {
        throw std::out_of_range("Fitting.Compute needs at least one point");
    }
    Fit(
        static_cast<int>(points.size()), [&](int i) { return points[static_cast<size_t>(i)]; }, a, b);
}

}  // namespace wendle
