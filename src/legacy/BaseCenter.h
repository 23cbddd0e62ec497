// BaseCenter: the base centre building of the legacy engine.
#pragma once

#include "legacy/Building.h"

namespace wendle {

/// The base centre: the building whose row gives the base's housing and attack capacities.
class BaseCenter : public Building {};

}  // namespace wendle
