// One row of an alliance building's effect table: its title and one cell per level.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/buildings/BuffData.h"

namespace wendle {

/// One row of an effect table.
class AllianceBuildingBuffData {
public:
    std::string title;                     ///< localized row title
    std::map<int32_t, BuffData> buffData;  ///< cell by level index (index 0 is level 1)
};

}  // namespace wendle
