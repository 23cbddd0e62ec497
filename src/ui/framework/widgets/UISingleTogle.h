// Puts the visible toggles below it into one exclusive group and switches the first one on.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace wendle {

/// The exclusive toggle group widget (sic), spelt as the design spells it.
class UISingleTogle : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::ToggleGroup> _group;  ///< the group; absent: the own object's, or one added to it

    /// The bound group, else the group on the own object, else one added to it (and remembered).
    [[nodiscard]] eng::ToggleGroup* _toggleGroup();
    /// Groups the toggles of the active objects below, in hierarchy order, switches the first
    /// on and returns them.
    std::vector<eng::Toggle*> SetGroupToggle();

protected:
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
};

}  // namespace wendle
