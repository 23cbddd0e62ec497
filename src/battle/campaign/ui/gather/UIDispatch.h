// The unit dispatch of the gathering battle: the player's units in a hold list, the chosen ones in a dispatch list,
// moved one at a time, by row or all at once, and donated on confirmation.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/campaign/ui/gather/DispatchListsDialog.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened only by the gathering battle; a fresh instance per opening (closing destroys it).
class UIDispatch final : public DispatchListsDialog {
public:
    static constexpr const char* kResKey = "UI/Campaign/GatherBattle/UIDispatch";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void RefreshUI();
    /// Every held unit into the dispatch list.
    void OnOneSelectClick() override;
    void OnConfirmClick();
    void UpdateDisplayNumber() override;
    /// The ceiling of the rows' single-precision contribution sum.
    [[nodiscard]] int32_t CalculateContributionCredit() const;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIDispatch>>& Bindings();
    mutable bool shortValueLogged_ = false;  ///< a unit type without a contribution row was reported
};

}  // namespace wendle
