// One row of the defence fight: a defence battle's picture, name, points and rewards, and its energy-gated fight
// button, which always starts a defence battle at the cost of the group's first battle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCCampaignBattleData;
class UIAwardItem;
class UICampaignBtnFightByEnergy;

/// The template of the defence dialog's list; its references are set in the layout.
class UICampaignDefendFightItem : public eng::Component, public CEventOwner, public IScrollViewFillItem {
public:
    static constexpr int32_t kDefendPlay = 51;  ///< the campaign function (and battle mode) of the defence fight
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Bandit/";
    static constexpr const char* kBgRoot = "Assets/ArtResources/Textures/Atlas/Campaign/";

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Shows a battle row; anything else, or the row already shown, changes nothing.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Greys the fight button while the energy does not cover the cost.
    void RefreshGray();
    /// False (logged) when the defence group has no battles; else whether the energy covers `costEnergy`.
    [[nodiscard]] bool IsEnergyEnough() const;
    /// The defence battle of the row, or the message that the energy is short.
    void OnFightClick();

    [[nodiscard]] const std::shared_ptr<const JCCampaignBattleData>& ListItemData() const { return _listItemData; }
    /// The reward cells the row made so far, in order.
    [[nodiscard]] const std::vector<eng::Ref<UIAwardItem>>& AwardCells() const { return cells_; }

    int32_t costEnergy = 0;  ///< the energy cost shown and tested: the group's first battle's

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgbgIcon;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<UIAwardItem> _giftAwdItem;  ///< the reward cell template
    eng::Ref<UICampaignBtnFightByEnergy> _fightBtnItem;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshContent();
    void ShowRewards();

    std::shared_ptr<const JCCampaignBattleData> _listItemData;
    std::vector<eng::Ref<UIAwardItem>> cells_;  ///< copies of `_giftAwdItem`, kept for the next refresh
};

}  // namespace wendle
