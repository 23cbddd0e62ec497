// An item cell of the pool information: the item without its count; a tap shows its description.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

class PropData;
class UIPropItem;

/// Registered as "UIHeroLotPropItem".
class UIHeroLotPropItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIPropItem> propItem;  ///< the item view

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows `prop`; nothing for the item held already.
    void SetShowData(const std::shared_ptr<PropData>& prop);

    [[nodiscard]] const std::shared_ptr<PropData>& Prop() const { return propData_; }

private:
    std::shared_ptr<PropData> propData_;  ///< the item shown
};

}  // namespace wendle
