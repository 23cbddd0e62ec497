// One cell of the hero picker's list: a hero offered for the edited slot, its highlight and its dispatched marker.
#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}  // namespace eng

namespace wendle {

class UIHeroItem;
struct BagSelectHeroData;

/// Cells are reused by the list in order; a tap on the hero cell calls the list's callback with the cell.
class UIGoHeroItem : public eng::Component {
public:
    using ClickAction = std::function<void(UIGoHeroItem*)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgSelect;  ///< the highlight
    eng::Ref<UIHeroItem> _heroItem;   ///< the hero cell

    /// Shows `data` when it holds a `std::shared_ptr<BagSelectHeroData>`; anything else is ignored.
    void SetData(const std::any& data);
    void SetClickAction(ClickAction action);
    /// Shows or hides the highlight.
    void SetSelect(bool select);
    /// The tap of the cell: the callback, when one is set.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<BagSelectHeroData>& Data() const { return _data; }

private:
    void RefreshContent();  ///< `_RefreshContent`

    std::shared_ptr<BagSelectHeroData> _data;  ///< `_data`
    ClickAction _action;                       ///< `_action`
};

}  // namespace wendle
