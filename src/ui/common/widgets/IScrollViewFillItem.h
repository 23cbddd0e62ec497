// The interface of a recycling list's item view: told which parameter and index it shows.
#pragma once

#include <cstdint>

#include "foundation/design/AnyRef.h"

namespace wendle {

/// Implemented by the item component on the root of a list's template. The list calls it for
/// every visible index on every refresh, so an implementation keeps its last parameter and
/// skips its redraw when it gets the same object again (`AnyRef` compares by identity).
class IScrollViewFillItem {
public:
    virtual ~IScrollViewFillItem() = default;
    /// Shows `param`, element `index` of the list; (nothing, -1) when the view is freed.
    virtual void SetFillParam(const AnyRef& param, int32_t index) = 0;
};

}  // namespace wendle
