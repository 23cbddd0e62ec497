// The tip icon shown over a building (low power, full store, ...), attached to the building's record.
#pragma once

#include "base/ui/MapSceneChildUI.h"
#include "config/legacy/BaseUiEnums.gen.h"

namespace wendle {

/// A building's tip widget and the kind of tip it shows.
class BuildingTip : public MapSceneChildUI {
public:
    UITipType TipType = UITipType::none;  ///< the tip shown
};

}  // namespace wendle
