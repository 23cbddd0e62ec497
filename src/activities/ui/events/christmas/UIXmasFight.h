// The Christmas fight page: the event fight page on the fixed battle group 20022.
#pragma once

#include <cstdint>
#include <optional>

#include "activities/ui/events/common/UICommonFight.h"

namespace wendle {

/// Each activation takes the current stage of battle group 20022 and rebuilds the page, asking for the enemy's
/// army again. The army is counted by unit type and hero type; the fight button is off once every stage is passed.
/// It has no activity row and no day limit, and never hides itself.
class UIXmasFight : public UICommonFight {
public:
    /// True once the page type is known to layouts.
    static bool Shipped();

protected:
    void OnShow() override;

    [[nodiscard]] int32_t Group() const override;
    [[nodiscard]] std::optional<int32_t> UnitKey(int32_t unitType) const override { return unitType; }
    [[nodiscard]] std::optional<int32_t> HeroKey(int32_t heroType) const override { return heroType; }
    void ShowFightButton(bool passed, bool limited) override;
};

}  // namespace wendle
