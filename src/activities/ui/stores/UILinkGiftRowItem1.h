// A cell of the one-pack list of the chained gift packs.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace wendle {

class UILinkGiftItem;

/// The cell of display style 2: one pack, its parameter the pack's shop row.
class UILinkGiftRowItem1 : public eng::Component, public IScrollViewFillItem {
public:
    eng::Ref<UILinkGiftItem> item;  ///< layout field

    void SetFillParam(const AnyRef& p, int32_t idx) override;

    /// True once the type is known to layouts.
    static bool Shipped();
};

}  // namespace wendle
