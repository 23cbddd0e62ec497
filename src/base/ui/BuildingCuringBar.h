// The bar over the recycling station while it heals world-map soldiers.
#pragma once

#include "base/ui/MapSceneChildUI.h"

namespace wendle {

/// A building's healing bar; the overlay opens it on `CEvent.OpenCuringBar`.
class BuildingCuringBar : public MapSceneChildUI {};

}  // namespace wendle
