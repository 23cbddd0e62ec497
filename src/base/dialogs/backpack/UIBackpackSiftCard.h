// The hero-card filter panel of the backpack: slot group, card kind and quality.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/dialogs/backpack/UIBackpackSiftBase.h"

namespace eng {
class Dropdown;
}

namespace wendle {

/// Registered as "UIBackpackSiftCard". Its choices are class-wide: they stay from one opening
/// (and one backpack) to the next for the whole run.
class UIBackpackSiftCard final : public UIBackpackSiftBase {
public:
    /// The slot-group option keys, for groups 1 to 3.
    static constexpr std::array<const char*, 3> posName = {"heroweapon_2", "heroweapon_3", "herocard_text_3"};

    // ---- layout fields ----
    eng::Ref<eng::Dropdown> _posDropdown;      ///< the slot group
    eng::Ref<eng::Dropdown> _cardDropdown;     ///< the card kind
    eng::Ref<eng::Dropdown> _qualityDropdown;  ///< the quality

    /// 0 for all, else the slot group 1 to 3 (sic).
    [[nodiscard]] static int32_t& posChioceIdx();
    /// A position in the card kinds of the chosen group (sic).
    [[nodiscard]] static int32_t& cardChioceIdx();
    /// 0 for all, else the card quality 1 to 4 (sic).
    [[nodiscard]] static int32_t& qualityChioceIdx();

    void OnClickSift(const BackpackEntries* siftData) override;
    void OnPosChange(int32_t v);
    void OnCardChange(int32_t v);
    void OnQualityChange(int32_t v);

    /// The card kinds of the chosen group, ascending.
    [[nodiscard]] const std::vector<int32_t>& AllCfgMap() const { return _allCfgMap; }

protected:
    void OnAwake() override;
    void OnShow() override;

private:
    void InitPosOptions();
    void InitCardOptions();
    void InitQualityOptions();

    std::vector<int32_t> _allCfgMap;  ///< card config ids of the chosen group, ascending
    BackpackEntries _siftCardData;    ///< entries of the chosen group
};

}  // namespace wendle
