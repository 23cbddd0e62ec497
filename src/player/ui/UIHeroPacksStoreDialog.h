// The hero packs store: the chosen hero's three packs, their bundle, the task claim and the midnight refresh.
#pragma once

#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/HeroPacksStore.h"

namespace wendle {

extern template class HeroPacksStore<CGameUI>;

/// Opened by class name ("UIHeroPacksStoreDialog") with no context, from the hero page of the exchange store. Its
/// close button goes back; without a bundle price the bundle stays shown but inert; the purchase's success tip goes
/// through the dialogs port.
class UIHeroPacksStoreDialog : public HeroPacksStore<CGameUI> {
public:
    static constexpr const char* kResKey = "UI/Store/UIHeroPacksStoreDialog";  ///< layout

    UIHeroPacksStoreDialog();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    static const BindTable<UIHeroPacksStoreDialog>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const LayoutHintTable& LayoutHints();
};

}  // namespace wendle
