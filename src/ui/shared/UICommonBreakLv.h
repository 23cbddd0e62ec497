// The break-through level badge of heroes: shown from level 200 at eleven stars and more.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace wendle {

/// Shows `lv − 200` in its child text "txtBreakLv", or hides itself below level 200 or 11 stars.
class UICommonBreakLv : public eng::Component {
public:
    void SetLevel(int64_t lv, int star);
};

}  // namespace wendle
