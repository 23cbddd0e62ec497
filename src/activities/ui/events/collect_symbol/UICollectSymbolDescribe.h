// The collect-symbol dialog's text block.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Shows what its layout holds; a refresh changes nothing.
class UICollectSymbolDescribe : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _describe;  ///< the text

    ~UICollectSymbolDescribe() override;
    /// Nothing: the block shows its layout's text.
    void UpdateUI() {}
};

}  // namespace wendle
