// The panel of one turret (or super trap): its name, large picture, ten stars by tier and its counter-strength labels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UIUnitKZItem;
class UnitData;

/// Shows the unit it is given and hides itself without one. Ten stars show the unit's levels (a star for each of
/// the first `MaxLevel`); the level's tier lights the first stars with its picture and leaves the rest one below it
/// (empty stars below tier 1).
class UITurretsInfo : public eng::Component {
public:
    static constexpr int32_t kStarCount = 10;  ///< star images the panel keeps
    static constexpr size_t kKzCount = 4;      ///< the counter-strength labels

    // ---- layout fields ----
    eng::Ref<eng::Text> txtUnitName;                       ///< the name
    eng::Ref<eng::Image> imgIcon;                          ///< the large picture
    eng::Ref<eng::Image> imgStar;                          ///< the first star, template of the others
    std::array<eng::SpritePtr, 4> sprStars;                ///< 0 the empty star, 1 to 3 the tiers
    std::array<eng::Ref<UIUnitKZItem>, kKzCount> kzItems;  ///< the strength labels

    /// Keeps `unit` and redraws.
    void SetShowData(std::shared_ptr<UnitData> unit);
    [[nodiscard]] const std::shared_ptr<UnitData>& Data() const { return data_; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Stars() const { return stars_; }

private:
    void RefreshContent();

    std::shared_ptr<UnitData> data_;           ///< `_data`
    std::vector<eng::Ref<eng::Image>> stars_;  ///< `_stars`
};

}  // namespace wendle
