// The resource rows of a world-map soldier cost, and the saturated batch products they show.
#pragma once

#include <array>
#include <cstdint>

namespace eng {
class Text;
}

namespace wendle {

class Data;

/// The r1, r2, r5 and r6 cost texts of a screen, each inside a row shown only for an amount above 0; the screen binds
/// them from its own table.
class SlgCostRows {
public:
    using Amounts = std::array<int32_t, 4>;  ///< r1, r2, r5, r6

    /// Shows each amount above 0 in its row against the player's stock; hides the other rows.
    void Show(const Amounts& amounts) const;
    /// The shortfall against the player's stock under "r1", "r2", "r5" and "r6" (never below 0).
    [[nodiscard]] static Data Missing(const Amounts& amounts);
    /// Whether every value of a shortfall is below 1.
    [[nodiscard]] static bool NoneMissing(const Amounts& amounts);
    /// a x b in 64 bits, held to the 32-bit range: a large batch of a costly soldier must not wrap to a negative cost
    /// or time.
    [[nodiscard]] static int32_t Times(int64_t a, int64_t b);

    std::array<eng::Text*, 4> texts{};  ///< r1, r2, r5, r6
};

}  // namespace wendle
