// The VIP daily rewards page: its refresh, the slider rule, the two requests and their replies, the renewal.
#include "activities/ui/daily/UIActVIPDaily.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

PlayerInfo* Player() {
    PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return p.PlayerData ? &p : nullptr;
}

}  // namespace

// The daily and total counts of both resources, what the sliders take, the reward's state, the VIP level, the
// countdown and the bottom line; the reward, claim and renewal buttons; the two sliders.
const BindTable<UIActVIPDaily>& UIActVIPDaily::Bindings() {
    static const BindTable<UIActVIPDaily> table = [] {
        using K = eng::WidgetKind;
        using U = UIActVIPDaily;
        return BindTable<U>{
            Bind::Text("txtCoinDailyCount", &U::_txtCoinDailyCount),
            Bind::Text("txtOilDailyCount", &U::_txtOilDailyCount),
            Bind::Text("txtCoinTotalCount", &U::_txtCoinTotalCount),
            Bind::Text("txtOilTotalCount", &U::_txtOilTotalCount),
            Bind::Text("txtCoinGetCount", &U::_txtCoinGetCount),
            Bind::Text("txtOilGetCount", &U::_txtOilGetCount),
            Bind::Text("txtRewardState", &U::_txtRewardState),
            Bind::Text("txtLevelNumber", &U::_txtLevelNumber),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::Text("txtBottomLabel1", &U::_txtBottomLabel1),
            Bind::Button("btnReward", &U::_btnReward, &U::OnClickReward),
            Bind::OnClick("btnClaim", &U::OnClickClaim),
            Bind::OnClick("btnRenewal", &U::OnClickRenewal),
            Bind::Widget(eng::WidgetRow{"sliderCoin", K::Slider, {}}, &U::_sliderCoin),
            Bind::Widget(eng::WidgetRow{"sliderOil", K::Slider, {}}, &U::_sliderOil),
        };
    }();
    return table;
}

void UIActVIPDaily::RegisterClass() {
    DialogRegistry::RegisterBound<UIActVIPDaily, UIAttach>(kResKey, true, Bindings());
}

void UIActVIPDaily::Awake() {
    UIAttach::Awake();
    if (eng::Slider* s = _sliderCoin.get()) {
        s->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &UIActVIPDaily::OnCoinChange));
    }
    if (eng::Slider* s = _sliderOil.get()) {
        s->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &UIActVIPDaily::OnOilChange));
    }
}

void UIActVIPDaily::OnEnable() {
    InitConfig();
    CheckUI();
}

void UIActVIPDaily::InitConfig() {
    if (PlayerInfo* p = Player()) {
        _vipCfg = VipMgr::Instance()->GetVipConfig(p->CurVipLv());
    }
}

void UIActVIPDaily::CheckUI() {
    // Without a row for the level there is nothing to show as claimable: the amounts read 0.
    const bool claimable = VipMgr::Instance()->CheckVIPReward();
    if (eng::Button* b = _btnReward.get()) {
        b->SetInteractable(claimable);
    }
    SetShown(_txtRewardState.get(), !claimable);
    SetText(_txtCoinDailyCount.get(), std::to_string(claimable && _vipCfg ? _vipCfg->r1 : 0));
    SetText(_txtOilDailyCount.get(), std::to_string(claimable && _vipCfg ? _vipCfg->r2 : 0));
    SetText(_txtCoinGetCount.get(), "0");
    SetText(_txtOilGetCount.get(), "0");
    for (eng::Slider* s : {_sliderCoin.get(), _sliderOil.get()}) {
        if (s) {
            s->SetValueWithoutNotify(0);
        }
    }
    _claimCoinNumber = _claimOilNumber = 0;
    PlayerInfo* p = Player();
    if (!p) {
        return;
    }
    SetText(_txtCoinTotalCount.get(), std::to_string(p->CurVipR1()));
    SetText(_txtOilTotalCount.get(), std::to_string(p->CurVipR2()));
    const int32_t lv = p->CurVipLv();
    SetText(_txtLevelNumber.get(), std::to_string(lv));
    const int64_t left = p->VipRemainingTime() - Utility::GetServerTime();
    SetText(_txtTimer.get(), left >= 1 ? Utility::ToDayHourMin(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)))
                                       : std::string("0"));
    if (lv >= kMaxVipLv) {
        SetText(_txtBottomLabel1.get(), Localization::GetText("vip_maxlevel"));
        return;
    }
    const std::optional<JCVip> next = VipMgr::Instance()->GetVipConfig(lv + 1);
    SetText(_txtBottomLabel1.get(), Localization::GetText("wc_descriptin5") + Localization::GetText("res1_name") + " " +
                                        std::to_string(next ? next->r1 : 0) + " " + Localization::GetText("res2_name") +
                                        " " + std::to_string(next ? next->r2 : 0));
}

void UIActVIPDaily::OnCoinChange(float value) { OnSliderChange(true, value); }

void UIActVIPDaily::OnOilChange(float value) { OnSliderChange(false, value); }

void UIActVIPDaily::OnSliderChange(bool r1, float value) {
    PlayerInfo* p = Player();
    if (!p) {
        if (!r1) {
            DebugLogger::LogError("OnOilChange. playerInfo is null.");
        }
        return;
    }
    eng::Slider* slider = (r1 ? _sliderCoin : _sliderOil).get();
    eng::Text* txt = (r1 ? _txtCoinGetCount : _txtOilGetCount).get();
    int64_t& chosen = r1 ? _claimCoinNumber : _claimOilNumber;
    const BagMgr& bag = *BagMgr::Instance();
    const int64_t have = r1 ? p->R1() : p->R2();
    const int64_t max = r1 ? bag.R1Max() : bag.R2Max();
    if (have >= max) {
        UIPopupTips::ShowLocalized("not_enough_room");
        // The slider back at 0 chooses nothing.
        chosen = 0;
        SetText(txt, "0");
        if (slider) {
            slider->SetValueWithoutNotify(0);
        }
        return;
    }
    const int64_t stock = r1 ? p->CurVipR1() : p->CurVipR2();
    const int64_t room = max - have;
    if (room < stock) {
        const double share = static_cast<double>(room) / static_cast<double>(stock);
        if (static_cast<double>(value) >= share) {
            if (slider) {
                slider->SetValueWithoutNotify(static_cast<float>(share));
            }
            chosen = room;
            SetText(txt, std::to_string(chosen));
            UIPopupTips::ShowLocalized("not_enough_room");
            return;
        }
    }
    // The product stays single precision; rounding to nearest sends an exact half to the even neighbour.
    const float product = static_cast<float>(stock) * value;
    chosen = std::min<int64_t>(stock, std::max<int64_t>(0, std::llrint(product)));
    SetText(txt, std::to_string(chosen));
}

void UIActVIPDaily::OnClickClaim() {
    if (_claimCoinNumber <= 0 && _claimOilNumber <= 0) {
        return;
    }
    eng::Ref<UIActVIPDaily> self(this);
    VipMgr::Instance()->ReqDrawVIPReward(_claimCoinNumber, _claimOilNumber,
                                         [self](const std::shared_ptr<CSTcpMsg>& msg) {
                                             if (UIActVIPDaily* page = self.get()) {
                                                 page->OnVIPDrawCallback(msg);
                                             }
                                         });
}

void UIActVIPDaily::OnClickReward() {
    eng::Ref<UIActVIPDaily> self(this);
    VipMgr::Instance()->ReqReceiveVIPReward([self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIActVIPDaily* page = self.get()) {
            page->OnVIPRewardCallback(msg);
        }
    });
}

template <class Rsp>
bool UIActVIPDaily::Succeeded(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return false;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return false;
    }
    const std::shared_ptr<Rsp> rsp = std::dynamic_pointer_cast<Rsp>(msg->Rsp);
    return rsp && rsp->data;
}

void UIActVIPDaily::OnVIPRewardCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Succeeded<MsgRspReceiveVIPReward>(msg)) {
        return;
    }
    InitConfig();
    CheckUI();
    FireEvent(CEvent::VipInfoChange());
}

void UIActVIPDaily::OnVIPDrawCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Succeeded<MsgRspDrawVIPReward>(msg)) {
        return;
    }
    InitConfig();
    CheckUI();
}

void UIActVIPDaily::OnClickRenewal() {
    DialogContext ctx;
    ctx.tabIndex = kStoreVipTab;
    DialogsPort::Current()->OpenUI("UIStore", &ctx, true);
}

}  // namespace wendle
