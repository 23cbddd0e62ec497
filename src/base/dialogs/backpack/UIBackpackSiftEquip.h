// The equipment filter panel of the backpack: suit and part.
#pragma once

#include <cstdint>
#include <vector>

#include "base/dialogs/backpack/UIBackpackSiftBase.h"

namespace eng {
class Dropdown;
}

namespace wendle {

/// Registered as "UIBackpackSiftEquip". Its choices are class-wide, like the card panel's.
class UIBackpackSiftEquip final : public UIBackpackSiftBase {
public:
    // ---- layout fields ----
    eng::Ref<eng::Dropdown> _suitDropdown;  ///< the suit
    eng::Ref<eng::Dropdown> _posDropdown;   ///< the part

    /// 0 for all, else position + 1 in the suit list (sic).
    [[nodiscard]] static int32_t& suitChioceIdx();
    /// 0 for all, else the equipment part 1 to 4 (sic).
    [[nodiscard]] static int32_t& posChioceIdx();

    void OnClickSift(const BackpackEntries* siftData) override;
    void OnSuitChange(int32_t v);
    void OnPosChange(int32_t v);

    [[nodiscard]] const std::vector<int32_t>& AllSuitMap() const { return _allSuitMap; }

protected:
    void OnAwake() override;
    void OnShow() override;

private:
    void InitSuitOptions();
    void InitPosOptions();

    std::vector<int32_t> _allSuitMap;  ///< every suit id, ascending
};

}  // namespace wendle
