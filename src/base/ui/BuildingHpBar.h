// The bar over a building that shows how far its repair has come.
#pragma once

#include "base/ui/MapSceneChildUI.h"

namespace wendle {

/// A building's repair bar; the overlay opens it on `CEvent.OpenHPBar`.
class BuildingHpBar : public MapSceneChildUI {};

}  // namespace wendle
