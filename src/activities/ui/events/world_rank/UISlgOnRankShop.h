// The world-map ranking's gift-shop page: the shop rows of the selected sub-tab and the time left.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "activities/ui/events/world_rank/SlgOnRankTime.h"
#include "engine/core/Life.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TabButtonGroup;
class UICommonStoreItem;
struct JCActivityData;
struct JCItemData;
struct JCShopData;

/// Tab 2 of the event dialog; its widgets are found by name under it on creation. Each row is a shared store row
/// that shows itself and buys; the page follows every shop purchase while shown.
class UISlgOnRankShop : public EventPage {
public:
    ~UISlgOnRankShop() override;

    /// Sub-tab 0, then the countdown of `activityData` (the gift config).
    void Refresh(const JCActivityData& activityData);
    /// `_OnTabClick`: selects sub-tab `index` and lists its rows: 0 the rows of group 1, 1 those of group 2, any
    /// other index every row.
    void OnTabClick(int32_t index);

    /// A row's sub-tab group: its `extraData.group` read as a whole decimal integer; none when it is missing or
    /// not a number, so the row joins no sub-tab.
    [[nodiscard]] static std::optional<int32_t> GroupOf(const JCShopData& row);

    [[nodiscard]] const std::vector<std::shared_ptr<JCShopData>>& GiftShops() const { return _giftShops; }
    [[nodiscard]] ScrollViewFiller* List() const { return _svf.get(); }
    [[nodiscard]] TabButtonGroup* Tabs() const { return _tabButtonGroup.get(); }
    [[nodiscard]] const SlgOnRankTime& Countdown() const { return remain_; }

    /// True once the page type is known to layouts.
    static bool Shipped();

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnPurchased(const std::vector<JCItemData>* rewards);

    eng::Ref<ScrollViewFiller> _svf;
    eng::Ref<UICommonStoreItem> _goItem;
    eng::Ref<TabButtonGroup> _tabButtonGroup;
    eng::Ref<eng::Text> _txtTime;
    SlgOnRankTime remain_;  ///< `_remainTime` and its task
    std::vector<std::shared_ptr<JCShopData>> _giftShops;
    int32_t curTab_ = 0;  ///< the sub-tab listed, also without a tab group
};

}  // namespace wendle
