// What the two system-city ranking rows share: their layout's colour list, the colour and rank text of a rank, the
// rank badges and the alliance flag taken from a server's text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// The rules of the ranking rows; all main thread.
struct SysCityRankStyle {
    static constexpr int32_t kNumberedRanks = 50;  ///< ranks 1 to this show their number on the own rows
    static constexpr const char* kOutsideKey = "campaign_text_128";  ///< the text of any other rank

    /// Element `rk` of `colours` when it holds exactly four and `rk` is 0 to 3, else its first; white without any.
    [[nodiscard]] static eng::Color ColourOf(const std::vector<eng::Color>& colours, int32_t rk);
    /// The own rows' rank text: the number for ranks 1 to 50, else the text of "campaign_text_128".
    [[nodiscard]] static std::string OwnRankText(int32_t rk);
    /// Shows badge i (0 to 2) exactly for rank i + 1.
    static void ShowBadges(const std::array<eng::Image*, 3>& badges, int32_t rk);
    /// Gives each present text the colour.
    static void Paint(std::initializer_list<eng::Text*> texts, const eng::Color& colour);
    /// Shows `img` with the flag sprite `name` (no folder) when `shown`; a name that would leave its folder is
    /// refused with a warning and the flag hidden.
    static void ShowFlag(eng::Image* img, const std::string& name, bool shown);
};

}  // namespace wendle
