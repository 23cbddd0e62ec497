// A marker component of the mini game's hero roots.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// `HeroRootMove`: a component without behaviour (its start and per-frame steps are empty).
class HeroRootMove final : public eng::Component {};

}  // namespace wendle
