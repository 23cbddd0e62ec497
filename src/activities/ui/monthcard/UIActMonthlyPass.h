// The month-card page of the activity center: the three month cards side by side.
#pragma once

#include "activities/ui/monthcard/MonthCardHost.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center; it reads nothing from its context.
class UIActMonthlyPass final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActMonthlyPass";

    [[nodiscard]] MonthCardHost& Host() { return host_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    /// Follows the shop purchases for their tip.
    void OnEnable() override;
    void OnDisable() override;

private:
    MonthCardHost host_;  ///< `_monthN`, `_monthH`, `_monthF`
};

}  // namespace wendle
