// The look-up of the world-map cells that cannot be used.
#include <string>

#include "config/tables/JCMine.gen.h"

namespace wendle {

bool JCMapAvailable::IsAvailable(int32_t x, int32_t y) const {
    // The table names a cell by its column, then its row: "3,4" is never cell (4, 3).
    return !map_available.Contains(std::to_string(x) + "," + std::to_string(y));
}

}  // namespace wendle
