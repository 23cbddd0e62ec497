// One entry of the alliance war description's reward page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"

namespace wendle {

/// A tier title (type 1), a won or lost header (type 2) or a reward line (type 3). The design nests it in
/// `UIAllianceWarDesc`, which names it by that name too.
struct WarDescData {
    int32_t type = 1;
    bool win = false;  ///< for a header: the won-war rewards follow
    std::string lang;  ///< the title text (types 1 and 3)
    std::vector<JCItemData> reward;
};

}  // namespace wendle
