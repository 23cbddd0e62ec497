// The display object of an owned item: its description comes from the owned-item model.
#pragma once

#include <memory>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"

namespace wendle {

/// An owned item (kind `TYPE_ITEM`).
class CItemDataProp : public CItemData {
public:
    /// The base, then the owned-item model of the item id from the prop manager.
    explicit CItemDataProp(const JCItemData& item);

    /// The model's description, else the base one.
    std::string Des() override;

    std::shared_ptr<ItemModel> _prop;  ///< the owned-item model of this item id, or null
};

}  // namespace wendle
