// A row of star slots; counts beyond the slot count wrap around the slots in higher tiers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace wendle {

/// Each slot shows the sprite of the tier its highest lit position reaches; unlit slots of the
/// first row show `sprNameOff`.
class UICommonStar : public eng::Component {
public:
    // ---- layout fields ----
    int star = 0;                                                        ///< the shown star count
    std::string sprNameOff = "ui_icon_xx01";                             ///< the unlit star
    std::string sprRoot = "Assets/ArtResources/Textures/Atlas/Common/";  ///< the sprites' folder

    /// The sprites of the tiers, lowest first.
    static inline const std::vector<std::string> _allStarImg = {"ui_icon_xx02", "ui_icon_xx03", "ui_icon_xx04"};

    /// Empties the cached slots and sets the slot count.
    void SetStarNumber(int n);
    /// Shows slot images below `m` only.
    void SetMaxStar(int m);
    /// Lights `s` stars (at most the maximum).
    void SetStar(int s);
    /// The slot images: when none are cached, the direct children "imgStar0" .. up to the slot count.
    const std::vector<eng::Ref<eng::Image>>& _imgStars();

    [[nodiscard]] int MaxStar() const { return _maxStar; }
    [[nodiscard]] int StarNumber() const { return _starNumber; }

private:
    std::vector<eng::Ref<eng::Image>> __imgStars;  ///< the cached slots
    int _maxStar = 10;                             ///< positions there are
    int _starNumber = 5;                           ///< star slots
};

}  // namespace wendle
