// What the ranking dialog's rows share: the colour of a rank from the layout's colour list, the medal marks, the
// painting of a row's texts and the alliance flag taken from a server's text.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// The rules of the ranking rows; all main thread.
struct RankRowStyle {
    /// The colour of `rank` (1 for the first row): element `rank` of `colours` when it holds exactly four and the
    /// rank is 3 or less, else its first; white without any.
    [[nodiscard]] static eng::Color ColourOf(const std::vector<eng::Color>& colours, int32_t rank);
    /// Shows medal mark i (0 to 2) exactly for row index i.
    static void ShowMedals(const std::array<eng::SceneObject*, 3>& medals, int32_t idx);
    /// Gives each present text the colour.
    static void Paint(std::initializer_list<eng::Text*> texts, const eng::Color& colour);
    /// Shows `img` with the flag sprite `name` when `shown`; a name that would leave its folder is refused with a
    /// warning and the flag hidden.
    static void ShowFlag(eng::Image* img, const std::string& name, bool shown);
    /// A player's or an alliance's name as a shown text takes it.
    [[nodiscard]] static std::string NameText(const std::string& name);
};

}  // namespace wendle
