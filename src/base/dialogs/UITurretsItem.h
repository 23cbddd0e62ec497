// A cell of the turret list: the type's icon, its research stars by tier, the grey-out of an unresearched type, and
// the tap and info buttons.
#pragma once

#include <array>
#include <cstdint>

#include "base/dialogs/UIMountItem.h"
#include "engine/ui/Sprite.h"

namespace wendle {

/// Filled by the turret dialog. Up to level 10 the stars count the level; above it ten stars show the level's tier:
/// the stars below the level's part of the tier take the tier's picture, the rest the one below it.
class UITurretsItem : public UIMountItem {
public:
    static constexpr int32_t kStarCount = 10;  ///< stars shown from level 11 on

    // ---- layout fields ----
    std::array<eng::SpritePtr, 4> sprStars;  ///< star pictures by tier (1 to 3 used)

protected:
    void DrawStars(int32_t level) override;
    void OpenInfo() override;  ///< the unit information dialog
};

}  // namespace wendle
