// The dialog that puts a hero into a free training slot: the trainable heroes, highest level first, one of them
// selected, and the training request for the slot that was clicked.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class UIHeroDrillSmallItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name from a free slot, after the slot has set `HeroMgr::ClickingSlot`; hidden (cached) by
/// its close button and by a successful training.
class UIHeroDrillChoice final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroDrillChoice";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Builds the list of trainable heroes.
    void InitUI();
    /// The selection marks and the training button's state.
    void UpdateUI();
    void OnClickItem(int64_t heroID);
    void OnClickDrill();
    void OnClickClose();

    [[nodiscard]] int64_t SelectedHero() const { return _heroID; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroDrillSmallItem>>& Items() const { return _itemList; }

    // ---- bound widgets ----
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIHeroDrillSmallItem> _drillItem;
    eng::Ref<eng::Button> _btnDrill;

private:
    /// The choice's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroDrillChoice>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ClearList();

    std::vector<eng::Ref<UIHeroDrillSmallItem>> _itemList;
    ServerListBound heroes_{"UIHeroDrillChoice", "heroes", ServerListBound::kScrolledRows};  ///< the rows made
    int64_t _heroID = 0;
};

}  // namespace wendle
