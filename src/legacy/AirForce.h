// AirForce: a flying unit of the legacy engine.
#pragma once

#include "legacy/MilitaryUnit.h"

namespace wendle::legacy {

/// A unit whose row flies; it behaves as any military unit.
class AirForce : public MilitaryUnit {};

}  // namespace wendle::legacy
