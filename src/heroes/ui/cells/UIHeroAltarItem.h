// A scroll-list item that stacks two compact hero cells.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/cells/UIHeroAltarItemData.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace wendle {

class UIHeroBagItem;

/// Registered as "UIHeroAltarItem".
class UIHeroAltarItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<UIHeroBagItem> _goTop;     ///< the top cell
    eng::Ref<UIHeroBagItem> _goBottom;  ///< the bottom cell

    /// Registers the layout type (once).
    static void RegisterClass();

    /// The list's fill: `param` is the item's record (an empty one is ignored); both cells are shown.
    void SetFillParam(const AnyRef& param, int32_t index) override;

    [[nodiscard]] const std::shared_ptr<UIHeroAltarItemData>& PropID() const { return _propID; }
    [[nodiscard]] int32_t Index() const { return _index; }

private:
    std::shared_ptr<UIHeroAltarItemData> _propID;  ///< the record shown
    int32_t _index = 0;                            ///< the list index
};

}  // namespace wendle
