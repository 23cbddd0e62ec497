// The fund page of the activity center: the fund's quests, its price and the claimable payout.
#pragma once

#include "activities/ui/stores/FundCore.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center; always the fund of type 2004.
class UIActFund final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActFund";

    UIActFund() : core_(this) {}

    [[nodiscard]] FundCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { core_.OnHide(); }

private:
    FundCore core_;  ///< rows, price and payout
};

}  // namespace wendle
