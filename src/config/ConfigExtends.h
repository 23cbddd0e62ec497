// Look-ups and adjustments of the item property records for the battle and the legacy engine.
#pragma once

#include "config/legacy/Item.gen.h"

namespace wendle {

/// Static helpers over the item property records of the game property store.
class ConfigExtends {
public:
    // ---- shoot points of large items (run by the game property loader on every record) ----

    /// For ids of 7000 and above: doubles the shoot point and the radii and sets the "static"
    /// state's shoot offsets from its offsets. Raises GamePropFormatError when such an item has
    /// no "static" state; smaller ids are left as they are.
    static void ResetShootPoint(Item& item);
};

}  // namespace wendle
