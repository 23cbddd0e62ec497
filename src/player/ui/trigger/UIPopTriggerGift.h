// The pop-up that shows one trigger gift once, when its offer first becomes active.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

class UILink;
class UITriggerGiftCom;

/// Opened by the hall's trigger-gift queue with the offer's shop id; closing disposes it.
class UIPopTriggerGift final : public SingleInstanceUI<UIPopTriggerGift> {
public:
    static constexpr const char* kResKey = "UI/TriggerGift/UIPopTriggerGift";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Disposes the pop-up once its offer is no longer active.
    void UpdateTriggerGift();
    /// Any purchase success: the tip, then dispose.
    void OnShopPurchaseSuccess();

    [[nodiscard]] int32_t GiftID() const { return _giftID; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<UITriggerGiftCom> _triggerCom;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopTriggerGift>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    int32_t _giftID = 0;  ///< the offer's shop id
};

}  // namespace wendle
