// Empties a trail whenever its object is enabled.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class TrailRenderer;
}

namespace wendle {

/// Removes every point of `Trail` on each enabling, so a pooled object taken out again draws no
/// line from where it was parked. The class name is kept as given (sic).
class TrailReseter : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::TrailRenderer> Trail;  ///< the trail emptied (unset on creation: the own one)

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace wendle
