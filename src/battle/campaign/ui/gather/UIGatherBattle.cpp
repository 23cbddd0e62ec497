// The gathering battle's dialog.
#include "battle/campaign/ui/gather/UIGatherBattle.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/rewards/UIRewardDisplay.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/CampaignRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Used for the binding, for the path of the count inside the button and for the layout hint, which
// all have to name the same widget.
constexpr const char* kGather = "btnGather";  ///< the gather button

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kRewardMuster = 1;  ///< the reward type of the gathering battle

void ShowMessage(const char* key, EMessageTipsStyle style) {
    DialogsPort::Current()->ShowMessage(Localization::GetText(key), static_cast<int32_t>(style));
}

// Gives null both without a campaign and without a current stage, so callers need a single check.
std::shared_ptr<CJsonCampaignStageData> CurrentStage() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    return campaign ? campaign->CurStageData() : nullptr;
}

}  // namespace

// The dialog's widgets, each named once: the tips 3 to 9 (a missing one kept as a null tip, so each keeps its
// number), the gather button (greyed as a whole) with its count, the stage banner, the reward display, and the
// reward, reward display and close buttons.
const BindTable<UIGatherBattle>& UIGatherBattle::Bindings() {
    static const BindTable<UIGatherBattle> table = [] {
        using U = UIGatherBattle;
        using K = eng::WidgetKind;
        BindTable<U> t;
        // Tips are appended in the order 3 to 9, which puts tip n at index n - 3; Tip() relies on
        // that, and skipping a missing one would shift all later tips. The lambda takes `name` by
        // copy because it runs long after this loop pass has ended.
        for (int n = 3; n <= 9; ++n) {
            const std::string name = "txtTip" + std::to_string(n);
            t.emplace_back(eng::WidgetRow{name, K::Txt, {}},
                           [name](U& u, UILink& link) { u._txtTips.emplace_back(link.Get<eng::Text>(name)); });
        }
        Append(t, {
                      Bind::Button(kGather, &U::_btnGather, &U::OnGatherClick),
                      Bind::Text(std::string(kGather) + "/txtCnt", &U::_txtCnt),
                      Bind::Part("goStageInfo", &U::_info),
                      Bind::Part("goRewardDisplay", &U::_rewardDisplay),
                      Bind::Button("btnReward", &U::_btnReward, &U::OnRewardClick),
                      Bind::OnClick("btnRewardDisplay", &U::OnRewardDisplayClick),
                      Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the gather button greyable.
const LayoutHintTable& UIGatherBattle::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // Asks for a GrayGraphics on the gather button in a synthesised layout; Awake looks for
        // that component.
        eng::WidgetRow gather = HintWithParts(kGather, {"GrayGraphics"});
        return LayoutHintTable{std::move(gather)};
    }();
    return hints;
}

void UIGatherBattle::RegisterClass() {
    RegisterBoundWithHints<UIGatherBattle, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Both components are looked up once and kept. Either may be missing, so every use tests for null
// first.
void UIGatherBattle::Awake() {
    CGameUI::Awake();
    _canvasGroup = GameObject().GetComponent<eng::CanvasGroup>();
    _btnGatherGray = _btnGather ? _btnGather->GetComponent<GrayGraphics>() : nullptr;
}

// Tip 3 is index 0 and tip 9 index 6. A number below 3 turns into a huge unsigned index and fails
// the same bound check as one above 9, so both give null.
eng::Text* UIGatherBattle::Tip(int n) const {
    const auto i = static_cast<size_t>(n - 3);
    return i < _txtTips.size() ? _txtTips[i].get() : nullptr;
}

// Draws at once from the data already held, then asks for fresh stage data; each CampaignUpdate
// redraws the whole dialog. Old handlers go first, so enabling again does not double them.
void UIGatherBattle::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdate>([this](const EventSender&, const CEvent::CampaignUpdate&) {
        RefreshUI();
        if (_canvasGroup) {
            _canvasGroup->SetAlpha(1);
        }
    });
    // A unit update changes only the total in tip 5; the countdown and the buttons are left alone.
    RegEventHandler<CEvent::CampaignUpdateUnit>([this](const EventSender&, const CEvent::CampaignUpdateUnit&) {
        const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
        if (!campaign || !campaign->CurStageData()) {
            DebugLogger::LogError("据点战阶段数据不存在");
            return;
        }
        SetText(Tip(5), Localization::GetText("campaign_text_64", campaign->GatherUnitNumber()));
    });
    // The message shows the two scores stored by OnRewardClick, not the current stage's, which may
    // have moved on when the reward arrives.
    RegEventHandler<CEvent::CampaignStageReward>([this](const EventSender&, const CEvent::CampaignStageReward&) {
        UIPopupTips::Show(Localization::GetText("campaign_text_186", _killEnemyCntCache, _scoreCntCache));
    });
    RefreshUI();
    CampaignMgr::Instance()->ReqCampaignStageData();
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
}

// The countdown task calls a method of this dialog, so it must not outlive the enabled state.
void UIGatherBattle::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopCountdown();
}

// The task is found again by an Action made of the same object and method that UpdateEndTime
// added; change one and the other has to follow. HasInstance is asked first, so that stopping does
// not call for a scheduler that does not exist.
void UIGatherBattle::StopCountdown() {
    if (Scheduler* scheduler = Scheduler::HasInstance() ? Scheduler::Instance() : nullptr) {
        scheduler->RemoveTask(Action(this, &UIGatherBattle::OnUpdateEndTime));
    }
}

// Redraws everything from the current campaign and can run any number of times, since
// UpdateEndTime replaces the running countdown. A missing stage or play group shows a message and
// closes the dialog before any field is touched.
void UIGatherBattle::RefreshUI() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    const auto stage = campaign ? campaign->CurStageData() : nullptr;
    if (!stage) {
        ShowMessage("system_tips_39", EMessageTipsStyle::IDLE);
        Dispose();
        return;
    }
    const int32_t group = campaign->GetPlayGroup(kGatherPlay);
    // -1 is the answer for a campaign without a gathering play group; the group is needed below to
    // find the cost and the rewards.
    if (group == -1) {
        ShowMessage("system_tips_40", EMessageTipsStyle::IDLE);
        Dispose();
        return;
    }
    SetText(Tip(5), Localization::GetText("campaign_text_64", campaign->GatherUnitNumber()));
    SetText(Tip(6), Localization::GetText("campaign_text_65", stage->gatheringScore));
    SetText(Tip(7), Localization::GetText("campaign_text_66", stage->gatheringUnitNum));
    SetText(Tip(8), Localization::GetText("campaign_text_67", stage->gatheringPersonalScore));
    const int64_t left = stage->gatheringUnitsSettlementTime - Utility::GetServerTime();
    // Clamped before narrowing: 3000000000 seconds left becomes 2147483647, where a plain cast
    // would give -1294967296 and the dialog would look settled.
    _remainTime = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
    // `_remainTime` has to be set before this call, because the ticks count that field down and
    // not the argument.
    UpdateEndTime(_remainTime);
    if (UICampaignStageInfo* info = _info.get()) {
        info->Show(campaign->ID);
    }
    const std::vector<const JCCampaignMusteredData*> rows =
        CampaignMgr::Instance()->GetCampaignMusteredConfigsByGroup(group);
    // Only the first row of the group is used, for the description, the reward and the cost alike.
    const JCCampaignMusteredData* row = rows.empty() ? nullptr : rows.front();
    if (!row) {
        // A muster group without rows: no reward display, and the gathering costs nothing.
        eng::Logger::Write(eng::LogType::Error,
                           "gathering battle: muster group " + std::to_string(group) + " has no rows");
    }
    if (UIRewardDisplay* display = _rewardDisplay.get()) {
        // Without a row the list is emptied: group 0 holds no rewards.
        display->UpdateUI(row ? row->reward_id : 0, stage->gatheringPersonalScore,
                          Localization::GetText("campaign_text_188"), Localization::GetText("campaign_text_189"),
                          Localization::GetText("campaign_text_190"));
    }
    const std::string desc = row && row->extraData ? row->extraData->desc : std::string();
    // An empty description clears the tip instead of being looked up as a text key.
    SetText(Tip(3), desc.empty() ? std::string() : Localization::GetText(desc));
    const int32_t cost = row ? row->cost_strength : 0;
    const int32_t energy = campaign->Energy();
    if (eng::Text* cnt = _txtCnt.get()) {
        cnt->SetText(std::to_string(cost));
        // The cost turns red when the energy does not cover it; energy equal to the cost is
        // enough.
        cnt->SetColor(energy >= cost ? eng::Color(1, 1, 1, 1) : eng::Color(1, 0, 0, 1));
    }
    // Once units have been donated in this stage the button is grey, and OnGatherClick refuses a
    // grey button, so the dispatch dialog cannot be opened from here again.
    if (GrayGraphics* gray = _btnGatherGray.get()) {
        gray->SetGray(stage->gatheringUnitNum > 0);
    }
    // Kept for OnGatherClick, which therefore judges by the energy of the last refresh.
    _enoughEnergy = energy >= cost;
}

// The look after settlement: no countdown, no gather button, and the reward button only for a
// player who donated. It reads the stage anew because it also runs from a tick, long after
// RefreshUI.
void UIGatherBattle::ShowSettled() {
    SetText(Tip(9), {});
    SetShown(_btnGather.get(), false);
    const auto stage = CurrentStage();
    SetShown(_btnReward.get(), stage && stage->gatheringUnitNum > 0);
}

// Stops any running countdown first, so two tasks never take seconds off the same field.
// `duration` only decides whether to count at all: 0 or less is settled at once.
void UIGatherBattle::UpdateEndTime(int32_t duration) {
    StopCountdown();
    if (duration < 1) {
        ShowSettled();
        return;
    }
    Scheduler::Instance()->AddLoopTask(Action(this, &UIGatherBattle::OnUpdateEndTime), -1, 1, 0);
}

// Each tick takes 1 off `_remainTime`. From 2, the first tick shows 1 and the second reaches 0,
// which switches to the settled look and removes the task.
void UIGatherBattle::OnUpdateEndTime() {
    --_remainTime;
    if (_remainTime < 1) {
        ShowSettled();
        StopCountdown();
        return;
    }
    SetText(Tip(9), Localization::GetText("campaign_text_68", Utility::ToDHM(_remainTime)));
    // Undoes the settled look when a refresh brings a new settlement time: gather comes back and
    // reward goes. Testing the active state first avoids setting it on every tick.
    if (_btnGather && !_btnGather->GameObject().ActiveSelf()) {
        SetShown(_btnGather.get(), true);
    }
    if (_btnReward && _btnReward->GameObject().ActiveSelf()) {
        SetShown(_btnReward.get(), false);
    }
}

// The grey check comes first, so a player who has already donated gets no message about energy.
void UIGatherBattle::OnGatherClick() {
    if (_btnGatherGray && _btnGatherGray->IsGray()) {
        return;
    }
    if (_enoughEnergy) {
        DialogsPort::Current()->OpenUI("UIDispatch", nullptr, true);
        return;
    }
    ShowMessage("campaign_text_183", EMessageTipsStyle::ERROR);
}

void UIGatherBattle::OnRewardClick() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    const auto stage = campaign ? campaign->CurStageData() : nullptr;
    if (!stage) {
        return;
    }
    // Both scores are stored before the request goes out, because the CampaignStageReward handler
    // prints them when the answer comes.
    _killEnemyCntCache = stage->gatheringScore;
    _scoreCntCache = stage->gatheringPersonalScore;
    // The request takes the current stage less one: at stage 3 it sends 2.
    CampaignMgr::Instance()->ReqCampaignStageReward(campaign->ID, campaign->CurStage() - 1, kRewardMuster);
}

// Only shows the panel; RefreshUI has already filled it.
void UIGatherBattle::OnRewardDisplayClick() { SetShown(_rewardDisplay.get(), true); }

}  // namespace wendle
