// The bar over a map object that counts down its running timer (upgrade, revive, replacement).
#pragma once

#include "base/ui/MapSceneChildUI.h"

namespace wendle {

/// A map object's countdown bar; the overlay opens it on `CEvent.OpenTimeBar`.
class BuildingTimeBar : public MapSceneChildUI {};

}  // namespace wendle
