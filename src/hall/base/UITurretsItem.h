// A cell of the turret list: the type's icon, its research stars by tier, the grey-out of an unresearched type, and
// the tap and info buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UnitData;

/// Filled by the turret dialog. Up to level 10 the stars count the level; above it ten stars show the level's tier:
/// the stars below the level's part of the tier take the tier's picture, the rest the one below it.
class UITurretsItem : public eng::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<UnitData>&)>;
    static constexpr int32_t kStarCount = 10;  ///< stars shown from level 11 on

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;   ///< the type's icon
    eng::Ref<eng::Image> imgStar;   ///< the first star, template of the others
    eng::Ref<eng::Button> btnItem;  ///< the cell: taps choose the type (optional: the cell's own button when unset)
    eng::Ref<eng::Button> btnInfo;  ///< opens the unit information dialog
    std::array<eng::SpritePtr, 4> sprStars;  ///< star pictures by tier (1 to 3 used)
    eng::Ref<GrayGraphics> grayEffect;       ///< the grey-out (optional: the cell's own when unset)

    /// Keeps `callback`; the same data as before redraws only the level and stars, other data redraws all.
    void SetShowData(std::shared_ptr<UnitData> data, Callback callback);
    [[nodiscard]] const std::shared_ptr<UnitData>& Data() const { return data_; }
    /// The level last drawn (-1 for none).
    [[nodiscard]] int32_t UnitLv() const { return unitLv_; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Stars() const { return stars_; }
    /// Whether the cell is greyed out.
    [[nodiscard]] bool Gray() const;

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< the full redraw: icon, then the state
    void RefreshState();    ///< the level, grey-out and stars, when the research level changed
    void OnClickItem();
    void OnClickInfo();
    [[nodiscard]] GrayGraphics* GrayEffect();  ///< the layout's grey-out, else the cell's own

    std::shared_ptr<UnitData> data_;           ///< `_data`
    int32_t unitLv_ = -1;                      ///< `_unitLv`
    std::vector<eng::Ref<eng::Image>> stars_;  ///< `_stars`
    Callback callback_;                        ///< `_callback`
};

}  // namespace wendle
