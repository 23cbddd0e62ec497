// One unit kind of a unit list: the first unit met of the kind and every unit of it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace wendle {

class UnitData;

/// The units of one kind, as the unit lists of the alliance dialogs show them.
class UnitItemData {
public:
    std::shared_ptr<UnitData> unitData;                   ///< the first unit of the kind
    std::vector<std::shared_ptr<UnitData>> allUnitDatas;  ///< every unit of the kind, in order

    /// The number of units still held.
    [[nodiscard]] int32_t count() const { return static_cast<int32_t>(allUnitDatas.size()); }
    /// Takes the first unit out and returns it; null when none is left.
    std::shared_ptr<UnitData> GetReinforceData() {
        if (allUnitDatas.empty()) {
            return nullptr;
        }
        std::shared_ptr<UnitData> first = std::move(allUnitDatas.front());
        allUnitDatas.erase(allUnitDatas.begin());
        return first;
    }
};

}  // namespace wendle
