// The war-bomb store: the goods of the current campaign stage's store group, one row each.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;
class UIWarBombStoreItem;

/// Opened from the war-bomb lottery's pay button; closing hides it and it stays cached. Any store's purchase
/// while it shows tips its rewards and refills the list.
class UIWarBombStore final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/War/UIWarBombStore";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Does nothing.
    void InitConfig() {}
    /// Does nothing.
    void InitUI() {}
    /// Fills the list with the current campaign's goods and refills every shown row.
    void UpdateView();
    void OnClickClose();

    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIWarBombStoreItem> _storeItem;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWarBombStore>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
