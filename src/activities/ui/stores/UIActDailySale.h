// The daily sale page of the activity center: the pack with its rewards, its buy button and the purchase counter.
#pragma once

#include "activities/ui/stores/DailySaleCore.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center; it reads nothing from its context.
class UIActDailySale final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActDailySale";

    UIActDailySale() : core_(this, DailySaleForm{true}) {}

    [[nodiscard]] DailySaleCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override { core_.OnShow(); }
    void OnDisable() override { core_.OnHide(); }

private:
    DailySaleCore core_;  ///< pack and counter
};

}  // namespace wendle
