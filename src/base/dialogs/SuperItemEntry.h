// Opening the super item dialog on a super-weapon type's production view, for the cells that show such a type.
#pragma once

#include <cstdint>

namespace wendle::super_item_entry {

/// The super item dialog's tab of a type's production.
inline constexpr int32_t kProductionView = 2;

/// Opens the super item dialog on the super-weapon factory's research entry of `type`, in its production view;
/// nothing when the factory has no entries or none of that type.
void OpenProduction(int32_t type);

}  // namespace wendle::super_item_entry
