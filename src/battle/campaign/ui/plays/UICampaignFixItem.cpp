// One repair mission of the repair play.
#include "battle/campaign/ui/plays/UICampaignFixItem.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/CampaignRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UICampaignFixItem;
using widget_show::SetShown;
using widget_show::SetText;

// These values are compared directly with the state in the mission's record, so they have to keep
// the numbers the record uses.
constexpr int32_t kRunning = 1;    ///< `QUEST_STAT_RUNNING`
constexpr int32_t kCompleted = 2;  ///< `QUEST_STAT_COMPLETED`
constexpr int32_t kNotStart = 0;   ///< `QUEST_STAT_NOT_START`
constexpr int32_t kRewarded = 3;   ///< `QUEST_STAT_COMPLETED_REWARD`
// UICampaignFix compares the type in stage reward events with the same value, so the two constants
// have to change together.
constexpr int32_t kRepairReward = 2;
constexpr float kTipSeconds = 2;

// The two content members are registered as plain scene objects, without a component type; the
// others name the component they expect. ShowState also relies on where `_txtTime` and
// `_imgProcess` sit in the layout.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICampaignFixItem",
        {MemberComponentRef<eng::Image, &T::_imgBg>("_imgBg", "Image"),
         MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
         MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
         MemberComponentRef<eng::Text, &T::_txtSvrProcess>("_txtSvrProcess", "Text"),
         MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
         MemberComponentRef<eng::Text, &T::_txtInfo>("_txtInfo", "Text"),
         MemberComponentRef<eng::Image, &T::_imgProcess>("_imgProcess", "Image"),
         MemberComponentRef<eng::Text, &T::_txtProcessTime>("_txtProcessTime", "Text"),
         MemberComponentRef<ResItem, &T::_costTemp>("_costTemp", "ResItem"),
         MemberObjectRef<&T::_costContent>("_costContent"), MemberObjectRef<&T::_rewardContent>("_rewardContent"),
         MemberComponentRef<eng::Button, &T::_btnStart>("_btnStart", "Button"),
         MemberComponentRef<eng::Button, &T::_btnAcc>("_btnAcc", "Button"),
         MemberComponentRef<eng::Button, &T::_btnComplete>("_btnComplete", "Button"),
         MemberComponentRef<UICampaignBtnFightByEnergy, &T::_fightBtnItem>("_fightBtnItem",
                                                                           "UICampaignBtnFightByEnergy")});
}

// Initialising this flag ships the field registration while the program's statics are set up; its
// value is not used.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// Whole seconds of `t` for the countdown text, kept inside the text's range.
int32_t WholeSeconds(float t) {
    // The negated comparison also catches NaN, which fails every comparison and would otherwise
    // reach the cast.
    if (!(t > static_cast<float>(std::numeric_limits<int32_t>::min()))) {
        return std::numeric_limits<int32_t>::min();
    }
    // The largest int32_t rounds up to 2147483648 as a float, so `>=` stops every value that the
    // cast below could not hold.
    if (t >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    // The cast drops the fraction: 59.9 becomes 59.
    return static_cast<int32_t>(t);
}

// Earlier listeners are removed first, so a click runs one action however often the button is
// bound. A button missing from the layout is skipped.
template <class F>
void Bind(eng::Button* button, F action) {
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(action);
    }
}

}  // namespace

// The fields are shipped when the program starts; calling this keeps the widget linked into the program.
void UICampaignFixItem::RegisterClass() {}

// These three actions do not depend on the mission, so they are bound once here; the fight button
// gets its action in Show together with the mission's cost.
void UICampaignFixItem::Awake() {
    Bind(_btnStart.get(), [this] { OnStart(); });
    Bind(_btnAcc.get(), [this] { OnAcc(); });
    Bind(_btnComplete.get(), [this] { OnComplete(); });
}

// The price is the remaining seconds times the rate, rounded up: 90 seconds at 0.5 cost 45, and 91
// seconds give 45.5 and cost 46. Results outside the int32_t range are clamped to its ends.
int32_t UICampaignFixItem::AccPrice(float remainTime, double costSpeedup) {
    // Single precision, as the price has always been shown: the rate is narrowed first.
    const float price = std::ceil(remainTime * static_cast<float>(costSpeedup));
    if (!(price > static_cast<float>(std::numeric_limits<int32_t>::min()))) {
        return price < 0 ? std::numeric_limits<int32_t>::min() : 0;  // NaN prices nothing
    }
    if (price >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(price);
}

// Worked out from the running countdown, so the price falls as UpdateTime counts down. Without a
// mission it is 0, which both speed-up methods treat as nothing to buy.
int32_t UICampaignFixItem::CurrentPrice() const {
    return _missionCfg ? AccPrice(_remainTime, _missionCfg->cost_speedup) : 0;
}

bool UICampaignFixItem::Ticking() const { return IsInvoking(&UICampaignFixItem::UpdateTime); }

// Called by the dialog on each refresh and by UpdateTime when the countdown runs out. It reads the
// mission's record anew, so it can be repeated at any moment; a null mission leaves the row as it
// was.
void UICampaignFixItem::Show(int32_t campaignID, std::shared_ptr<const JCCampaignFixData> mission) {
    if (!mission) {
        return;
    }
    // The parameter is taken by value, so UpdateTime can pass `_missionCfg` itself: the move is
    // made from a copy.
    _missionCfg = std::move(mission);
    _campaignID = campaignID;
    _campaignData = CampaignMgr::Instance()->GetCampaignData(campaignID);
    const JCCampaignFixData& cfg = *_missionCfg;
    _missionData = _campaignData ? _campaignData->GetFixingMission(cfg.id) : nullptr;
    // A record that has not started or is already rewarded is treated as no record, so below this
    // point a null `_missionData` means the mission is on offer with its cost and duration.
    if (_missionData && (_missionData->state == kNotStart || _missionData->state == kRewarded)) {
        _missionData.reset();
    }

    ImageRefHelperExt::SetSpriteDynamic(_imgBg.get(), cfg.background(), kAtlas);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), cfg.icon(), kAtlas, true);
    SetText(_txtTitle.get(), Localization::GetText(cfg.name()));
    SetText(_txtSvrProcess.get(), Localization::GetText("campaign_text_34", cfg.points));
    SetText(_txtScore.get(), Localization::GetText("campaign_text_35", cfg.personal_points));
    SetText(_txtTime.get(), Utility::ToDHM(cfg.time));

    ShowState(_missionData ? _missionData->state : kNotStart);
    if (_missionData) {
        // Server seconds are 64-bit: the difference is taken there before it becomes the countdown's float.
        const int64_t left = _missionData->startTime + cfg.time - Utility::GetServerTime();
        _remainTime = static_cast<float>(left);
        SetTime(_remainTime);
    } else {
        // The cost cells are filled only for a mission on offer; ShowState hides their holder once
        // a repair is running or completed.
        InitCost(cfg.cost);
    }
    ShowRewards();

    const int32_t state = _missionData ? _missionData->state : kNotStart;
    // The start button stays hidden in every state: a repair is started with the fight button,
    // whose action below is the same OnStart.
    SetShown(_btnStart.get(), false);
    SetShown(_btnAcc.get(), state == kRunning);
    SetShown(_btnComplete.get(), state == kCompleted);

    // The flag covers the whole campaign, not just this row, and OnStart refuses to start a repair
    // while it is set.
    _isGray = _campaignData && _campaignData->IsHaveFixMission();
    if (UICampaignBtnFightByEnergy* fight = _fightBtnItem.get()) {
        fight->SetInfo(
            cfg.cost_strength, [this] { OnStart(); }, Localization::GetText("campaign_text_37"));
        // A row that has a record of its own is not greyed; the grey marks the other rows, which
        // have to wait.
        fight->SetGray(_isGray && !_missionData);
    }
}

// The holders have no fields of their own and are reached through the parents of the text and the
// image, so moving either in the layout changes what is shown and hidden here. Show must have
// settled `_missionData` before the call.
void UICampaignFixItem::ShowState(int32_t state) {
    eng::SceneObject* duration = _txtTime ? _txtTime->GameObject().parent() : nullptr;
    eng::SceneObject* bar = _imgProcess ? _imgProcess->GameObject().parent() : nullptr;
    eng::SceneObject* area = bar ? bar->parent() : nullptr;
    if (!_missionData) {
        SetShown(_costContent.get(), true);
        SetShown(duration, true);
        SetShown(area, false);
        return;
    }
    // A state other than these two leaves the parts as they are.
    if (state == kRunning || state == kCompleted) {
        SetShown(_costContent.get(), false);
        SetShown(duration, false);
        SetShown(area, true);
        // A completed repair keeps the area for its text but loses the bar.
        SetShown(bar, state == kRunning);
        SetText(_txtInfo.get(), Localization::GetText(state == kRunning ? "campaign_text_40" : "campaign_text_141"));
    }
}

// Needs `_missionCfg` to be set. The cells are fixed parts of the layout, so rewards beyond
// `kRewardCells` are not shown, and cells without a reward are hidden.
void UICampaignFixItem::ShowRewards() {
    eng::SceneObject* content = _rewardContent.get();
    if (!content) {
        return;
    }
    const std::vector<JCItemData>& rewards = _missionCfg->rewards;
    for (int32_t i = 0; i < kRewardCells; ++i) {
        eng::SceneObject* cell = content->FindChild("prop" + std::to_string(i));
        const bool has = static_cast<size_t>(i) < rewards.size();
        SetShown(cell, has);
        UIPropItem* prop = cell ? widget_show::ChildComponent<UIPropItem>(*cell, "goProp") : nullptr;
        if (has && prop) {
            JCItemData reward = rewards[static_cast<size_t>(i)];
            prop->Show(reward);
            prop->SetDescEnable(true);
        }
    }
    // Runs after the cells have been shown or hidden, so that their positions are worked out again
    // at once instead of at the next layout pass.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(widget_show::Rect(content));
}

void UICampaignFixItem::InitCost(const std::vector<JCItemData>& cost) {
    // Cells from an earlier cost list are hidden first and then reused by index: after two costs,
    // a single one shows cell 0 and leaves cell 1 hidden.
    for (const eng::Ref<ResItem>& item : _listItem) {
        SetShown(item.get(), false);
    }
    if (!_costTemp || !_costContent) {
        return;
    }
    for (size_t i = 0; i < cost.size(); ++i) {
        ResItem* item = widget_show::RowAt(_listItem, i, *_costTemp, &_costContent->transform());
        if (!item) {
            continue;
        }
        SetShown(item, true);
        JCItemData entry = cost[i];
        item->SetData(entry, true);
    }
}

// Cancelling first keeps one timer per row however often Show runs. A time of zero or less hides
// the text and starts nothing.
void UICampaignFixItem::SetTime(float t) {
    CancelInvoke(&UICampaignFixItem::UpdateTime);
    SetShown(_txtProcessTime.get(), t > 0);
    if (!(t > 0)) {
        return;
    }
    _remainTime = t;
    // The first update is made directly because the repeating call below waits a second before its
    // first tick.
    UpdateTime();
    // A tick that ran out has read the record again, which may have started a countdown of its own.
    if (_remainTime >= 0 && !Ticking()) {
        InvokeRepeating(&UICampaignFixItem::UpdateTime, 1, 1);
    }
}

// The text and bar are drawn before the second is taken off, so a countdown from 3 shows 3, 2, 1
// and 0; the update that draws 0 brings the time to -1 and reads the record again.
void UICampaignFixItem::UpdateTime() {
    SetText(_txtProcessTime.get(), Utility::ToDHM(WholeSeconds(_remainTime)));
    if (eng::Image* fill = _imgProcess.get(); fill && _missionCfg) {
        // A mission without a duration is done the moment it starts.
        fill->SetFillAmount(_missionCfg->time > 0 ? 1 - _remainTime / static_cast<float>(_missionCfg->time) : 1);
    }
    _remainTime -= 1;
    if (_remainTime < 0) {
        // The timer has to stop here, before Show: SetTime cancels it too, but Show calls that
        // only while the mission has a record, and a later cancel would stop a countdown Show had
        // just started.
        CancelInvoke(&UICampaignFixItem::UpdateTime);
        Show(_campaignID, _missionCfg);  // the server decides whether the repair is done
    }
}

// The checks run in order: another repair, the resources, then the energy. The first that fails
// gives its message and ends the call, so the player sees one reason at a time.
void UICampaignFixItem::OnStart() {
    if (!_missionCfg) {
        return;
    }
    if (_isGray) {
        UIPopupTips::Show(Localization::GetText("campaign_text_182"), kTipSeconds);
        return;
    }
    for (const JCItemData& entry : _missionCfg->cost) {
        if (!BagMgr::Instance()->CheckResEnough(&entry)) {
            UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"), kTipSeconds);
            return;
        }
    }
    if (!_campaignData || _campaignData->Energy() < _missionCfg->cost_strength) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_183"),
                                            static_cast<int32_t>(EMessageTipsStyle::NORMAL));
        return;
    }
    // Only the request is sent; the row itself changes nothing and is drawn again when
    // UICampaignFix handles a campaign event.
    CampaignMgr::Instance()->ReqCampaignBuilding(_missionCfg->id);
}

void UICampaignFixItem::OnAcc() {
    const int32_t price = CurrentPrice();
    if (price < 1) {
        return;
    }
    // The callback may run after this call has returned, when the row may be gone, so it holds a
    // reference that it can test instead of a plain `this`.
    eng::Ref<UICampaignFixItem> self(this);
    const bool enough = BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, price, [self](bool bought) {
        if (bought && self) {
            self->CampaignBuildingAcc();
        }
    });
    // With enough credit the confirmation opens directly; otherwise it waits for the callback to
    // report a purchase.
    if (enough) {
        CampaignBuildingAcc();
    }
}

void UICampaignFixItem::CampaignBuildingAcc() {
    // The price is worked out again because the countdown may have moved on during a purchase; if
    // nothing is left to pay for, no confirmation opens.
    const int32_t price = CurrentPrice();
    if (price < 1 || !_missionCfg) {
        return;
    }
    // The dialog's callback captures the id by value and not the row, so the answer still works if
    // the row is destroyed while the dialog is open.
    const int32_t id = _missionCfg->id;
    DialogsPort::Current()->Open2(Localization::GetText("tip"), Localization::GetText("campaign_text_41", price),
                                  Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"),
                                  [id](int32_t button) {
                                      if (button == DialogsPort::Button1) {
                                          CampaignMgr::Instance()->ReqCampaignBuildingAcc(id);
                                      }
                                  });
}

void UICampaignFixItem::OnComplete() {
    if (!_missionCfg || !_campaignData) {
        return;
    }
    // The request carries the current stage less one, so at stage 3 it sends 2.
    CampaignMgr::Instance()->ReqCampaignStageReward(_missionCfg->id, _campaignData->CurStage() - 1, kRepairReward);
}

}  // namespace wendle
