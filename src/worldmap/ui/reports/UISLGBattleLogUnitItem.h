// The troops by type of one side or one participant: a map from troop type to [troop count, average level].
#pragma once

#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitTypeItem.h"

namespace wendle {

/// The troops by type of one side or one participant: a map from troop type to [troop count, average level].
class UISLGBattleLogUnitItem : public eng::Component {
public:
    /// Fills the type cells from the first with the types (ascending) whose count and average level are both
    /// above 0, and hides the cells past them; a cell that shows a type again is not hidden in between.
    void Show(const std::map<ESlgUnitType, std::vector<float>>& showData);

    std::vector<eng::Ref<UISLGBattleLogUnitTypeItem>> _allUnitTypeItems;  ///< the type cells, from the layout
};

}  // namespace wendle
