// A component the host's layouts carry; it does nothing on its own.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// A component whose start and per-frame steps do nothing.
class PlatformInvoke : public eng::Component {};

}  // namespace wendle
