// The month-card dialog: the three month cards side by side.
#pragma once

#include "activities/ui/monthcard/MonthCardHost.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

/// Opened without a context by the daily sign-in page, the month-card face, the message dialog's offer, the daily
/// task and world-map pop-ups and the activity manager. The cards refresh themselves; the dialog hosts them.
class UIMonthlyPassDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/MonthCard/UIMonthlyPassDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Follows the shop purchases for their tip.
    void OnUIEnable() override;
    void OnUIDisable() override;

    [[nodiscard]] MonthCardHost& Host() { return host_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Binds the cards and "btnClose".
    void Awake() override;

private:
    MonthCardHost host_;  ///< `_monthN`, `_monthH`, `_monthF`
};

}  // namespace wendle
