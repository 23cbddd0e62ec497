// One level row of the campaign pass (also its top-level preview): the level text and one reward cell with its
// claim button on each of the three tracks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/campaign/ui/pass/UINewBpCampaignListItemData.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class UINewBpCamignAwardItem;  // (sic)

/// The campaign pass's level row (sic). Its references are set in the layout; the claim buttons listen while the
/// row is shown.
class UINewBpCamignListItem : public eng::Component, public IScrollViewFillItem {
public:
    /// Keeps the row's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// `param` is the row's `UINewBpCampaignListItemData`; null or another type is ignored, the data shown already
    /// changes nothing.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Shows `data` (kept): the level text, and the three cells when the level has all three tracks' rewards.
    void RefreshContent(const std::shared_ptr<UINewBpCampaignListItemData>& data);  ///< `_RefreshContent`
    /// Claims track `index`'s reward when it is claimable: keeps its item for the reward pop-up and tells the dialog.
    void OnBtnGetAward(int32_t index);

    [[nodiscard]] const std::shared_ptr<UINewBpCampaignListItemData>& Data() const { return _listItemData; }

    // ---- layout fields ----
    /// `_AwardItemList`: the cells of the normal, advance 1 and advance 2 tracks (sic).
    std::vector<eng::Ref<UINewBpCamignAwardItem>> awardItemList_;
    std::vector<eng::Ref<eng::Button>> _btnGetAwardList;  ///< same order
    eng::Ref<eng::Text> _txtLevel;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _level = 0;
    std::shared_ptr<UINewBpCampaignListItemData> _listItemData;
};

}  // namespace wendle
