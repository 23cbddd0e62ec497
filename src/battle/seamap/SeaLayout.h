// Reading the sea map's island layout asset from its bytes.
#pragma once

#include <string_view>

#include "battle/AutoCreateSaveData.gen.h"
#include "engine/core/ResultFwd.h"

namespace wendle {

/// The bounds a layout asset is held to.
struct SeaLayoutSettings {
    /// Most sea tiles across or down: the map builds SeaSize.x times SeaSize.y tiles at once.
    float maxSeaSize = 256;
};

/// The layout asset `AutoCreateSaveData` read from its JSON text. Refused, with the reason: a text that is
/// not a layout or has a member of the wrong form, a `SeaSize` that is negative, not a number or above
/// `settings.maxSeaSize`, a `gridType` outside 0 to 12, a `ParentIndex` past the top-level islands its
/// layer holds at that entry, and in `active_unit` a `childrenIndex` past the end of the list.
[[nodiscard]] eng::Result<AutoCreateSaveData> ReadSeaLayout(std::string_view bytes,
                                                            const SeaLayoutSettings& settings = {});

}  // namespace wendle
