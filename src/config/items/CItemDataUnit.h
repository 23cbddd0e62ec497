// The display object of a unit: its texts and icon come from the unit model.
#pragma once

#include <memory>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"

namespace wendle {

/// A unit (kind `TYPE_UNIT`).
class CItemDataUnit : public CItemData {
public:
    /// The base, then the unit model of the unit type from the unit manager.
    explicit CItemDataUnit(const JCItemData& item);

    /// The model's name, else the base one.
    std::string Name() override;
    /// The model's description, else the base one.
    std::string Des() override;
    /// The model's icon, else the base one.
    std::string Icon() override;
    /// The model's icon folder, else the base one.
    std::string IconRoot() override;

    std::shared_ptr<ItemModel> _unit;  ///< the unit model of this unit type, or null
};

}  // namespace wendle
