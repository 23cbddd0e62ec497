// The boss play's panel.
#include "battle/campaign/ui/attack/UIAttackBossInfo.h"

#include <algorithm>
#include <any>
#include <climits>
#include <memory>
#include <string>

#include "activities/ActivityMgr.h"
#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIAttackBossInfo;
using widget_show::SetShown;
using widget_show::SetText;

// Shows one boss battle with its traits, energy cost, attempts left and cooldown, and starts the
// fight. RefreshInfo keeps a copy of the BossInfo it is given, works out the attempts left and
// ends in UpdateCdInfo, which chooses between the fight button and the button that buys off the
// cooldown. A player variable update runs UpdateCdInfo alone, on the values stored by the last
// refresh. During a cooldown a scheduler task calls UpdateCdTimeText repeatedly; it refers to this
// object, so disabling the panel removes it. The click handlers check their conditions again
// before they send a request.
constexpr int32_t kBossPlay = static_cast<int32_t>(EBattleGroupType::CampaignBoss);

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The strings are the names by which a layout reaches the fields; the boss dialog's hints use
    // "_imgBossIcon", "_bossIconGray" and "_attributeList". Changing one here breaks that link
    // without a compile error.
    table.Register<T>("UIAttackBossInfo",
                      {MemberComponentRef<eng::Image, &T::_imgBossIcon>("_imgBossIcon", "Image"),
                       MemberComponentRef<eng::Button, &T::_btnDetail>("_btnDetail", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnCheckAward>("_btnCheckAward", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtBossName>("_txtBossName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtBossDesc>("_txtBossDesc", "Text"),
                       MemberComponentRef<UIAllianceBossAttributeList, &T::_attributeList>(
                           "_attributeList", "UIAllianceBossAttributeList"),
                       MemberComponentRef<GrayGraphics, &T::_bossIconGray>("_bossIconGray", "GrayGraphics"),
                       MemberComponentRef<eng::Text, &T::_txtCdTime>("_txtCdTime", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtCdMoney>("_txtCdMoney", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnBuyCd>("_btnBuyCd", "Button"),
                       MemberComponentRef<UICampaignBtnFightByEnergy, &T::_fightBtnItem>("_fightBtnItem",
                                                                                         "UICampaignBtnFightByEnergy"),
                       MemberComponentRef<eng::Text, &T::_txtAttackCnt>("_txtAttackCnt", "Text")});
}

// Hands RegisterFields to the type table during static initialization, without any call from
// outside. The bool is there only to have something to initialize.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Without a current campaign the energy counts as 0, so a battle with a cost above 0 is refused.
int32_t CampaignEnergy() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    return campaign ? campaign->Energy() : 0;
}

/// Whole seconds from now until `expire`; 0 or less once passed.
int64_t SecondsLeft(int64_t expire) { return expire - Utility::GetServerTime(); }

}  // namespace

// Left empty because kShipped already passes the type on; RegisterCampaignDialogs still calls it
// like the others.
void UIAttackBossInfo::RegisterClass() {}

// The listeners are added here and not in OnEnable, where each new enabling would add another and
// one click would run its handler several times. The fight button is not among them, as it gets
// its action in RefreshInfo.
void UIAttackBossInfo::Awake() {
    if (_btnDetail) {
        _btnDetail->onClick.AddListener([this] { OnDetailClick(); });
    }
    if (_btnCheckAward) {
        _btnCheckAward->onClick.AddListener([this] { OnCheckAwardClick(); });
    }
    if (_btnBuyCd) {
        _btnBuyCd->onClick.AddListener([this] { OnBuyCdBtnClick(); });
    }
}

void UIAttackBossInfo::OnEnable() {
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { UpdateCdInfo(); });
}

void UIAttackBossInfo::OnDisable() {
    RemoveCountdown();
    CEventManager::UnregEventHandler(this);
}

void UIAttackBossInfo::RemoveCountdown() {
    // Checked first, so that a panel disabled when there is no scheduler does not call on one.
    if (Scheduler::HasInstance()) {
        // This Action names the same object and method as the one added in UpdateCdInfo, which is
        // how the task is found; the two must change together.
        Scheduler::Instance()->RemoveTask(Action(this, &UIAttackBossInfo::UpdateCdTimeText));
    }
}

// Shows one of the two buttons and hides the other, so the player can either fight or buy off the
// wait.
void UIAttackBossInfo::ShowFight(bool fight) {
    SetShown(_btnBuyCd.get(), !fight);
    SetShown(_fightBtnItem.get(), fight);
}

void UIAttackBossInfo::RefreshInfo(const BossInfo& info) {
    // The row may be null. Cost and attempt limit are then 0, the counter reads 0/0 and
    // UpdateCdInfo greys the fight button.
    const JCCampaignBattleData* row = info.battleCfg.get();
    ImageRefHelperExt::SetSpriteDynamic(_imgBossIcon.get(), info.bossIcon, kIconRoot);
    SetText(_txtBossDesc.get(), row && row->extraData ? Localization::GetText(row->extraData->uidesc) : std::string());
    SetText(_txtBossName.get(), info.bossName);
    if (_bossIconGray) {
        _bossIconGray->SetGray(!info.activityOpen);
    }
    SetShown(_fightBtnItem.get(), info.activityOpen);
    if (UIAllianceBossAttributeList* list = _attributeList.get()) {
        list->UpdateList(info.attributeInfo);
    }
    // Must be stored before UpdateCdInfo runs at the end, since that reads the row from here. The
    // copy shares ownership of the row, so the click handlers can use it later.
    _bossInfo = info;
    const int32_t cost = row ? row->cost_strength : 0;
    if (UICampaignBtnFightByEnergy* fight = _fightBtnItem.get()) {
        fight->SetInfo(
            cost, [this] { OnChallengeClick(); }, Localization::GetText("campaign_text_233"));
        // Energy equal to the cost is enough: 10 against a cost of 10 stays in colour, 9 is
        // greyed. OnChallengeClick makes the same comparison.
        fight->SetGray(CampaignEnergy() < cost);
    }
    _maxAttackNumber = row ? row->attack_count : 0;
    int32_t used = 0;
    if (const auto campaign = CampaignMgr::Instance()->GetCurCampaignData()) {
        if (const auto stage = campaign->CurStageData()) {
            // A stage without an entry for this play counts as no attempts used.
            if (const int32_t* count = stage->dailyBattleLimit.Find(kBossPlay)) {
                used = *count;
            }
        }
    }
    // A limit of 3 with 1 used leaves 2, shown as "2/3". With 4 used the difference is -1, which
    // is raised to 0.
    _remainCnt = std::max(0, _maxAttackNumber - used);
    SetText(_txtAttackCnt.get(), Localization::GetText("campaign_text_291", std::to_string(_remainCnt) + "/" +
                                                                                std::to_string(_maxAttackNumber)));
    UpdateCdInfo();
}

int32_t UIAttackBossInfo::RemainTime2CostCnt() const {
    const JCCampaignBattleData* row = _bossInfo.battleCfg.get();
    // The price is the first cost entry whatever time is left, and 0 when there is no row or no
    // entry.
    if (!row || row->cd_cost.empty()) {
        return 0;
    }
    return static_cast<int32_t>(row->cd_cost.front().number);
}

void UIAttackBossInfo::UpdateCdInfo() {
    // With no attempts left the cooldown no longer matters: the fight button is shown greyed and
    // no purchase is offered.
    if (_remainCnt < 1) {
        SetShown(_btnBuyCd.get(), false);
        SetShown(_fightBtnItem.get(), true);
        if (UICampaignBtnFightByEnergy* fight = _fightBtnItem.get()) {
            fight->SetGray(true);
        }
        // A countdown left running would show the buy button again when it ends.
        RemoveCountdown();
        return;
    }
    // This method runs on each refresh and each player variable update, so a running task goes
    // before another is added. Two at once would take two off _remainTime each round and end the
    // countdown early.
    RemoveCountdown();
    const JCCampaignBattleData* row = _bossInfo.battleCfg.get();
    const std::shared_ptr<CJsonVar> cooldown = row ? ActivityMgr::Instance()->GetArenaCD(row->mode) : nullptr;
    // A missing cooldown or an expire time of 0 or less counts as none. An expire time of 1000 at
    // server time 940 leaves 60 seconds; one already passed gives a negative number and leads to
    // the fight button.
    const int64_t left = cooldown && cooldown->expire_time > 0 ? SecondsLeft(cooldown->expire_time) : 0;
    if (left > 0) {
        // Limited while still 64 bits wide, because a larger value would not fit the 32-bit
        // counter.
        _remainTime = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
        ShowFight(false);
        SetText(_txtCdMoney.get(), std::to_string(RemainTime2CostCnt()));
        Scheduler::Instance()->AddLoopTask(Action(this, &UIAttackBossInfo::UpdateCdTimeText), -1, 1, 0);
        return;
    }
    ShowFight(true);
}

void UIAttackBossInfo::UpdateCdTimeText() {
    // Counts down by calls and does not read the clock; the next UpdateCdInfo sets it from server
    // time again. Starting at 2, the first call shows 1 and the second reaches 0 and brings back
    // the fight button.
    --_remainTime;
    if (_remainTime > 0) {
        SetText(_txtCdTime.get(), Localization::GetText("system_tips_37", Utility::ToDHM(_remainTime)));
        return;
    }
    ShowFight(true);
    RemoveCountdown();
}

void UIAttackBossInfo::OnBuyCdBtnClick() {
    const JCCampaignBattleData* row = _bossInfo.battleCfg.get();
    if (!row) {
        return;
    }
    const std::shared_ptr<CJsonVar> cooldown = ActivityMgr::Instance()->GetArenaCD(row->mode);
    // The cooldown can run out between the button being shown and the click; nothing is bought
    // then.
    if (!cooldown || cooldown->expire_time <= 0 || SecondsLeft(cooldown->expire_time) <= 0) {
        return;
    }
    // The callback captures nothing, so a reply that arrives after the panel is gone does not
    // touch it. The buttons change through the player variable event, not here.
    ActivityMgr::Instance()->OnBuyArenaCD(
        row->mode,
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            if (reply && reply->Rsp && reply->Rsp->code == 0) {
                DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_235"),
                                                    static_cast<int32_t>(EMessageTipsStyle::IDLE));
            }
        },
        RemainTime2CostCnt());
}

void UIAttackBossInfo::OnChallengeClick() {
    const JCCampaignBattleData* row = _bossInfo.battleCfg.get();
    // Attempts are checked before energy, so a player short of both is told about the attempts.
    if (_remainCnt < 1) {
        UIPopupTips::ShowLocalized("campaign_text_292", 2);
        return;
    }
    if (!row) {
        return;
    }
    if (CampaignEnergy() < row->cost_strength) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_183"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        return;
    }
    BattleMgr::Instance()->ReqEnterBattle(row->id, static_cast<EBattleGroupType>(row->mode), false, std::string(), 0,
                                          0);
}

void UIAttackBossInfo::OnDetailClick() {
    // Both texts are looked up at the click, so the notice uses the language set at that moment.
    DialogContext context;
    context.customContex =
        NoticeDialogData(Localization::GetText("campaign_text_299"), Localization::GetText("campaign_text_300"));
    DialogsPort::Current()->OpenUI("UINoticeDialog", &context, false);
}

void UIAttackBossInfo::OnCheckAwardClick() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    if (!campaign) {
        return;
    }
    // The rows are looked up again from the campaign and not taken from _bossInfo, so this works
    // before any refresh. Unlike the dialog's refresh it accepts several rows and uses the first.
    const auto rows = CampaignMgr::Instance()->GetCampaignBattleConfigsByGroup(campaign->GetPlayGroup(kBossPlay));
    if (rows.empty() || !rows.front()) {
        return;
    }
    DialogContext context;
    // The context carries a different type for each dialog, here the reward id and in
    // OnDetailClick a NoticeDialogData, so the dialog that opens must read back the type stored
    // here.
    context.customContex = rows.front()->reward_id;
    DialogsPort::Current()->OpenUI("UIAttackBossReward", &context, true);
}

}  // namespace wendle
