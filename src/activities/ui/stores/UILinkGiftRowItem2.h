// A cell of the two-pack list of the chained gift packs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace wendle {

class UILinkGiftItem;

/// The cell of display style 1: two packs, slot 0 above slot 1. The chain runs down the first cell, across to
/// the lower slot of the next, up, across, and so on; the parameter is the cell index and is not read.
class UILinkGiftRowItem2 : public eng::Component, public IScrollViewFillItem {
public:
    std::vector<eng::Ref<UILinkGiftItem>> items;  ///< layout field: the slots, top first

    void SetFillParam(const AnyRef& p, int32_t idx) override;

    /// The chain index slot `slot` of cell `cell` shows.
    [[nodiscard]] static int32_t ChainIndexOf(int32_t cell, int32_t slot);

    /// True once the type is known to layouts.
    static bool Shipped();
};

}  // namespace wendle
