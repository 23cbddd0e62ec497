// The list of placed super weapons, kept in the global state.
#include "battle/systems/SuperWeaponCreateInfo.h"

#include "engine/core/GlobalState.h"

namespace wendle {

std::vector<SuperWeaponCreateInfo>& SuperWeaponCreateList() {
    return eng::Global<std::vector<SuperWeaponCreateInfo>>();
}

}  // namespace wendle
