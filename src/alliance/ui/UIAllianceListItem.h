// One alliance in the recommended list and in the search results.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonUnionBase;

/// A row of a recycling list, filled with one `CJsonUnionBase`. A click reports the alliance and the row through the
/// class-wide `ClickCallback`, which the page that shows the rows sets and clears.
class UIAllianceListItem : public eng::Component, public IScrollViewFillItem {
public:
    using Click = std::function<void(const std::shared_ptr<CJsonUnionBase>&, UIAllianceListItem*)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;  ///< the flag
    eng::Ref<eng::Text> _txtRank;   ///< the position in the list
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtNum;     ///< members
    eng::Ref<eng::Text> _txtCoin;    ///< score
    eng::Ref<eng::Button> btnClick;  ///< the row button (optional)

    /// The class-wide click action; empty while no page shows rows.
    [[nodiscard]] static Click& ClickCallback();

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Draws the alliance; nothing without one.
    void RefreshContent();
    /// The row's click.
    void OnClick();
    /// Where the pop-up menu of the row opens: at the name, or at the row without one.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;

    [[nodiscard]] const std::shared_ptr<CJsonUnionBase>& Union() const { return _union; }
    [[nodiscard]] int32_t Idx() const { return _idx; }

protected:
    void OnEnable() override;

private:
    int32_t _idx = 0;                        ///< the row's index in the list
    std::shared_ptr<CJsonUnionBase> _union;  ///< the alliance shown
};

}  // namespace wendle
