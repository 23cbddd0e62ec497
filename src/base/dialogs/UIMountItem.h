// What the turret and super-trap list cells share: the type's icon, its row of research stars, the grey-out of an
// unresearched type, and the tap and info buttons.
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
struct UiField;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UnitData;

/// A cell bound to a unit type and a tap callback. Each redraw reads the type's research level; a new level redraws
/// the grey-out and the stars, which each kind of cell draws its own way, as it opens its own info.
class UIMountItem : public eng::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<UnitData>&)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;       ///< the type's icon
    eng::Ref<eng::Image> imgStar;       ///< the first star, template of the others
    eng::Ref<eng::Button> btnItem;      ///< the cell: taps choose the type (optional: the cell's own button when unset)
    eng::Ref<eng::Button> btnInfo;      ///< opens the type's information
    eng::Ref<GrayGraphics> grayEffect;  ///< the grey-out (optional: the cell's own when unset)

    /// Keeps `callback`; the same data as before redraws only the level and stars, other data redraws all.
    void SetShowData(std::shared_ptr<UnitData> data, Callback callback);
    [[nodiscard]] const std::shared_ptr<UnitData>& Data() const { return data_; }
    /// The level last drawn (-1 for none).
    [[nodiscard]] int32_t UnitLv() const { return unitLv_; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Stars() const { return stars_; }
    /// Whether the cell is greyed out.
    [[nodiscard]] bool Gray() const;

    /// The layout fields of a cell: the icon and first star, then `extra`, then the optional item button and
    /// grey-out, and last the info button, so a press at the cell's centre lands on the cell and not on it.
    [[nodiscard]] static std::vector<eng::UiField> LayoutFields(std::vector<eng::UiField> extra);

protected:
    void Awake() override;
    /// Draws the stars of a newly read research `level`.
    virtual void DrawStars(int32_t level) = 0;
    /// "btnInfo", with a unit bound.
    virtual void OpenInfo() = 0;
    /// A star per level (one at the least), those up to `level` shown.
    void ShowLevelStars(int32_t level);

    std::vector<eng::Ref<eng::Image>> stars_;  ///< `_stars`

private:
    void RefreshContent();  ///< the full redraw: icon, then the state
    void RefreshState();    ///< the level, grey-out and stars, when the research level changed
    void OnClickItem();
    void OnClickInfo();
    [[nodiscard]] GrayGraphics* GrayEffect();  ///< the layout's grey-out, else the cell's own

    std::shared_ptr<UnitData> data_;  ///< `_data`
    int32_t unitLv_ = -1;             ///< `_unitLv`
    Callback callback_;               ///< `_callback`
};

}  // namespace wendle
