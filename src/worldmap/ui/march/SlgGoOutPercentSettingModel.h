// The troop ratio remembered between march set-up dialogs for the program run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace wendle {

enum class ESlgUnitType : int32_t;

/// Percent values 0 .. 100 by unit type; one map object is shared, not copied, between the remembered ratio and a
/// dialog's table.
using UnitPercentMap = std::map<ESlgUnitType, int32_t>;

/// The remembered ratio: kept in the global state registry (created on first use, empty and off), nothing stored.
class SlgGoOutPercentSettingModel {
public:
    SlgGoOutPercentSettingModel() { Initialize(); }

    /// The remembered ratio, made on first use.
    [[nodiscard]] static SlgGoOutPercentSettingModel& Instance();

    /// Whether a ratio is remembered and new dialogs fill by it.
    bool UsePercent = false;

    /// The remembered map itself.
    [[nodiscard]] const std::shared_ptr<UnitPercentMap>& UnitPercent() const { return _unitPercent; }
    /// Remembers that map object itself and turns the ratio on.
    void SaveUnitPercentSetting(std::shared_ptr<UnitPercentMap> percentSetting);
    /// Forgets the ratio: off, with an empty map of its own.
    void Initialize();

private:
    std::shared_ptr<UnitPercentMap> _unitPercent;  ///< `_unitPercent`
};

}  // namespace wendle
