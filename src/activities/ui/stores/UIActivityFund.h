// The fund dialog: the fund's quests, its price and the claimable payout.
#pragma once

#include <vector>

#include "activities/ui/stores/FundCore.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened by the activity relay's handler of the fund with the boxed fund type as its payload; without one it
/// disposes itself when shown.
class UIActivityFund final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIActivityFund";

    UIActivityFund() : core_(this) {}

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    [[nodiscard]] FundCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's own close and return (the core binds its widgets itself).
    static const std::vector<BoundWidget<UIActivityFund>>& Bindings();
    /// The core's widgets, which only a synthesised layout needs here (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    FundCore core_;  ///< rows, price and payout
};

}  // namespace wendle
