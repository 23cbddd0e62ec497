// The online gift: its widgets, its wait and its claim.
#include "activities/ui/daily/UIOnlineBombDialog.h"

#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "config/JCManager.h"
#include "config/tables/PassTables.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonReward.h"
#include "util/time/TimeHelper.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Shows the gift pack named by the player's "onlineGift" variable and lets it be claimed once its
// wait is over. InitUI does the full redraw: it works out the time left, sets _claim, starts the
// countdown only while waiting, and copies the hidden template once for each reward. Each tick
// reads the variable again and returns to InitUI when the pack is due or gone. The button acts on
// _claim, and a successful reply shows the rewards and closes the dialog.
constexpr const char* kFrame = "imgRewardFrame";  ///< the reward's frame

/// The reward template in its frame.
std::string RewardCell() { return std::string(kFrame) + "/UICommonReward"; }

constexpr const char* kGiftVar = "onlineGift";

void SetLabel(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.get()) {
        p->SetText(text);
    }
}

/// Seconds until the pack can be claimed; the wait and its start are 64-bit, the time shown fits 32 bits.
int64_t Left(const JCOnlineGiftPackData& pack, int64_t lastTime) {
    // With a wait of 600, a start of 1000 and a server time of 1200, 400 seconds are left; zero or
    // less means the pack is due. The wait is widened first so that the sum is made in 64 bits.
    return static_cast<int64_t>(pack.cd) + lastTime - Utility::GetServerTime();
}

}  // namespace

// The dialog's widgets, each named once: the countdown, the claim button with its label, the description, and the
// rewards' frame with the hidden reward template the rewards are copied from.
const BindTable<UIOnlineBombDialog>& UIOnlineBombDialog::Bindings() {
    using U = UIOnlineBombDialog;
    static const BindTable<U> table{
        Bind::Text("txtTimer", &U::_txtTimer),         Bind::Text("txtReward", &U::_txtReward),
        Bind::Text("txtDesc", &U::_txtDesc),           Bind::Image(kFrame, &U::_imgRewardFrame),
        Bind::Part(RewardCell(), &U::_goReward),       Bind::OnClick("btnClose", &U::Close),
        Bind::OnClick("btnReward", &U::OnClickReward),
    };
    return table;
}

// How the widgets are laid out: the reward template saved hidden, wired to its icon and count below it.
const LayoutHintTable& UIOnlineBombDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string cell = RewardCell();
        const std::string icon = cell + "/imgIcon";
        const std::string count = cell + "/txtCount";
        eng::WidgetRow reward = HiddenHint(cell);
        // The template's two fields hold the paths of the icon and count rows returned after it,
        // so these paths and those rows must stay the same.
        reward.values = {{"_imgIcon", V::String(icon)}, {"_txtCount", V::String(count)}};
        return LayoutHintTable{std::move(reward), eng::WidgetRow{icon, K::Img, {}}, eng::WidgetRow{count, K::Txt, {}}};
    }();
    return hints;
}

void UIOnlineBombDialog::RegisterClass() {
    RegisterBoundWithHints<UIOnlineBombDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIOnlineBombDialog::Awake() {
    CGameUI::Awake();
    if (UICommonReward* tmpl = _goReward.get()) {
        // The template is only a source for copies and must not appear as a reward itself; InitUI
        // activates each copy.
        tmpl->GameObject().SetActive(false);
    }
}

void UIOnlineBombDialog::OnUIEnable() {
    // The table must be there before InitUI, because DuePack looks the pack up in it.
    InitConfig();
    InitUI();
}

void UIOnlineBombDialog::OnUIDisable() {
    // Stopped first, since a tick can call InitUI and would build the reward cells again after
    // they were cleared.
    timer_.Stop();
    Clear();
}

void UIOnlineBombDialog::InitConfig() { _bombConfig = JCManager::Instance()->GetConfig<JCOnlineGiftPack>(); }

// Both InitUI and the tick go through here, so they agree on which pack is due. The start time is
// written as soon as the variable exists, even if its pack is then not found; the reason is
// written only on failure.
const JCOnlineGiftPackData* UIOnlineBombDialog::DuePack(int64_t& lastTime, const char*& why) const {
    const std::shared_ptr<CJsonVar> gift = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(kGiftVar);
    if (!gift) {
        why = "no variable onlineGift";
        return nullptr;
    }
    lastTime = gift->last_time;
    const JCOnlineGiftPackData* pack = _bombConfig ? _bombConfig->online_gift_pack.Find(gift->value) : nullptr;
    if (!pack) {
        why = "the gift pack is not in the table";
    }
    return pack;
}

void UIOnlineBombDialog::InitUI() {
    // InitUI also runs from a tick, so the cells and the countdown of the previous run are removed
    // before new ones are made.
    Clear();
    timer_.Stop();
    int64_t lastTime = 0;
    const char* why = "";
    const JCOnlineGiftPackData* pack = DuePack(lastTime, why);
    // Without a pack the 1 merely stands for "not due"; it is never displayed, because the
    // function returns before the timer text is set from it.
    const int64_t left = pack ? Left(*pack, lastTime) : 1;
    // For whole seconds this is the same limit as the "left <= 0" in OnBombTimer. If the two
    // differed, a tick could redraw the dialog without making the pack claimable.
    _claim = pack && left < 1;
    SetLabel(_txtReward, Localization::GetText(_claim ? "btn_claim" : "btn_wait"));
    SetLabel(_txtDesc, Localization::GetText(_claim ? "boomgift_tip2" : "boomgift_tip1"));
    if (!pack) {
        // The hall opens the dialog only for a known pack; anything else has no wait to count and nothing to show.
        eng::Logger::Write(eng::LogType::Error, std::string("UIOnlineBombDialog: ") + why);
        SetLabel(_txtTimer, {});
        return;
    }
    // A pack that has been due for 30 seconds has -30 left, so a claimable pack shows zero instead
    // of the negative time.
    SetLabel(_txtTimer, TimeHelper::GetTimeHourString(_claim ? 0 : static_cast<int32_t>(left)));
    if (!_claim) {
        timer_.Start([this] { OnBombTimer(); });
    }
    UICommonReward* tmpl = _goReward.get();
    eng::Image* frame = _imgRewardFrame.get();
    // The texts and the countdown are already set, so a layout without the template or frame loses
    // only the reward pictures.
    if (!tmpl || !frame) {
        return;
    }
    for (const JCItemData& reward : pack->rewards) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &frame->transform());
        UICommonReward* cell = copy ? copy->GetComponent<UICommonReward>() : nullptr;
        if (!cell) {
            continue;
        }
        // The template was hidden in Awake and its copy starts hidden as well, so each copy has to
        // be switched on.
        copy->SetActive(true);
        cell->SetReward(reward, true);
        // Clear destroys only what is in this list, so each cell shown must be added to it.
        _rewardList.emplace_back(cell);
    }
}

void UIOnlineBombDialog::Clear() {
    for (const eng::Ref<UICommonReward>& cell : _rewardList) {
        // A cell may already have been destroyed elsewhere; its reference then gives null and is
        // skipped. For the others the whole object goes, not just the component.
        if (UICommonReward* c = cell.get()) {
            eng::Destroy(&c->GameObject());
        }
    }
    _rewardList.clear();
}

void UIOnlineBombDialog::OnBombTimer() {
    int64_t lastTime = 0;
    const char* why = "";
    // Read anew on each tick, so a start time changed by a server update moves the countdown.
    const JCOnlineGiftPackData* pack = DuePack(lastTime, why);
    if (!pack) {
        InitUI();  // the variable went meanwhile: the waiting state without a countdown
        return;
    }
    const int64_t left = Left(*pack, lastTime);
    if (left <= 0) {
        InitUI();
        return;
    }
    SetLabel(_txtTimer, TimeHelper::GetTimeHourString(static_cast<int32_t>(left)));
}

void UIOnlineBombDialog::OnClickReward() {
    // While the pack is not due the button carries the waiting label and simply closes the dialog.
    if (!_claim) {
        Close();
        return;
    }
    // The reply can come after the dialog is gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    eng::Ref<UIOnlineBombDialog> self(this);
    ActivityMgr::Instance()->ReqReceiveOnlineGift([self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIOnlineBombDialog* d = self.get()) {
            d->OnRewardCallback(msg);
        }
    });
}

void UIOnlineBombDialog::OnRewardCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // A failed claim leaves the dialog open and _claim unchanged, so the button can send the
    // request again.
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    const std::shared_ptr<MsgRspReceiveOnlineGift> rsp = msg->RspAs<MsgRspReceiveOnlineGift>();
    if (!rsp || !rsp->data) {
        return;
    }
    // The rewards come from the reply, not from the configured pack; rsp keeps them alive during
    // the call.
    UIPopupTips::ShowRewardText(&rsp->data->rewards);
    Close();
}

}  // namespace wendle
