// The item look-ups as the client installs them from the heroes' library up: the shared pop-ups'
// answers plus the home base's unit models and rows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/shared/SharedItemLookups.h"

namespace wendle {

/// The look-ups with the unit manager's answers; later features add their overrides here, so one
/// subclass stays installed.
class HeroItemLookups : public SharedItemLookups {
public:
    /// Installs a new one.
    static void Install();

    /// A new template of the unit kind, as an item model; null without row.
    std::shared_ptr<ItemModel> GetOnceUnitData(int32_t typeId) override;
    /// The unit row id of a unit kind; none without row.
    std::optional<int32_t> GetUnitConfigId(int32_t typeId) override;
};

}  // namespace wendle
