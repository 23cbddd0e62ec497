// One line of a debug buff panel: a buff's description.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Shows the text it is filled with.
class UIBuffDescItem : public eng::Component, public IScrollViewFillItem {
public:
    eng::Ref<eng::Text> _txtBuffDesc;  ///< the description (layout field)

    /// Shows `param` as text when it is one; nothing for null.
    void SetFillParam(const AnyRef& param, int32_t index) override;
};

}  // namespace wendle
