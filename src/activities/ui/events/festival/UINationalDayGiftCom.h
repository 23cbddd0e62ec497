// The festival's gift page: discounted gift packs of the festival's shop group in two tabs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TabButtonGroup;
class UINationalDayGiftItem;
struct JCShopData;

/// Each activation asks the server for the gift rows and shows the chosen tab's group ("1" or "2") when they arrive;
/// the chosen tab and the rows made survive hiding, and rows are reused by position.
class UINationalDayGiftCom : public EventPage {
public:
    static constexpr int32_t kGroup = 20100;  ///< the gift shop group

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtEndTime;            ///< the time left
    eng::Ref<TabButtonGroup> _tabButtonGroup;   ///< the two tabs
    eng::Ref<eng::SceneObject> _giftContent;    ///< the rows' container
    eng::Ref<UINationalDayGiftItem> _giftItem;  ///< the row template

    /// Selects tab `index` (0: group "1", 1: group "2") and shows its rows.
    void OnTabClick(int32_t index);
    /// Hides the rows made, then shows the rows of the current group, reusing them by position.
    void InitRewardView();

    [[nodiscard]] int32_t CurShowIndex() const { return _curShowIndex; }
    [[nodiscard]] const std::vector<eng::Ref<UINationalDayGiftItem>>& Rows() const { return _listItem; }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    std::vector<std::shared_ptr<JCShopData>> _giftData;      ///< `_giftData`
    std::vector<eng::Ref<UINationalDayGiftItem>> _listItem;  ///< `_listItem`
    int32_t _curShowIndex = 1;                               ///< `_curShowIndex`
};

}  // namespace wendle
