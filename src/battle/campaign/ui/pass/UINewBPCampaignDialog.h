// The campaign battle pass dialog: the level, points bar and time left, one row per level with its three rewards,
// the top level's preview, the two unlocks, claim-all and the rules notice.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "activities/UIBaseBattlePassData.h"
#include "battle/campaign/ui/pass/UINewBpCampaignListItemData.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class ScrollViewFiller;
class UINewBpCamignListItem;  // (sic)
template <class Owner>
struct BoundWidget;

/// Opened by class name from configuration; reads no payload. The server keeps the pass in the player variable
/// "pass_1": the dialog reads it, sends claims and purchases, and refreshes when the variable changes.
class UINewBPCampaignDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/BattlePass/UINewBPCampaignDialog";  ///< layout
    static constexpr const char* kClaimCmd = "game.receiveBattlePassRewards";
    static constexpr const char* kBuyCmd = "game.purchaseBattlePass";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Reads "pass_1" again (kept as it was, with an error line, while the player has none) and the group's levels.
    void UpdateData();
    /// Level, rows, locks, time, points bar, preview and the claim-all button.
    void UpdateUI();
    /// The points against the next level's `param` (the top level's at the top); a missing row changes nothing.
    void RefreshSlider(int32_t group, int32_t points, int32_t level);
    /// The preview row shows the group's top level.
    void RefreshPointItem();
    void OnUnlockClick();
    void OnUnlockHighestBtnClick();
    void OnGetAllClick();
    void OnInfoBtnClick();

    [[nodiscard]] const std::vector<std::shared_ptr<UINewBpCampaignListItemData>>& DataItemInfoList() const {
        return _dataItemInfoList;
    }

    std::unique_ptr<UIBaseBattlePassData> battlePassData;
    std::map<int32_t, JCCampaignBattlePassData> groupConfig;  ///< level -> row of the current group

    eng::Ref<ScrollViewFiller> _svfScrollview;
    eng::Ref<UINewBpCamignListItem> _goItem;       ///< row template (sic)
    eng::Ref<UINewBpCamignListItem> _goPointItem;  ///< top-level preview (sic)
    eng::Ref<eng::SceneObject> _goPreferredList;
    eng::Ref<eng::SceneObject> _golock;
    eng::Ref<eng::SceneObject> _golockHighest;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtExp;
    eng::Ref<eng::Slider> _sliderExp;
    eng::Ref<eng::Button> _btnUnlockBtn;
    eng::Ref<eng::Button> _btnUnlockHighestBtn;
    eng::Ref<eng::Button> _btnGetAll;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINewBPCampaignDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void RefreshActive();  ///< `_RefreshActive`
    void Unlock(int32_t lev, eng::Button* button);
    void OnBuyByCredits(int32_t lev);  ///< `_OnBuyByCredits`
    void SendClaim(int32_t passLevel, int32_t rewardLevel);
    void OnClaimReply(const std::shared_ptr<CSTcpMsg>& reply);
    void OnBuyReply(const std::shared_ptr<CSTcpMsg>& reply);

    std::vector<std::shared_ptr<UINewBpCampaignListItemData>> _dataItemInfoList;  ///< `DataItemInfoList`
};

}  // namespace wendle
