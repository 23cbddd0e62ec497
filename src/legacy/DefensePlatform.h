// DefensePlatform: the platform a turret stands on, a tower of the legacy engine.
#pragma once

#include "legacy/BuildingTower.h"

namespace wendle::legacy {

/// A defence platform: a tower with nothing of its own.
class DefensePlatform : public BuildingTower {};

}  // namespace wendle::legacy
