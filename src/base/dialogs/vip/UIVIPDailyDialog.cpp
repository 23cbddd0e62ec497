// The VIP daily resources dialog: its refresh, the slider rule, the receive and draw requests and their replies.
#include "base/dialogs/vip/UIVIPDailyDialog.h"

#include <cmath>
#include <string>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIVIPDailyDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kStoreVipTab = 5;  ///< the store's tab of the VIP goods

PlayerInfo* Player() {
    PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return p.PlayerData ? &p : nullptr;
}

}  // namespace

void UIVIPDailyDialog::RegisterClass() {
    DialogRegistry::Register<UIVIPDailyDialog, CGameUI>(
        kResKey, true,
        eng::WidgetTable({"txtTitle", "txtCoinDailyCount", "txtOilDailyCount", "txtCoinTotalCount", "txtOilTotalCount",
                          "txtRewardState", "txtLevelNumber", "txtTimer", "btnReward", "txtCoinGetCount",
                          "txtOilGetCount", "sliderCoin", "sliderOil", "txtBottomLabel1", "btnClaim", "btnClose",
                          "btnReturn", "btnRenewal"}));
}

void UIVIPDailyDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    if (auto* title = link->Get<eng::Text>("txtTitle")) {
        title->SetText(Localization::GetText("vip_gifttitle"));
        SetShown(title, true);
    }
    txtCoinDailyCount_ = link->Get<eng::Text>("txtCoinDailyCount");
    txtOilDailyCount_ = link->Get<eng::Text>("txtOilDailyCount");
    txtCoinTotalCount_ = link->Get<eng::Text>("txtCoinTotalCount");
    txtOilTotalCount_ = link->Get<eng::Text>("txtOilTotalCount");
    txtRewardState_ = link->Get<eng::Text>("txtRewardState");
    txtLevelNumber_ = link->Get<eng::Text>("txtLevelNumber");
    txtTimer_ = link->Get<eng::Text>("txtTimer");
    btnReward_ = link->Get<eng::Button>("btnReward");
    txtCoinGetCount_ = link->Get<eng::Text>("txtCoinGetCount");
    txtOilGetCount_ = link->Get<eng::Text>("txtOilGetCount");
    sliderCoin_ = link->Get<eng::Slider>("sliderCoin");
    sliderOil_ = link->Get<eng::Slider>("sliderOil");
    txtBottomLabel1_ = link->Get<eng::Text>("txtBottomLabel1");
    link->AddClickEvent("btnReward", [this] { OnClickReward(); });
    link->AddClickEvent("btnClaim", [this] { OnClickClaim(); });
    link->AddClickEvent("btnClose", [this] { CloseAbsolute(); });
    link->AddClickEvent("btnReturn", [this] { Back(); });
    link->AddClickEvent("btnRenewal", [this] { OnClickRenewal(); });
    if (eng::Slider* s = sliderCoin_.get()) {
        s->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &UIVIPDailyDialog::OnCoinChange));
    }
    if (eng::Slider* s = sliderOil_.get()) {
        s->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &UIVIPDailyDialog::OnOilChange));
    }
}

void UIVIPDailyDialog::OnUIEnable() {
    ReadConfig();
    Refresh();
}

void UIVIPDailyDialog::ReadConfig() {
    if (PlayerInfo* p = Player()) {
        _vipCfg = VipMgr::Instance()->GetVipConfig(p->CurVipLv());
    }
}

void UIVIPDailyDialog::Refresh() {
    // Without a row for the level nothing is claimable to show: the amounts read 0.
    const bool claimable = VipMgr::Instance()->CheckVIPReward();
    const int64_t r1 = claimable && _vipCfg ? _vipCfg->r1 : 0;
    const int64_t r2 = claimable && _vipCfg ? _vipCfg->r2 : 0;
    if (eng::Button* b = btnReward_.get()) {
        b->SetInteractable(claimable);
    }
    SetShown(txtRewardState_.get(), !claimable);
    SetText(txtCoinDailyCount_.get(), std::to_string(r1));
    SetText(txtOilDailyCount_.get(), std::to_string(r2));
    SetText(txtCoinGetCount_.get(), "0");
    SetText(txtOilGetCount_.get(), "0");
    for (eng::Slider* s : {sliderCoin_.get(), sliderOil_.get()}) {
        if (s) {
            s->SetValueWithoutNotify(0);
        }
    }
    _claimCoinNumber = _claimOilNumber = 0;
    PlayerInfo* p = Player();
    if (!p) {
        return;
    }
    SetText(txtCoinTotalCount_.get(), std::to_string(p->CurVipR1()));
    SetText(txtOilTotalCount_.get(), std::to_string(p->CurVipR2()));
    const int32_t lv = p->CurVipLv();
    SetText(txtLevelNumber_.get(), std::to_string(lv));
    const int64_t left = p->VipRemainingTime() - Utility::GetServerTime();
    SetText(txtTimer_.get(), left >= 1 ? Utility::ToDayHourMin(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)))
                                       : std::string("0"));
    if (lv < kMaxVipLv) {
        const std::optional<JCVip> next = VipMgr::Instance()->GetVipConfig(lv + 1);
        const int64_t n1 = next ? next->r1 : 0;
        const int64_t n2 = next ? next->r2 : 0;
        SetText(txtBottomLabel1_.get(), Localization::GetText("wc_descriptin5") + Localization::GetText("res1_name") +
                                            " " + std::to_string(n1) + " " + Localization::GetText("res2_name") + " " +
                                            std::to_string(n2));
    } else {
        SetText(txtBottomLabel1_.get(), Localization::GetText("vip_maxlevel"));
    }
}

void UIVIPDailyDialog::OnCoinChange(float value) { OnSliderChange(true, value); }

void UIVIPDailyDialog::OnOilChange(float value) { OnSliderChange(false, value); }

void UIVIPDailyDialog::OnSliderChange(bool r1, float value) {
    PlayerInfo* p = Player();
    if (!p) {
        DebugLogger::LogError(r1 ? "OnCoinChange. playerInfo is null." : "OnOilChange. playerInfo is null.");
        return;
    }
    eng::Slider* slider = (r1 ? sliderCoin_ : sliderOil_).get();
    eng::Text* txt = (r1 ? txtCoinGetCount_ : txtOilGetCount_).get();
    int64_t& chosen = r1 ? _claimCoinNumber : _claimOilNumber;
    BagMgr& bag = *BagMgr::Instance();
    const int64_t have = r1 ? p->R1() : p->R2();
    const int64_t max = r1 ? bag.R1Max() : bag.R2Max();
    if (have >= max) {
        UIPopupTips::ShowLocalized("not_enough_room");
        chosen = 0;
        if (slider) {
            slider->SetValueWithoutNotify(0);
        }
        SetText(txt, "0");
        return;
    }
    const int64_t store = r1 ? p->CurVipR1() : p->CurVipR2();
    const int64_t room = max - have;
    if (room < store) {
        const double limit = static_cast<double>(room) / static_cast<double>(store);
        if (value >= limit) {
            if (slider) {
                slider->SetValueWithoutNotify(static_cast<float>(limit));
            }
            chosen = room;
            SetText(txt, std::to_string(chosen));
            UIPopupTips::ShowLocalized("not_enough_room");
            return;
        }
    }
    chosen = static_cast<int64_t>(std::trunc(static_cast<double>(value) * static_cast<double>(store)));
    SetText(txt, std::to_string(chosen));
}

void UIVIPDailyDialog::OnClickClaim() {
    if (_claimCoinNumber < 1 && _claimOilNumber < 1) {
        DebugLogger::LogError("_claimCoinNumber == 0 && _claimOilNumber == 0.");
        return;
    }
    eng::Ref<UIVIPDailyDialog> self(this);
    VipMgr::Instance()->ReqDrawVIPReward(_claimCoinNumber, _claimOilNumber,
                                         [self](const std::shared_ptr<CSTcpMsg>& msg) {
                                             if (UIVIPDailyDialog* dlg = self.get()) {
                                                 dlg->OnReply(msg, true);
                                             }
                                         });
}

void UIVIPDailyDialog::OnClickReward() {
    eng::Ref<UIVIPDailyDialog> self(this);
    VipMgr::Instance()->ReqReceiveVIPReward([self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIVIPDailyDialog* dlg = self.get()) {
            dlg->OnReply(msg, false);
        }
    });
}

void UIVIPDailyDialog::OnReply(const std::shared_ptr<CSTcpMsg>& msg, bool draw) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    bool hasData = false;
    if (draw) {
        auto rsp = std::dynamic_pointer_cast<MsgRspDrawVIPReward>(msg->Rsp);
        hasData = rsp && rsp->data;
    } else {
        auto rsp = std::dynamic_pointer_cast<MsgRspReceiveVIPReward>(msg->Rsp);
        hasData = rsp && rsp->data;
    }
    if (hasData) {
        ReadConfig();
        Refresh();
    }
}

void UIVIPDailyDialog::OnClickRenewal() {
    DialogContext ctx;
    ctx.tabIndex = kStoreVipTab;
    DialogsPort::Current()->OpenUI("UIStore", &ctx, false);
}

}  // namespace wendle
