// The charge page: credit packs, ticket packs and ticket exchanges on three tabs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

class TabButtonGroup;
class UIChargeItem;

/// Opened with the tab in its context (0 credit packs, 1 ticket packs, 2 ticket exchanges).
/// While shown it follows the offers and the exchanges; hiding it ends the payment flag.
class UICharge final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Charge/UICharge";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// A tab press: another tab is selected and filled.
    void _OnClickTab(int32_t index);
    /// Fills the current tab's page.
    void _RefreshPage();

    /// The tab shown.
    [[nodiscard]] int32_t CurTab() const { return curTab_; }
    /// The entry widgets, the template first.
    [[nodiscard]] const std::vector<eng::Ref<UIChargeItem>>& Items() const { return _chargeItems; }

    UIChargeItem* _chargeItem = nullptr;  ///< the template, also the first entry
    TabButtonGroup* _tabs = nullptr;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICharge>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::vector<eng::Ref<UIChargeItem>> _chargeItems;  ///< the entries, the template first
    int32_t curTab_ = 0;                               ///< the tab shown
};

}  // namespace wendle
