// The hero exchange shop: the exchange rows sorted into a paid-hero tab and three quality tabs, one card per row.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIHeroExchangeItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroExchangeDialog") from the hero roster, without a payload. The cards send the
/// purchases; any successful purchase closes the dialog.
class UIHeroExchangeDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroExchangeDialog";  ///< layout
    static constexpr int32_t kShopGroup = 10;                            ///< the exchange rows
    static constexpr int32_t kCountItem = 5002;                          ///< the currency whose count is shown
    static constexpr int32_t kTabCount = 4;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its card with the dialog registry (once).
    static void RegisterClass();

    /// Shows tab `index` (0 paid heroes, 1 Green, 2 Blue, 3 Purple): its rows are made again from the template.
    void OnClickTab(int32_t index);
    void OnShopPurchaseSuccess();

    [[nodiscard]] int32_t ShowingIndex() const { return _showingIndex; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroExchangeItem>>& Items() const { return _itemList; }
    [[nodiscard]] eng::Button* Tab(int32_t index) const;

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIHeroExchangeItem> _itemTemplate;

protected:
    void Awake() override;

private:
    /// The shop's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroExchangeDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ClearItems();
    /// The row belongs on tab `index`.
    [[nodiscard]] static bool OnTab(const JCShopData& row, int32_t index);

    std::vector<std::shared_ptr<JCShopData>> _configList;
    std::array<eng::Ref<eng::Button>, kTabCount> _tabList{};
    std::vector<eng::Ref<UIHeroExchangeItem>> _itemList;
    int32_t _showingIndex = 0;
};

}  // namespace wendle
