// Unit and hero groups through the item look-ups and the unit table.
#include "player/PlayerRows.h"

#include <memory>

#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/tables/JCUnit.gen.h"

namespace wendle {

// Resolves a unit or hero type to its group, which the stage-limited battle count compares with
// the allowed groups. Units take two steps, type to config id and id to table row, while heroes
// take one; a failed step gives no group.
std::optional<int32_t> PlayerRows::UnitGroup(int32_t type) {
    const std::optional<int32_t> id = ItemLookups::Current().GetUnitConfigId(type);
    if (!id) {
        return std::nullopt;
    }
    const std::shared_ptr<JCUnit> table = JCManager::Instance()->GetConfig<JCUnit>();
    // A table that is not available counts as a missing row.
    const JCUnitData* row = table ? table->unit.Find(*id) : nullptr;
    return row ? std::optional<int32_t>(row->group) : std::nullopt;
}

std::optional<int32_t> PlayerRows::HeroGroup(int32_t heroType) {
    const std::optional<HeroConfigView> row = ItemLookups::Current().GetHeroConfig(heroType);
    return row ? std::optional<int32_t>(row->group) : std::nullopt;
}

}  // namespace wendle
