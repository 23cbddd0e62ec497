// One reward row of a trigger-gift card: the item's icon, name and count.
#pragma once

#include "engine/core/Life.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct JCItemData;
class UIPropItem;

/// A row copied from the card's hidden template, binding its widgets from its own table.
class UITriggerGiftRewardRow final : public BoundComponent<UITriggerGiftRewardRow> {
public:
    /// Shows `item`: its icon with its description and no count, its name, and its count as "x3".
    void Show(JCItemData& item);

private:
    friend BoundComponent<UITriggerGiftRewardRow>;
    /// The row's widgets and what it binds to them.
    static const BindTable<UITriggerGiftRewardRow>& Bindings();

    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtCount;
};

}  // namespace wendle
