// Puts one sorting layer and order on every renderer below its object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace wendle {

/// On start and on `SetOrder` every renderer of its subtree on active objects gets
/// `sortingLayerName` and `order`; `nowOrder` records the order applied.
class UISortOrder : public eng::Component {
public:
    // ---- layout fields ----
    std::string sortingLayerName = "Default";  ///< layer applied
    int32_t order = 10;                        ///< order applied
    int32_t nowOrder = 0;                      ///< the order last applied

    /// Sets `order` and applies it.
    void SetOrder(int32_t newOrder);

protected:
    void Start() override { Apply(); }

private:
    void Apply();
};

}  // namespace wendle
