// One unit kind of a unit list: the first unit met of the kind and every unit of it.
#pragma once

#include <memory>
#include <vector>

namespace wendle {

class UnitData;

/// The units of one kind, as the unit lists of the alliance dialogs show them.
class UnitItemData {
public:
    std::shared_ptr<UnitData> unitData;                   ///< the first unit of the kind
    std::vector<std::shared_ptr<UnitData>> allUnitDatas;  ///< every unit of the kind, in order
};

}  // namespace wendle
