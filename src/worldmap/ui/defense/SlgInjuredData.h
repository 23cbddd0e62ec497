// One row of the hospital's list: a soldier kind with its wounded and its entry in the running cure.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace wendle {

class SlgUnitData;

/// A soldier kind that has wounded soldiers or soldiers in the hospital's cure queue.
struct SlgInjuredData {
    std::shared_ptr<SlgUnitData> unitData;         ///< the soldier kind
    std::optional<std::vector<int32_t>> cureInfo;  ///< its cure-queue entry [type, number, third], when there is one

    /// The wounded (0 without a stock record) plus the number in the cure entry.
    [[nodiscard]] int32_t GetTotalInjuredUnits() const;
    /// The cure entry has a third value above 0.
    [[nodiscard]] bool IsCuring() const;
    /// The number of this kind in the running cure; 0 without an entry.
    [[nodiscard]] int32_t CuringNumber() const;
    /// The stock record's wounded count; 0 without one.
    [[nodiscard]] int32_t InjuredNumber() const;
};

}  // namespace wendle
