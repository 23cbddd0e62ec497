// The limited store page of the activity center: a tab per open store activity, the balances and the rows.
#pragma once

#include "activities/ui/stores/LimitStoreCore.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center; it reads nothing from its context.
class UIActLimitStore final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActLimitStore";

    UIActLimitStore() : core_(this, LimitStoreForm{true}) {}

    [[nodiscard]] LimitStoreCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override { core_.OnShow(); }
    void OnDisable() override { core_.OnHide(); }

private:
    LimitStoreCore core_;  ///< tabs, balances and rows
};

}  // namespace wendle
