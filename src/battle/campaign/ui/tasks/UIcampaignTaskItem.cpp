// One dispatch task row.
#include "battle/campaign/ui/tasks/UIcampaignTaskItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/CampaignTaskData.h"
#include "battle/campaign/CampaignTaskMgr.h"
#include "battle/campaign/ui/tasks/UICampaignTaskChooseHero.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/CampaignMessages.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/BPAwardCellView.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/UIPopupCost.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIcampaignTaskItem;
using widget_show::SetShown;
using widget_show::SetText;
using Status = BPAwardCellView::AwardStatus;

// One key serves the `Add` before the speed-up request and both `Remove` calls in its reply, so
// the lock that was taken is the one that gets lifted.
constexpr const char* kSpeedUpCmd = "game.speedUpCampaignDispatchTask";
constexpr float kLockSeconds = 5;
constexpr int32_t kTaskReward = 3;  ///< the stage reward type of a dispatch task

// Ties each layout field to its member by name. The string must stay the name the layout uses, so
// renaming a member here does not by itself rename the field.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIcampaignTaskItem",
        {MemberComponentRef<eng::Image, &T::_imageBgType>("_imageBgType", "Image"),
         MemberComponentRef<eng::Image, &T::_imageIcon>("_imageIcon", "Image"),
         MemberComponentRef<eng::Text, &T::_textKillEnemyTitle>("_textKillEnemyTitle", "Text"),
         MemberComponentRef<eng::Text, &T::_textScoreTitle>("_textScoreTitle", "Text"),
         MemberObjectRef<&T::_goNode1>("_goNode1"), MemberComponentRef<eng::Text, &T::_textDiff>("_textDiff", "Text"),
         MemberComponentRef<eng::Text, &T::_textCondition>("_textCondition", "Text"),
         MemberComponentRef<eng::Text, &T::_textNeedTimeTitle>("_textNeedTimeTitle", "Text"),
         MemberComponentRef<eng::Text, &T::_textNeedPhysicalTitle>("_textNeedPhysicalTitle", "Text"),
         MemberComponentRef<eng::Button, &T::_btnDispatch>("_btnDispatch", "Button"),
         MemberObjectRef<&T::_goNode2>("_goNode2"), MemberComponentRef<eng::Text, &T::_textDes>("_textDes", "Text"),
         MemberComponentRef<eng::Button, &T::_btnUpSpeed>("_btnUpSpeed", "Button"),
         MemberComponentRef<eng::Button, &T::_btnGet>("_btnGet", "Button"),
         MemberComponentRef<eng::Image, &T::_imageTimeBar>("_imageTimeBar", "Image"),
         MemberComponentRef<eng::Text, &T::_textTime>("_textTime", "Text"),
         MemberComponentRef<UIBPAwardItem, &T::iBPAwardItem>("iBPAwardItem", "UIBPAwardItem"),
         MemberObjectRef<&T::gridLayout>("gridLayout"),
         MemberComponentRef<eng::Text, &T::_textCost>("_textCost", "Text")});
}

// The initializer runs while the program's static objects are built, which hands `RegisterFields`
// over before any layout can ask for the row. The variable exists only for that side effect;
// nothing reads its value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// The colour tags are part of the string, so a value can be dropped into a localized sentence as
// an argument and stand out from the text around it.
std::string White(const std::string& x) { return "<color=#ffffff>" + x + "</color>"; }
std::string Yellow(int64_t n) { return "<color=#fedf36>" + std::to_string(n) + "</color>"; }

/// A duration for the countdown text, kept inside the text's range.
int32_t ForText(int64_t seconds) {
    // A plain cast of a 64-bit difference would wrap, and a far-off end could then read as a
    // negative time. Clamping keeps the sign: 3000000000 becomes 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void ShowMessage(const std::string& text) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(EMessageTipsStyle::NORMAL));
}

/// The text of the child `name` of `button`.
void SetChildText(eng::Button* button, const char* name, const std::string& text) {
    // The label is looked up by name under the button's own object, so the strings passed in
    // `Awake` must match the child names in the layout.
    if (button) {
        SetText(widget_show::ChildComponent<eng::Text>(button->GameObject(), name), text);
    }
}

}  // namespace

// The fields are shipped when the program starts; calling this keeps the widget linked into the program.
void UIcampaignTaskItem::RegisterClass() {}

// Runs the one-time wiring, apart from any task. Whatever depends on the task is left to
// `SetInfo`, which may be called again on the same row.
void UIcampaignTaskItem::Awake() {
    if (eng::Button* b = _btnDispatch.get()) {
        b->onClick.AddListener([this] { OnClickDispatch(); });
    }
    if (eng::Button* b = _btnUpSpeed.get()) {
        b->onClick.AddListener([this] { OnClickUpSpeed(); });
    }
    if (eng::Button* b = _btnGet.get()) {
        b->onClick.AddListener([this] { OnClickGet(); });
    }
    // These three titles start without a value; `SetInfo` writes the same text keys again with the
    // task's numbers filled in.
    SetText(_textScoreTitle.get(), Localization::GetText("campaign_text_89"));
    SetText(_textNeedTimeTitle.get(), Localization::GetText("campaign_text_90"));
    SetText(_textNeedPhysicalTitle.get(), Localization::GetText("campaign_text_91"));
    SetChildText(_btnDispatch.get(), "textButton", Localization::GetText("campaign_text_69"));
    SetChildText(_btnUpSpeed.get(), "textBtnSpeed", Localization::GetText("campaign_text_93"));
    SetChildText(_btnGet.get(), "textBtnGet", Localization::GetText("btn_getres"));
    // For the row's whole life, hidden or not: only the row whose collect waits reacts.
    CEventManager::RegEventHandler<CEvent::CampaignStageReward>(
        this, [this](const EventSender&, const CEvent::CampaignStageReward&) { OnGet(); });
}

// Clears only the flag. `timer_` keeps its handle, and the next `SetInfo` for a running task stops
// that routine before it starts another.
void UIcampaignTaskItem::OnDisable() { counting_ = false; }

// The handler registered in `Awake` captures `this`, so it has to go before the row does;
// otherwise a later reward event would call into a destroyed object.
void UIcampaignTaskItem::OnDestroy() { CEventManager::UnregEventHandler(this); }

// Start plus duration minus the server's present time: a task started at 1000 that lasts 600 has
// 150 seconds left at 1450. With incomplete data the result is 0, which callers treat as already
// due, so no fee is asked.
int64_t UIcampaignTaskItem::Remaining() const {
    if (!_campaignTaskData || !_campaignTaskData->jCCampaignTaskData || !_campaignTaskData->cJsonCampaignTaskItemData) {
        return 0;
    }
    return _campaignTaskData->cJsonCampaignTaskItemData->startTime + _campaignTaskData->jCCampaignTaskData->time -
           Utility::GetServerTime();
}

// The product is truncated toward zero and then limited to the 32-bit range: 0.5 per second with
// 125 seconds left gives 62.5, hence 62. An overdue task gives a negative fee, which
// `OnClickUpSpeed` turns away.
int32_t UIcampaignTaskItem::SpeedUpFee(double costSpeedup, int64_t remaining) {
    const double fee = std::trunc(costSpeedup * static_cast<double>(remaining));
    // Written as a negated comparison so that NaN lands here too, since every ordered comparison
    // with NaN is false. The range must be checked before the cast, because converting an
    // out-of-range double to an integer is undefined behaviour.
    if (!(fee > static_cast<double>(std::numeric_limits<int32_t>::min()))) {
        return fee < 0 ? std::numeric_limits<int32_t>::min() : 0;  // NaN costs nothing
    }
    return fee >= static_cast<double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                           : static_cast<int32_t>(fee);
}

// Binds the row to a task and redraws everything from it. It can hide the row but never shows it
// again, and it starts the countdown only on an active row, so the caller has to activate the row
// first.
void UIcampaignTaskItem::SetInfo(std::shared_ptr<CampaignTaskData> task, eng::SceneObject* content) {
    // A rebound row no longer waits for the collect of its former task, so a late reward event
    // does not announce the new task's rewards.
    isGetAward = false;
    _campaignTaskData = std::move(task);
    content_ = content;
    if (!_campaignTaskData || !_campaignTaskData->jCCampaignTaskData || !_campaignTaskData->cJsonCampaignTaskItemData) {
        // A record whose task the table lacks has nothing to show.
        SetShown(this, false);
        return;
    }
    const JCCampaignTaskData& cfg = *_campaignTaskData->jCCampaignTaskData;
    SetText(_textCost.get(), std::to_string(cfg.cost_strength));
    // Kept as copies so that `ShowReward` can announce them without going back to the task data.
    rewardList = cfg.rewards;
    jifen = cfg.personal_points;
    dijun = cfg.points;
    // The extra record is optional. Without it the icon, background and name are passed on as
    // empty strings.
    const JCCampaignTaskEX* extra = cfg.extraData.get();
    ImageRefHelperExt::SetSpriteDynamic(_imageIcon.get(), extra ? extra->icon : std::string(), kIconRoot);
    ImageRefHelperExt::SetSpriteDynamic(_imageBgType.get(), extra ? extra->background : std::string(), kBgRoot);
    SetText(_textScoreTitle.get(),
            Localization::GetText("campaign_text_89", White(std::to_string(cfg.personal_points))));
    SetText(_textKillEnemyTitle.get(), Localization::GetText("campaign_text_88", White(std::to_string(cfg.points))));
    SetText(_textDiff.get(), extra ? Localization::GetText(extra->name) : std::string());
    SetText(_textCondition.get(), Localization::GetText("campaign_text_87", Yellow(cfg.GetConditionToHeroCount()),
                                                        Yellow(cfg.GetConditionToHeroLv())));
    SetText(_textNeedTimeTitle.get(), Localization::GetText("campaign_text_90", White(Utility::ToDHM(cfg.time))));
    SetText(_textNeedPhysicalTitle.get(),
            Localization::GetText("campaign_text_91", White(std::to_string(cfg.cost_strength))));
    // All state-dependent parts go off first, so each case below only turns on what it needs and
    // nothing remains from the previous state.
    SetShown(_goNode1.get(), false);
    SetShown(_goNode2.get(), false);
    SetShown(_btnGet.get(), false);
    SetShown(_btnUpSpeed.get(), false);
    // The default for a task not started or still running, and for a state the switch does not
    // know.
    _awardStatus = static_cast<int32_t>(Status::Unsigned);
    switch (_campaignTaskData->cJsonCampaignTaskItemData->state) {
        case 0:
            SetShown(_goNode1.get(), true);
            break;
        case 1:
            SetShown(_goNode2.get(), true);
            SetShown(_btnUpSpeed.get(), true);
            SetText(_textDes.get(), Localization::GetText("campaign_text_92"));
            // A refresh while the task runs comes through here again; without the stop, two
            // routines would write the same text and bar.
            if (timer_) {
                StopRoutine(timer_);
            }
            // The countdown is started only when the row and all its parents are active.
            // `counting_` records that decision, so a hidden row reports that it does not count.
            counting_ = GameObject().ActiveInHierarchy();
            if (counting_) {
                timer_ = StartRoutine(OnTimer());
            }
            break;
        case 2:
            SetShown(_goNode2.get(), true);
            SetShown(_btnGet.get(), true);
            SetText(_textDes.get(), Localization::GetText("activity_20009_14"));
            SetText(_textTime.get(), Localization::GetText("activity_20009_14"));
            _awardStatus = static_cast<int32_t>(Status::Signed);
            break;
        case 3:
            // The row is hidden, yet the switch still falls out to `SetAwardList`, so its cells
            // are rebuilt as rewarded.
            _awardStatus = static_cast<int32_t>(Status::Rewarded);
            SetShown(this, false);
            break;
        default:
            break;
    }
    // Has to come after the switch, because the cells take the `_awardStatus` chosen there.
    SetAwardList();
}

void UIcampaignTaskItem::SetAwardList() {
    eng::SceneObject* grid = gridLayout.get();
    if (!grid || !_campaignTaskData || !_campaignTaskData->jCCampaignTaskData) {
        return;
    }
    // Counts down so that the indexes still to be visited stay valid even if a destroyed child
    // leaves the list at once. The loop condition tests and then decrements, which lets an
    // unsigned index end at zero without wrapping inside the body.
    for (size_t i = grid->ChildCount(); i-- > 0;) {
        if (eng::SceneObject* child = grid->GetChild(i)) {
            eng::Destroy(child);
        }
    }
    // Checked only after the clearing, so a row without a template ends with an empty grid, not
    // with the cells of an earlier task.
    if (!iBPAwardItem) {
        return;
    }
    for (const JCItemData& reward : _campaignTaskData->jCCampaignTaskData->rewards) {
        UIBPAwardItem* cell = eng::Instantiate(*iBPAwardItem, &grid->transform());
        if (!cell) {
            continue;
        }
        // Shown explicitly, so the cell appears even when the template itself is kept hidden.
        SetShown(cell, true);
        cell->InitItem(reward);
        cell->SetStatus(static_cast<Status>(_awardStatus));
    }
}

// Redraws the time and bar once a second until the task is due, then switches the widgets to the
// collect view. The task's own state is left alone, and the reward cells keep their status until
// `SetInfo` runs again.
eng::Routine UIcampaignTaskItem::OnTimer() {
    const int32_t time = _campaignTaskData->jCCampaignTaskData->time;
    while (true) {
        const int64_t remaining = Remaining();
        SetText(_textTime.get(), Utility::ToDHM(ForText(remaining)));
        if (eng::Image* bar = _imageTimeBar.get()) {
            // The bar fills as time passes: with 600 seconds in total and 150 left it stands at 1
            // - 0.25 = 0.75. A duration of zero or less shows a full bar and avoids the division.
            bar->SetFillAmount(time > 0 ? static_cast<float>(1.0 - static_cast<double>(remaining) / time) : 1.0F);
        }
        co_await eng::WaitSeconds{1};
        // Tests the value taken before the wait, the one just displayed. With 1 second left the
        // loop goes round again; the pass that shows 0 stays up for a second before the collect
        // view replaces it.
        if (remaining < 1) {
            // Overdue: the collect button beside the speed-up until the server's push changes the task.
            if (eng::Image* bar = _imageTimeBar.get()) {
                bar->SetFillAmount(1);
            }
            SetShown(_goNode2.get(), true);
            SetShown(_btnGet.get(), true);
            SetText(_textDes.get(), Localization::GetText("activity_20009_14"));
            SetText(_textTime.get(), Localization::GetText("activity_20009_14"));
            counting_ = false;
            co_return;
        }
    }
}

void UIcampaignTaskItem::OnClickDispatch() {
    if (!_campaignTaskData || !_campaignTaskData->jCCampaignTaskData) {
        return;
    }
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    // Energy equal to the cost is enough. A missing campaign gets the same message as too little
    // energy.
    if (!campaign || campaign->Energy() < _campaignTaskData->jCCampaignTaskData->cost_strength) {
        ShowMessage(Localization::GetText("campaign_text_183"));
        return;
    }
    // The dialog takes its task from this manager field, so it must be set before `OpenUI`.
    CampaignTaskMgr::Instance()->ChooseUICampaignTaskData = _campaignTaskData;
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UICampaignTaskChooseHero>(nullptr, false);
    }
}

void UIcampaignTaskItem::OnClickUpSpeed() {
    if (!_campaignTaskData || !_campaignTaskData->jCCampaignTaskData) {
        return;
    }
    // The fee is fixed at the click: the popup shows this amount even if it stays open while the
    // countdown goes on. The request carries only the task's id, not the price.
    const int32_t fee = SpeedUpFee(_campaignTaskData->jCCampaignTaskData->cost_speedup, Remaining());
    // An overdue task would be sped up for nothing (or a negative price): the server finishes it anyway.
    if (fee < 1) {
        return;
    }
    const int32_t id = _campaignTaskData->jCCampaignTaskData->id;
    // The popup and the network reply can both outlive the row. Holding a reference instead of
    // `this` lets the reply check whether the row still exists.
    eng::Ref<UIcampaignTaskItem> self(this);
    UIPopupCost::Show(Localization::GetText("tip"), Localization::GetText("campaign_text_95", fee), fee,
                      [self, id](bool confirmed) {
                          if (!confirmed) {
                              return;
                          }
                          auto req = CSTcpMsgReq::Create<MsgReqSpeedUpCampaignDispatchTask>();
                          req->id = id;
                          // A speed-up names no heroes, so the request carries an empty map, not a
                          // null one.
                          req->heroIds = std::make_shared<eng::OrderedMap<int64_t, bool>>();
                          auto msg = std::make_shared<CSTcpMsg>();
                          msg->Req = std::move(req);
                          // Taken only after the player confirms and just before sending;
                          // cancelling the popup therefore leaves no lock behind.
                          UIScreenLock::Add(kSpeedUpCmd, kLockSeconds);
                          GameConnector::SendMsg(
                              std::move(msg),
                              [self](const std::shared_ptr<CSTcpMsg>& reply) {
                                  if (UIcampaignTaskItem* row = self.get()) {
                                      row->OnRspSpeedUpCampaignDispatchTask(reply);
                                  } else {
                                      // With the row gone its reply handler cannot run, so the
                                      // lock is lifted here.
                                      UIScreenLock::Remove(kSpeedUpCmd);
                                  }
                              },
                              false, true, false);
                      });
}

void UIcampaignTaskItem::OnRspSpeedUpCampaignDispatchTask(const std::shared_ptr<CSTcpMsg>& msg) {
    // Comes before every early return, so an empty or failed reply also frees the screen.
    UIScreenLock::Remove(kSpeedUpCmd);
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    // The reply itself confirms the speed-up, so the reward is announced directly, without the
    // flag and event that a collect goes through.
    ShowReward();
}

// Only sends the request. The reward is announced later, when the `CampaignStageReward` event
// reaches `OnGet`.
void UIcampaignTaskItem::OnClickGet() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    if (!_campaignTaskData || !_campaignTaskData->cJsonCampaignTaskItemData || !campaign) {
        return;
    }
    // Set before the request, so the flag is already up whenever the event arrives.
    isGetAward = true;
    CampaignMgr::Instance()->ReqCampaignStageReward(_campaignTaskData->cJsonCampaignTaskItemData->id,
                                                    campaign->CurStage() - 1, kTaskReward);
}

void UIcampaignTaskItem::OnGet() {
    // Every row hears every stage reward event, including those for other rows; the flag picks out
    // the one that asked.
    if (!isGetAward) {
        return;
    }
    // Lowered before the announcement, so one collect is announced once and later events pass this
    // row by.
    isGetAward = false;
    ShowReward();
}

// Shared end of collect and speed-up. The update event is fired last because a listener may rebind
// this row through `SetInfo`, which overwrites the rewards and points read above.
void UIcampaignTaskItem::ShowReward() {
    UIPopupReward::Show(rewardList, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0, nullptr);
    ShowMessage(Localization::GetText("campaign_text_213", dijun, jifen));
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignTaskUpdateView());
}

}  // namespace wendle
