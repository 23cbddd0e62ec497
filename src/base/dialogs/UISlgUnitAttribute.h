// One attribute bar of the world-map soldier detail: a fill against the table's largest value and "value/largest".
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// A scene component with its fill image and its count text set in the layout.
class UISlgUnitAttribute : public eng::Component {
public:
    eng::Ref<eng::Image> _fill;  ///< the fill amount shows the ratio
    eng::Ref<eng::Text> _count;  ///< "cur/max"

    /// Fills the bar with curCnt / maxCnt; a largest value of 0 leaves the bar empty instead of dividing by it.
    void SetValue(int32_t curCnt, int32_t maxCnt);
};

}  // namespace wendle
