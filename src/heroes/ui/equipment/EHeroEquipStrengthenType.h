// The strengthening dialog's three modes.
#pragma once

#include <cstdint>

namespace wendle {

enum class EHeroEquipStrengthenType : int32_t {
    Change = 0,  ///< change the piece worn in a part
    Level = 1,   ///< raise a worn piece's level
    Star = 2,    ///< raise a worn piece's star
};

}  // namespace wendle
