// The hero training hub: the five top heroes, the training slots, the shared break step with its cost, and the tab
// of the heroes whose experience can be reset.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIHeroDrillSmallItem;
class UIHeroItemPreview;
class UIResItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroDrillDialog") without a payload; hidden (cached, with its tab and its slot
/// widgets) by its close button.
class UIHeroDrillDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroDrillDialog";  ///< layout
    static constexpr const char* kResetDialog = "UIHeroResetDialog";
    static constexpr int32_t kTabDrill = 0;
    static constexpr int32_t kTabReset = 1;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void InitConfig() {}
    /// The whole refresh: top heroes, slots, the reset tab, the break step and the resource strip.
    void InitUI();
    void UpdateTab();
    /// Destroys the top-hero cells.
    void ClearList();
    /// Opens the experience reset of that hero.
    void OpenReset(int64_t heroID);

    void OnClickDrill();
    void OnClickReset();
    void OnClickBreak();
    void OnClickCost1();
    void OnClickCost2();
    void OnClickInfo();
    void OnClickClose();

    [[nodiscard]] int32_t TabIndex() const { return _tabIndex; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroItemPreview>>& TopHeroes() const { return _itemList; }
    [[nodiscard]] const std::map<int32_t, eng::Ref<UIHeroDrillSmallItem>>& Slots() const { return _drillList; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroDrillSmallItem>>& ResetRows() const { return _resetList; }

    // ---- bound widgets ----
    eng::Ref<eng::SceneObject> _goHero;
    eng::Ref<UIHeroItemPreview> _heroItemPreview;
    eng::Ref<eng::SceneObject> _goDrill;
    eng::Ref<eng::SceneObject> _goReset;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _goResetContent;
    eng::Ref<UIHeroDrillSmallItem> _drillItem;
    eng::Ref<eng::SceneObject> _goCost1;
    eng::Ref<eng::Image> _imgCost1;
    eng::Ref<eng::Text> _txtCost1;
    eng::Ref<eng::SceneObject> _goCost2;
    eng::Ref<eng::Image> _imgCost2;
    eng::Ref<eng::Text> _txtCost2;
    eng::Ref<eng::Text> _txtBreakLv;
    eng::Ref<eng::Image> _imgBtnBreakDot;
    eng::Ref<UIResItem> _goRes1;
    eng::Ref<UIResItem> _goRes2;
    eng::Ref<UIResItem> _goRes3;
    eng::Ref<eng::Button> _btnDrill;
    eng::Ref<eng::Button> _btnReset;

private:
    /// The hub's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroDrillDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ShowTopHeroes();
    void ShowSlots();
    void ShowResetList();
    void ShowBreak();
    /// The pop-up of break cost item `index` at `anchor`.
    void ShowCostTip(size_t index, const eng::Image* anchor);

    int32_t _tabIndex = kTabDrill;
    std::vector<eng::Ref<UIHeroItemPreview>> _itemList;
    std::map<int32_t, eng::Ref<UIHeroDrillSmallItem>> _drillList;
    std::vector<eng::Ref<UIHeroDrillSmallItem>> _resetList;
};

}  // namespace wendle
