// The campaign card: whether the campaign is open, its stage and own points, the shop and rank buttons.
#include "battle/ui/modes/BattleCenterCampaign.h"

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "engine/ui/Button.h"
#include "guide/FuncID.h"
#include "guide/FunctionDataSpecials.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

namespace {

// Fills the campaign card from the function's campaign data and routes its three clicks. Show
// stores the open state in isOpen, and OnClickJump reads that stored value instead of asking
// again, so a click follows what the last Show found. The shop and rank buttons depend on whether
// a campaign configuration exists, not on the open state, and each passes its constant to
// CampaignFuncMgr.
constexpr int32_t kCampaignShop = 1001;  ///< the campaign function of the shop
constexpr int32_t kCampaignRank = 1004;  ///< the campaign function of the ranking

}  // namespace

void BattleCenterCampaign::InitBase() {
    BattleCenterBase::InitBase();
    _btnShop = WidgetOf<eng::Button>("btnShop");
    _btnRank = WidgetOf<eng::Button>("btnRank");
    if (eng::Button* btn = _btnShop.get()) {
        btn->onClick.AddListener([this] { OnClickShop(); });
    }
    if (eng::Button* btn = _btnRank.get()) {
        btn->onClick.AddListener([this] { OnClickRank(); });
    }
}

void BattleCenterCampaign::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    // A missing function or one of another type makes the cast null; isOpen, the lock and the two
    // buttons then keep the state they had after the base Show.
    auto* campaign = dynamic_cast<FunctionData_11000*>(FuncCfg());
    if (!campaign) {
        return;
    }
    isOpen = campaign->GetCampaignOpen();
    const bool hasCfg = campaign->IsHaveCampaignCfg();
    widget_show::SetShown(_btnShop.get(), hasCfg);
    widget_show::SetShown(_btnRank.get(), hasCfg);
    SetLock(!isOpen);
    SetInfo2("");
    // Only the closed branch requests the top rank list; it returns before any campaign data is
    // looked up, and the second line stays empty.
    if (!isOpen) {
        SetInfo1(Localization::GetText("ui_campaign_not_open"));
        CampaignMgr::Instance()->ReqTopRankList();
        return;
    }
    const std::shared_ptr<CampaignData> data =
        CampaignMgr::Instance()->GetCampaignData(campaign->UnlockID(FuncUnlockType::Campaign));
    if (!data) {
        SetInfo1("");  // no campaign data to show: the line goes rather than keeping the description
        return;
    }
    SetInfo1(Localization::GetText("campaign_text_270", data->StageName()));
    SetInfo2(Localization::GetText("campaign_text_271", data->SelfPoint()));
}

void BattleCenterCampaign::OnClickJump() {
    if (!isOpen) {
        UIPopupTips::Show(Localization::GetText("ui_campaign_not_open"));
        return;
    }
    // The jump comes before Dispose, and no member is used after Dispose, so the order holds even
    // if the card goes away with the center.
    BattleCenterBase::OnClickJump();
    if (UIBattleCenter* center = UIBattleCenter::Instance()) {
        center->Dispose();
    }
}

void BattleCenterCampaign::OnClickShop() { CampaignFuncMgr::Instance()->Jump(kCampaignShop); }

void BattleCenterCampaign::OnClickRank() { CampaignFuncMgr::Instance()->Jump(kCampaignRank); }

}  // namespace wendle
