// The cycle sale page of the activity center: the packs in order, one a day, and the ticket balance.
#pragma once

#include "activities/ui/stores/CycleSaleCore.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center; it reads nothing from its context and rebuilds after any purchase.
class UIActCycleSale final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActCycleSale";

    UIActCycleSale() : core_(this, CycleSaleForm{true}, nullptr) {}

    [[nodiscard]] CycleSaleCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override { core_.OnShow(); }
    void OnDisable() override { core_.OnHide(); }

private:
    CycleSaleCore core_;  ///< packs and balances
};

}  // namespace wendle
