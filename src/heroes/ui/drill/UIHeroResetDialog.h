// The hero experience reset: the hero before and after, what the reset returns (its experience as experience
// items, and above level 200 the break levels' fragments and items), the cost, and the request.
#pragma once

#include <cstdint>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class UIHeroDrillSmallItem;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroResetDialog") for the hero `HeroMgr::ClickingReset` names; its close button and a
/// successful reset hide it (kept cached), and each showing redraws it.
class UIHeroResetDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroResetDialog";  ///< layout
    /// The experience items tried, largest first.
    static constexpr int32_t kExpItems[] = {5007, 5006, 5005, 5004, 5003};
    static constexpr int32_t kSmallestExpItem = 5003;
    static constexpr int64_t kBreakFrom = 201;  ///< the first break level

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// What resetting `hero` returns, in the order the cells show it.
    [[nodiscard]] static std::vector<JCItemData> ReturnPreview(const HeroData& hero);

    void InitConfig() {}
    void InitUI();
    void ClearList();
    void OnClickClose() { Close(); }
    void OnClickReset();
    void OnHeroExperienceResetSuccess();

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Cells() const { return _itemList; }

    eng::Ref<UIHeroDrillSmallItem> _heroItem1;
    eng::Ref<UIHeroDrillSmallItem> _heroItem2;
    eng::Ref<eng::SceneObject> _goLayout;
    eng::Ref<UIPropItem> _rewardIcon;
    eng::Ref<eng::Text> _txtCost;
    eng::Ref<eng::Image> _imgCost;

private:
    /// The reset's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroResetDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::vector<eng::Ref<UIPropItem>> _itemList;
};

}  // namespace wendle
