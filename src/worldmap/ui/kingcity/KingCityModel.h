// The marker component the king-city dialog's layout carries.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// Holds nothing and does nothing: the king-city dialog looks it up on its own object and keeps it.
class KingCityModel : public eng::Component {
public:
    /// Makes the type known to layouts (once).
    static void RegisterClass();
};

}  // namespace wendle
