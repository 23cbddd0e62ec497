// The treasure-hunt shovel store: the common store rows of the event's shop group.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;
class UICommonStoreItem;

/// Opened without a context by the treasure-hunt dialog. Its rows buy by themselves; after any purchase and when
/// hidden it tells the treasure-hunt dialog to redraw its shovel counter.
class UIShovelStoreDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Shovel/UIShovelStoreDialog";
    static constexpr int32_t kShopGroup = 20036;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void InitConfig() {}
    void InitUI() { UpdateView(); }
    /// The group's shop rows into the list.
    void UpdateView();
    void OnShopPurchaseSuccess();
    void OnClickClose() { Close(); }

    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView.get(); }
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIShovelStoreDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UICommonStoreItem> _storeItem;  ///< the row template
};

}  // namespace wendle
