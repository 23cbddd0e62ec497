// The campaign's weekly war store: the goods of the campaign store group, one row each, until the Monday reset.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UICommonProp;
class UIWarStoreItem;

/// Opened by class name from a campaign function; reads no payload. It keeps no state of its own: every showing
/// reads the goods, bought counts and limits afresh. It closes itself at the next Monday 00:00 server local time.
class UIWarStore final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/War/UIWarStore";  ///< layout
    static constexpr int32_t kCampaignStore = 112;                        ///< `EStoreGroupType.CampaignStore`
    static constexpr int32_t kCurrencyId = 18000;                         ///< the item the goods are priced in

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills one row per goods (largest `Oder` first), reusing rows by position and hiding the surplus.
    void UpdateView();
    /// The countdown to the Monday reset; closes the dialog at 1 s or less.
    void OnTimer();
    /// Any store's purchase: the success tip and a refill.
    void OnShopPurchaseSuccess();

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<UICommonProp> _prop;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIWarStoreItem> _storeItem;               ///< row template
    std::vector<eng::Ref<UIWarStoreItem>> _storeList;  ///< the rows made so far, shown or hidden

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWarStore>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
