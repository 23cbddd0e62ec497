// The base store's resource bar: the player's metal, oil, uranium, credits and lithium.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// A component on the bar; its texts are set in the layout.
class UIStoreResBar : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtMetal;
    eng::Ref<eng::Text> _txtOil;
    eng::Ref<eng::Text> _txtUranium;
    eng::Ref<eng::Text> _txtCredit;
    eng::Ref<eng::Text> _txtLi;

    /// The five amounts in short form.
    void UpdateResBar();
};

}  // namespace wendle
