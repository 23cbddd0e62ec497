// The festival shop: goods bought with festival coins, the coins held and the time left of the shop's activity.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIFestivalShopItem;
struct JCActivityData;
struct JCShopData;
template <class Owner>
struct BoundWidget;

/// Opened by the sea page with no context. Each showing asks the server for the shop group's rows; the rows come with
/// the list event of that group only (another group's list, as the gift page's, changes nothing).
class UIFestivalShopDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Festival/UIFestivalShopDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    /// Subscribes, shows the coins and the time left and asks for the rows.
    void OnUIEnable() override;
    /// Destroys the rows and removes the subscriptions.
    void OnUIDisable() override;
    /// Hides without restoring the dialog below.
    void OnClickClose() { CloseAbsolute(); }

    /// The rows of `group`, `Oder` descending, then `id` ascending; another group than the shop's is ignored.
    void OnCreateShopList(int32_t group);

    [[nodiscard]] const std::vector<eng::Ref<UIFestivalShopItem>>& Rows() const { return _itemList; }
    [[nodiscard]] eng::Text* Count() const { return _txtCount; }
    [[nodiscard]] eng::Text* Timer() const { return _txtTimer; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    static const std::vector<BoundWidget<UIFestivalShopDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ShowCoins();
    void ClearRows();

    eng::Text* _txtCount = nullptr;                         ///< `_txtCount`
    eng::Text* _txtTimer = nullptr;                         ///< `_txtTimer`
    UIFestivalShopItem* _shopItem = nullptr;                ///< `_shopItem`, the template
    eng::SceneObject* _goContent = nullptr;                 ///< `_goContent`
    const JCActivityData* _actConfig = nullptr;             ///< `_actConfig`
    std::vector<std::shared_ptr<JCShopData>> _shopConfigs;  ///< `_shopConfigs`
    std::vector<eng::Ref<UIFestivalShopItem>> _itemList;    ///< `_itemList`
};

}  // namespace wendle
