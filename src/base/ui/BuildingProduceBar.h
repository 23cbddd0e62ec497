// The bar over a building that shows its running production or research queue.
#pragma once

#include <cstdint>

#include "base/ui/MapSceneChildUI.h"

namespace wendle {

/// The queue a production bar shows (`BuildingProduceBar::ProduceType`).
enum class BuildingProduceBar_ProduceType : int32_t {
    Unit = 0,        ///< base units
    SlgUnit = 1,     ///< world-map soldiers
    Mine = 2,        ///< mines
    Academy = 3,     ///< base research
    SlgAcademy = 4,  ///< world-map research
};

/// A building's production bar; the overlay opens it on `CEvent.OpenProduceBar`.
class BuildingProduceBar : public MapSceneChildUI {
public:
    using ProduceType = BuildingProduceBar_ProduceType;
    ProduceType Type = ProduceType::Unit;  ///< the queue shown
};

}  // namespace wendle
