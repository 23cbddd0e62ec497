// The VIP daily resources screen: its widgets, refresh, slider rule, the two requests and their replies, the
// renewal; made for the page and the dialog base.
#include "base/dialogs/vip/VipDailyScreen.h"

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
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Shows the VIP record of the local player and turns slider moves and button presses into
// requests. ShowDaily loads the level's row with InitConfig and then redraws with CheckUI, which
// also drops the chosen amounts. The two sliders set those amounts through OnSliderChange, and
// OnClickClaim sends them. A successful reply leads back to ShowDaily, so the widgets are filled
// from the player record and VipMgr, not from the reply. Player guards the reads of that record
// and gives null while PlayerData is unset.
PlayerInfo* Player() {
    PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return p.PlayerData ? &p : nullptr;
}

}  // namespace

template <class Base>
BindTable<VipDailyScreen<Base>> VipDailyScreen<Base>::Rows() {
    using K = eng::WidgetKind;
    using U = VipDailyScreen;
    // The reward button is bound with a member as well as a handler because CheckUI switches it;
    // the claim and renewal buttons need only their handlers.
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
}

template <class Base>
void VipDailyScreen<Base>::Awake() {
    Base::Awake();
    // The slider refs are filled by the base's Awake, so the listeners can only be added after it;
    // a missing slider simply gets none.
    if (eng::Slider* s = _sliderCoin.get()) {
        s->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &VipDailyScreen::OnCoinChange));
    }
    if (eng::Slider* s = _sliderOil.get()) {
        s->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &VipDailyScreen::OnOilChange));
    }
}

template <class Base>
void VipDailyScreen<Base>::ShowDaily() {
    // The row must be loaded first: CheckUI takes the daily amounts from it and would otherwise
    // show those of the level held before.
    InitConfig();
    CheckUI();
}

template <class Base>
void VipDailyScreen<Base>::InitConfig() {
    // Without player data the row from an earlier call stays in place.
    if (PlayerInfo* p = Player()) {
        _vipCfg = VipMgr::Instance()->GetVipConfig(p->CurVipLv());
    }
}

template <class Base>
void VipDailyScreen<Base>::CheckUI() {
    // Without a row for the level there is nothing to show as claimable: the amounts read 0.
    const bool claimable = VipMgr::Instance()->CheckVIPReward();
    if (eng::Button* b = _btnReward.get()) {
        b->SetInteractable(claimable);
    }
    SetShown(_txtRewardState.get(), !claimable);
    // When nothing is claimable the count reads 0 too, even with a row loaded.
    SetText(_txtCoinDailyCount.get(), std::to_string(claimable && _vipCfg ? _vipCfg->r1 : 0));
    SetText(_txtOilDailyCount.get(), std::to_string(claimable && _vipCfg ? _vipCfg->r2 : 0));
    SetText(_txtCoinGetCount.get(), "0");
    SetText(_txtOilGetCount.get(), "0");
    for (eng::Slider* s : {_sliderCoin.get(), _sliderOil.get()}) {
        if (s) {
            // Set silently, so that a mere redraw does not run OnSliderChange, which with a full
            // storage would show the no-room tip.
            s->SetValueWithoutNotify(0);
        }
    }
    // The silent reset above leaves the chosen amounts alone, so they are cleared here, before the
    // player check, to match the sliders and texts even without a player.
    _claimCoinNumber = _claimOilNumber = 0;
    PlayerInfo* p = Player();
    if (!p) {
        return;
    }
    SetText(_txtCoinTotalCount.get(), std::to_string(p->CurVipR1()));
    SetText(_txtOilTotalCount.get(), std::to_string(p->CurVipR2()));
    const int32_t lv = p->CurVipLv();
    SetText(_txtLevelNumber.get(), std::to_string(lv));
    // The difference is zero or negative once the time has run out and then shows as 0; a large
    // one is capped before the cast, which could not hold it.
    const int64_t left = p->VipRemainingTime() - Utility::GetServerTime();
    SetText(_txtTimer.get(), left >= 1 ? Utility::ToDayHourMin(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)))
                                       : std::string("0"));
    // Level 6 still lists the row of level 7; from level 7 on there is no next row to look up.
    if (lv >= kMaxVipLv) {
        SetText(_txtBottomLabel1.get(), Localization::GetText("vip_maxlevel"));
        return;
    }
    const std::optional<JCVip> next = VipMgr::Instance()->GetVipConfig(lv + 1);
    SetText(_txtBottomLabel1.get(), Localization::GetText("wc_descriptin5") + Localization::GetText("res1_name") + " " +
                                        std::to_string(next ? next->r1 : 0) + " " + Localization::GetText("res2_name") +
                                        " " + std::to_string(next ? next->r2 : 0));
}

template <class Base>
void VipDailyScreen<Base>::OnCoinChange(float value) {
    OnSliderChange(true, value);
}

template <class Base>
void VipDailyScreen<Base>::OnOilChange(float value) {
    OnSliderChange(false, value);
}

template <class Base>
void VipDailyScreen<Base>::OnSliderChange(bool r1, float value) {
    PlayerInfo* p = Player();
    if (!p) {
        // A missing player leaves the chosen amount and the text as they were.
        if (!r1) {
            DebugLogger::LogError("OnOilChange. playerInfo is null.");
        } else if (rules_.logsCoinWithoutPlayer) {
            DebugLogger::LogError("OnCoinChange. playerInfo is null.");
        }
        return;
    }
    eng::Slider* slider = (r1 ? _sliderCoin : _sliderOil).get();
    eng::Text* txt = (r1 ? _txtCoinGetCount : _txtOilGetCount).get();
    // A reference, so each assignment below writes the member that OnClickClaim sends.
    int64_t& chosen = r1 ? _claimCoinNumber : _claimOilNumber;
    const BagMgr& bag = *BagMgr::Instance();
    const int64_t have = r1 ? p->R1() : p->R2();
    const int64_t max = r1 ? bag.R1Max() : bag.R2Max();
    // Also catches an amount above the maximum. Past this check the room is at least 1.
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
    // Room is at least 1 here, so a stock above it is never 0 and the division holds. With 900 of
    // 1000 held and a stock of 400, room is 100 and share 0.25: a value of 0.3 is pulled back to
    // 0.25 and chooses 100, while 0.1 goes on to the plain rule and gives 40.
    if (room < stock) {
        const double share = static_cast<double>(room) / static_cast<double>(stock);
        if (static_cast<double>(value) >= share) {
            if (slider) {
                // A notifying set would call this method again and could show the tip twice.
                slider->SetValueWithoutNotify(static_cast<float>(share));
            }
            // Takes the room itself rather than share times stock, so rounding cannot move it off
            // the limit.
            chosen = room;
            SetText(txt, std::to_string(chosen));
            UIPopupTips::ShowLocalized("not_enough_room");
            return;
        }
    }
    // The two roundings can differ by one: a stock of 3 at 0.5 gives 1.5, which becomes 2 here and
    // 1 in the other branch.
    if (rules_.roundsToNearest) {
        const float product = static_cast<float>(stock) * value;
        chosen = std::min<int64_t>(stock, std::max<int64_t>(0, std::llrint(product)));
    } else {
        chosen = static_cast<int64_t>(std::trunc(static_cast<double>(value) * static_cast<double>(stock)));
    }
    SetText(txt, std::to_string(chosen));
}

template <class Base>
void VipDailyScreen<Base>::OnClickClaim() {
    // One amount above 0 is enough; the other is then sent as 0.
    if (_claimCoinNumber <= 0 && _claimOilNumber <= 0) {
        if (rules_.logsEmptyClaim) {
            DebugLogger::LogError("_claimCoinNumber == 0 && _claimOilNumber == 0.");
        }
        return;
    }
    // The reply can arrive after the screen is gone, so the callback goes through this ref and
    // does nothing when it gives null.
    eng::Ref<VipDailyScreen> self(this);
    VipMgr::Instance()->ReqDrawVIPReward(_claimCoinNumber, _claimOilNumber,
                                         [self](const std::shared_ptr<CSTcpMsg>& msg) {
                                             if (VipDailyScreen* screen = self.get()) {
                                                 screen->OnVIPDrawCallback(msg);
                                             }
                                         });
}

template <class Base>
void VipDailyScreen<Base>::OnClickReward() {
    // No claimable check is made here; CheckUI keeps the button from being pressed when there is
    // no reward.
    eng::Ref<VipDailyScreen> self(this);
    VipMgr::Instance()->ReqReceiveVIPReward([self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (VipDailyScreen* screen = self.get()) {
            screen->OnVIPRewardCallback(msg);
        }
    });
}

template <class Base>
template <class Rsp>
bool VipDailyScreen<Base>::Succeeded(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return false;
    }
    // The code is tested before the type, so a failure shows its tip whatever class the reply has.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return false;
    }
    // A reply of another type casts to null and counts as no success, without a tip.
    const std::shared_ptr<Rsp> rsp = std::dynamic_pointer_cast<Rsp>(msg->Rsp);
    return rsp && rsp->data;
}

template <class Base>
void VipDailyScreen<Base>::OnVIPRewardCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Succeeded<MsgRspReceiveVIPReward>(msg)) {
        return;
    }
    ShowDaily();
    if (rules_.announcesReward) {
        // Sent after this screen's own redraw, and only for a received reward, never for a draw.
        // The this-> is required because FireEvent comes from the template's base, where a plain
        // name is not looked up.
        this->FireEvent(CEvent::VipInfoChange());
    }
}

template <class Base>
void VipDailyScreen<Base>::OnVIPDrawCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Succeeded<MsgRspDrawVIPReward>(msg)) {
        ShowDaily();
    }
}

template <class Base>
void VipDailyScreen<Base>::OnClickRenewal() {
    DialogContext ctx;
    ctx.tabIndex = kStoreVipTab;
    DialogsPort::Current()->OpenUI("UIStore", &ctx, rules_.storeWaits);
}

// The method bodies live in this source file, so another base class needs its own line here or its
// use fails to link.
template class VipDailyScreen<UIAttach>;
template class VipDailyScreen<CGameUI>;

}  // namespace wendle
