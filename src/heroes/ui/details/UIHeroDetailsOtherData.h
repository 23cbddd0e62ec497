// The snapshot of another player's hero that a ranking row hands to the other player's details dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace wendle {

class HeroData;
class HeroEquipData;
class HeroSpecialEquipData;
class MedalData;

/// A plain value record, filled once by its opener and copied by the dialog on show.
struct UIHeroDetailsOtherData {
    std::shared_ptr<HeroData> heroData;                                    ///< config row and the player's record
    std::shared_ptr<MedalData> medalData;                                  ///< with the player's medal record; or none
    std::optional<std::vector<std::shared_ptr<HeroEquipData>>> equipData;  ///< the normal pieces worn; or none
    std::shared_ptr<HeroSpecialEquipData> specialEquipData;                ///< the exclusive piece; or none
    int32_t ShowScore = 0;                                                 ///< the score shown; 0 or less: computed
};

}  // namespace wendle
