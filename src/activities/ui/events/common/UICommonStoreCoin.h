// The coin store page of an event dialog: one card per row of a shop group and the owned amount of its currency.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "app/ports/CommonEventPagePorts.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "player/StoreMgr.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonStoreCoinItem;

/// Lays out all rows of one shop group as `UICommonStoreCoinItem` cards; the currency is the last row's cost item.
class UICommonStoreCoin : public EventPage, public CommonCoinStorePage {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnRes;              ///< the currency icon; its image shows the currency
    eng::Ref<eng::Text> _txtCount;              ///< owned amount of the currency
    eng::Ref<UICommonStoreCoinItem> _shopItem;  ///< card template
    eng::Ref<eng::SceneObject> _goContent;      ///< parent of the cards

    ~UICommonStoreCoin() override;

    /// Links the type's layout fields in wherever the event screens are registered.
    static void RegisterClass();

    /// Stores the rows and builds the cards; a null list logs an error and keeps the cards.
    void SetConfig(std::shared_ptr<StoreMgr::ShopList> configs) override;

    [[nodiscard]] const std::vector<eng::Ref<UICommonStoreCoinItem>>& Cards() const { return _itemList; }

protected:
    void Awake() override;
    void OnShow() override;

private:
    void BuildCards();
    void ShowOwned();
    void ClearCards();
    void OnClickRes();

    std::shared_ptr<StoreMgr::ShopList> _shopConfigs;
    std::optional<JCItemData> _item;  ///< the currency: the cost item of the last row
    std::vector<eng::Ref<UICommonStoreCoinItem>> _itemList;
};

}  // namespace wendle
