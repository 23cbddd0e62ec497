// A cell of the super-trap list: the type's icon, a star per research level, the grey-out of an unresearched type,
// and the tap and info buttons.
#pragma once

#include <cstdint>

#include "base/dialogs/UIMountItem.h"

namespace wendle {

/// Filled by the super-trap dialog. The stars count the level with no cap and keep their laid-out picture. The info
/// button opens the super-weapon factory's research entry of the type in its production view, when there is one.
class UITrapItem : public UIMountItem {
protected:
    void DrawStars(int32_t level) override;
    void OpenInfo() override;  ///< the super item dialog
};

}  // namespace wendle
