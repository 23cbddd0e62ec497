// One reward icon of a month card.
#pragma once

#include <optional>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

class UIPropItem;

/// A reward icon on a month card; its item widget is set in the layout.
class UIMonthCardAwardItem : public eng::Component {
public:
    eng::Ref<UIPropItem> prop;  ///< the item widget, set in the layout

    /// Shows `data` with its description pop-up on; the item already shown changes nothing.
    void SetData(const JCItemData& data);
    [[nodiscard]] const std::optional<JCItemData>& Data() const { return _data; }

private:
    std::optional<JCItemData> _data;  ///< the item shown
};

}  // namespace wendle
