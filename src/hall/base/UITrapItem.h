// A cell of the super-trap list: the type's icon, a star per research level, the grey-out of an unresearched type,
// and the tap and info buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UnitData;

/// Filled by the super-trap dialog. The stars count the level with no cap and keep their laid-out picture. The info
/// button opens the super-weapon factory's research entry of the type in its production view, when there is one.
class UITrapItem : public eng::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<UnitData>&)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;       ///< the type's icon
    eng::Ref<eng::Image> imgStar;       ///< the first star, template of the others
    eng::Ref<eng::Button> btnItem;      ///< the cell: taps choose the type (optional: the cell's own button when unset)
    eng::Ref<eng::Button> btnInfo;      ///< opens the super item dialog
    eng::Ref<GrayGraphics> grayEffect;  ///< the grey-out (optional: the cell's own when unset)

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
