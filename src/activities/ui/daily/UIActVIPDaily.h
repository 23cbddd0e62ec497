// The VIP daily rewards page of the activity center: today's amounts, the stock and its draw, the next level.
#pragma once

#include "base/dialogs/vip/VipDailyScreen.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

extern template class VipDailyScreen<UIAttach>;

/// Attached inside the activity center; it reads nothing from its context and follows no event: it reads the VIP
/// record anew when shown and after each successful reply. A received reward tells the other screens the VIP
/// record changed; a slider's share of the stock is rounded to nearest; the store opens behind the waiting screen.
class UIActVIPDaily final : public VipDailyScreen<UIAttach> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActVIPDaily";

    UIActVIPDaily();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void OnEnable() override;

private:
    static const BindTable<UIActVIPDaily>& Bindings();
};

}  // namespace wendle
