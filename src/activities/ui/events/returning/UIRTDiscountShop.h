// The returning player's discount shop page: the goods of one shop group and the ticket and credit counters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCShopData;
class UIResItem;
class UIRTDiscountShopItem;

/// Tab 3 of the returning-player dialog. The goods are the local shop rows of the group that activity 3334 names;
/// rows are made on demand and kept, surplus rows are hidden. Nothing is drawn while the page is inactive.
class UIRTDiscountShop : public EventPage {
public:
    static constexpr int64_t kActivityId = 3334;  ///< `_activityId`, the config that owns the shop

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goContent;      ///< the rows' container
    eng::Ref<UIRTDiscountShopItem> _storeItem;  ///< the row template
    eng::Ref<UIResItem> _goGoldRes;             ///< tickets
    eng::Ref<UIResItem> _goMoneyRes;            ///< all credits

    /// Draws the two counters.
    void UpdateRes();
    /// Lists the goods of the shop's group by id, reusing the rows made before, then draws the counters; without
    /// the shop's config (closed, or in its display-only tail) only the counters.
    void UpdateView();

    [[nodiscard]] const std::vector<eng::Ref<UIRTDiscountShopItem>>& StoreList() const { return _storeList; }

protected:
    void Awake() override;
    void OnShow() override;

private:
    std::vector<eng::Ref<UIRTDiscountShopItem>> _storeList;  ///< `_storeList`, in display order
    std::vector<int32_t> goodsIds_;                          ///< the goods of the last view; refilled in place
};

}  // namespace wendle
