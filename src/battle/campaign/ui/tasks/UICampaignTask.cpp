// The dispatch task dialog.
#include "battle/campaign/ui/tasks/UICampaignTask.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/CampaignTaskData.h"
#include "battle/campaign/CampaignTaskMgr.h"
#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "battle/campaign/ui/tasks/UIcampaignTaskItem.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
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
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Fills the dispatch task dialog from the campaign and task managers and sends the paid refresh.
// Opening it, a CampaignTaskUpdateView event and a successful refresh reply all lead to
// SetTaskView, which redraws everything; an energy event redraws only the energy. ShowContent has
// to run first there, because it fetches the _campaignData that the countdown and the energy read.
// Rows are kept in campaignTaskItems_ and reused by position, so a redraw hides them all before
// showing the ones it needs.
constexpr const char* kUpdate = "btnUpdate";  ///< the refresh button

using widget_show::SetShown;
using widget_show::SetText;

constexpr float kLockSeconds = 5;
// The row's object name in the layout. The registered type name is spelt with a "p"
// ("UIcampaignTaskItem"), so the two strings are not interchangeable.
constexpr const char* kRow = "UIcamaignTaskItem";  // (sic)

}  // namespace

// The dialog's widgets, each named once: the title, stage name, broadcast, progress text and bar, the energy, the
// task list with its hidden row template (whose state groups hold their buttons, and whose reward cells' template
// stays outside the grid it fills), the refresh price, the refresh button (greyed as a whole) and the close button.
const BindTable<UICampaignTask>& UICampaignTask::Bindings() {
    using U = UICampaignTask;
    using K = eng::WidgetKind;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const BindTable<U> table{
        Bind::Text("txtTitle", &U::_txtTitle),
        Bind::Text("txtDes", &U::_txtDes),
        Bind::Text("txtBroadcast", &U::_txtBroadcast),
        Bind::Text("txtProgres", &U::_txtProgres),
        Bind::Image("imgProgres", &U::_imgProgres),
        Bind::Text("txtAllDes", &U::_txtAllDes),
        Bind::Part("goEnergy", &U::_goEnergy),
        Bind::Widget(eng::WidgetRow{"goScrollView", K::Svf, {}}, &U::_goScrollView),
        Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIcampaignTaskItem"}, &U::taskItemTemplate_),
        Bind::Part("goResItem", &U::_goResItem),
        Bind::Button(kUpdate, &U::_btnUpdate, &U::OnClickUpdate),
        Bind::OnClick("btnClose", &U::Close),
    };
    return table;
}

// How the widgets are laid out: the task row saved hidden, its widgets below it (each one wired to the reference field
// it fills, none for a label) with its hidden reward cell; the refresh button greyable.
const LayoutHintTable& UICampaignTask::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // Paths are put together from the row name downwards, for example
        // "UIcamaignTaskItem/goNode1/btnDispatch".
        const std::string row(kRow);
        struct Part {
            const char* field;
            std::string path;
            K kind;
        };
        const std::string node1 = "goNode1";
        const std::string dispatch = node1 + "/btnDispatch";
        const std::string node2 = "goNode2";
        const std::string speedUp = node2 + "/btnUpSpeed";
        const std::string get = node2 + "/btnGet";
        // A part with a field name is both created and wired to that field of the row; a null
        // field means the widget is only created.
        const Part parts[] = {{"_goNode1", node1, K::Go},
                              {"_btnDispatch", dispatch, K::Btn},
                              {nullptr, dispatch + "/textButton", K::Txt},
                              {"_goNode2", node2, K::Go},
                              {"_textDes", node2 + "/textDes", K::Txt},
                              {"_btnUpSpeed", speedUp, K::Btn},
                              {nullptr, speedUp + "/textBtnSpeed", K::Txt},
                              {"_btnGet", get, K::Btn},
                              {nullptr, get + "/textBtnGet", K::Txt},
                              {"_imageTimeBar", node2 + "/imageTimeBar", K::Img},
                              {"_textTime", node2 + "/textTime", K::Txt},
                              {"gridLayout", "gridLayout", K::Go}};
        // The row starts hidden because it serves as a template; its values collect field name and
        // widget path pairs, while below collects the widgets themselves.
        eng::WidgetRow item = HiddenHint(row);
        LayoutHintTable below;
        for (const Part& part : parts) {
            if (part.field) {
                item.values.emplace_back(part.field, V::String(row + "/" + part.path));
            }
            below.push_back({row + "/" + part.path, part.kind, {}});
        }
        // The reward cell sits directly under the row, not under gridLayout, and starts inactive
        // because it is a template too.
        const std::string cellField = "iBPAwardItem";
        item.values.emplace_back(cellField, V::String(row + "/" + cellField));
        eng::WidgetRow cell{row + "/" + cellField, K::Registered, "UIBPAwardItem"};
        cell.inactive = true;
        below.push_back(std::move(cell));
        eng::WidgetRow update = HintWithParts(kUpdate, {"GrayGraphics"});
        LayoutHintTable out{std::move(item)};
        Append(out, std::move(below));
        out.push_back(std::move(update));
        return out;
    }();
    return hints;
}

void UICampaignTask::RegisterClass() {
    RegisterBoundWithHints<UICampaignTask, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Sets what does not change between openings. The template is hidden here, so a row copied from it
// has to be shown explicitly, as SetTaskView does.
void UICampaignTask::Awake() {
    CGameUI::Awake();
    SetShown(taskItemTemplate_.get(), false);
    SetText(_txtTitle.get(), Localization::GetText("campaign_text_82"));
    SetText(_txtAllDes.get(), Localization::GetText("campaign_text_96"));
}

// Drops earlier registrations first, so enabling twice cannot leave two handlers that each redraw
// the dialog. The full redraw at the end makes up for events that came while the dialog was hidden
// and unregistered.
void UICampaignTask::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignTaskUpdateView>(
        [this](const EventSender&, const CEvent::CampaignTaskUpdateView&) { UpdateView(); });
    RegEventHandler<CEvent::CampaignUpdateEnergy>(
        [this](const EventSender&, const CEvent::CampaignUpdateEnergy&) { RefreshEnergy(); });
    SetTaskView();
}

void UICampaignTask::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// The object the rows are placed under, or null when the scroll view or its content is missing;
// callers check for that.
eng::SceneObject* UICampaignTask::Content() const {
    eng::RectTransform* content = _goScrollView ? _goScrollView->content() : nullptr;
    return content ? &content->GameObject() : nullptr;
}

void UICampaignTask::SetTaskView() {
    ShowContent();
    const CampaignTaskMgr::TaskMap& all = CampaignTaskMgr::Instance()->GetCampaignTaskDataDic();
    // Refreshing is offered as long as at least one task has state 0, the state that
    // UICampaignTaskChooseHero treats as not started. With no tasks at all the button stays grey.
    bool gray = true;
    for (const auto& [slot, task] : all) {
        if (task && task->cJsonCampaignTaskItemData && task->cJsonCampaignTaskItemData->state == 0) {
            gray = false;
            break;
        }
    }
    if (GrayGraphics* update = _btnUpdate.get()) {
        update->SetGray(gray);
    }
    // Entries without server data are left out here, which is what lets the sort below read the id
    // without a null check.
    tasks_.clear();
    for (const auto& [slot, task] : all) {
        if (task && task->cJsonCampaignTaskItemData) {
            tasks_.push_back(task);
        }
    }
    // Highest id first: ids 3, 9, 5 give rows 9, 5, 3. Equal ids keep the map's order.
    std::stable_sort(tasks_.begin(), tasks_.end(), [](const auto& a, const auto& b) {
        return a->cJsonCampaignTaskItemData->id > b->cJsonCampaignTaskItemData->id;
    });
    RefreshEnergy();
    if (!tasks_.empty() && tasks_.front()->jCCampaignTaskData && _goResItem) {
        // Works on a copy, so the price in the shared config record is not handed out for change.
        JCItemData price = tasks_.front()->jCCampaignTaskData->cost_refresh;
        _goResItem->SetData(price, true);
    }
    // Hides every row before reuse, so surplus ones disappear: after five tasks, a redraw with
    // three shows rows 0 to 2 and leaves 3 and 4 hidden.
    for (const auto& row : campaignTaskItems_) {
        SetShown(row.get(), false);
    }
    eng::SceneObject* content = Content();
    for (size_t i = 0; i < tasks_.size(); ++i) {
        UIcampaignTaskItem* row = nullptr;
        // An existing row at this position is taken over with whatever task now belongs there; a
        // new one is made only when the place is missing or its row is gone, and only if both
        // template and content exist.
        if (i < campaignTaskItems_.size() && campaignTaskItems_[i]) {
            row = campaignTaskItems_[i].get();
        } else if (taskItemTemplate_ && content) {
            row = widget_show::RowAt(campaignTaskItems_, i, *taskItemTemplate_, &content->transform());
        }
        if (!row) {
            continue;
        }
        SetShown(row, true);
        row->SetInfo(tasks_[i], content);
    }
}

// Fetches the current campaign again on each redraw and keeps it for the countdown and the energy.
// Without a campaign the header keeps its last content and the countdown is not restarted.
void UICampaignTask::ShowContent() {
    _campaignData = CampaignMgr::Instance()->GetCurCampaignData();
    if (!_campaignData) {
        return;
    }
    SetText(_txtDes.get(), _campaignData->StageName());
    const int32_t progress = _campaignData->StageProcess();
    SetText(_txtProgres.get(), std::to_string(progress) + "%");
    if (eng::Image* bar = _imgProgres.get()) {
        // Progress is a whole percentage while the bar takes a fraction: 45 shows "45%" and fills
        // 0.45. Dividing by a float avoids integer division, which would give 0 for anything below
        // 100.
        bar->SetFillAmount(static_cast<float>(progress) / 100.0F);
    }
    SetTime();
}

void UICampaignTask::SetTime() {
    SetText(_txtBroadcast.get(), std::string());
    _remainTime = _campaignData ? _campaignData->GetRemainingTime() : 0;
    SetTime(_remainTime);
}

void UICampaignTask::SetTime(int32_t time) {
    SetShown(_txtBroadcast.get(), time > 0);
    if (time <= 0) {
        return;
    }
    _remainTime = time;
    // Ticks once by hand so the text is there at once. Starting from 90, this shows 90 and leaves
    // 89 for the repeat one second later.
    UpdateTime();
    // Each redraw comes through here again, so the running repeat is cancelled first; otherwise
    // two repeats would count down twice as fast.
    CancelInvoke(&UICampaignTask::UpdateTime);
    InvokeRepeating(&UICampaignTask::UpdateTime, 1, 1);
}

void UICampaignTask::UpdateTime() {
    // The stage description is used as a text key, with the formatted remaining time as its
    // argument.
    const std::string desc = _campaignData ? _campaignData->StageDesc() : std::string();
    SetText(_txtBroadcast.get(), Localization::GetText(desc, Utility::ToDHM(_remainTime)));
    // The count may run below zero; stopping at the smallest int32_t keeps the decrement from
    // overflowing, which is undefined for signed integers.
    if (_remainTime > std::numeric_limits<int32_t>::min()) {
        --_remainTime;
    }
}

// Reads the campaign kept by ShowContent, so it does nothing until a redraw has found one.
void UICampaignTask::RefreshEnergy() {
    if (_goEnergy && _campaignData) {
        _goEnergy->SetNum(_campaignData->Energy());
    }
}

void UICampaignTask::OnClickUpdate() {
    // Being grey does not by itself keep this handler from acting, so the state set by SetTaskView
    // is checked again before anything is spent.
    if (!_btnUpdate || _btnUpdate->IsGray()) {
        return;
    }
    const CampaignTaskMgr::TaskMap& all = CampaignTaskMgr::Instance()->GetCampaignTaskDataDic();
    const JCCampaignTaskData* first = nullptr;
    // Looks at the map's first entry only. An empty map, a null task or one without config data
    // leaves first null, and the press does nothing.
    for (const auto& [slot, task] : all) {
        first = task ? task->jCCampaignTaskData.get() : nullptr;
        break;
    }
    if (!first) {
        return;
    }
    JCItemData price = first->cost_refresh;
    // With enough of the resource the request goes out at once; otherwise the method falls through
    // to the pay dialog at the end.
    if (BagMgr::Instance()->CheckResEnough(price.BigType(), price.number, 0)) {
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Req = CSTcpMsgReq::Create<MsgReqRefreshCampaignDispatchTask>();
        // Locked before sending, so the lock is already in place whenever the reply comes. Both
        // branches of the callback take it off again.
        UIScreenLock::Add(kRefreshCmd, kLockSeconds);
        // The callback holds a Ref and not a bare this, because the dialog may be gone when the
        // reply arrives.
        eng::Ref<UICampaignTask> self(this);
        GameConnector::SendMsg(
            std::move(msg),
            [self](const std::shared_ptr<CSTcpMsg>& reply) {
                if (UICampaignTask* dlg = self.get()) {
                    dlg->OnRspRefreshCampaignDispatchTask(reply);
                } else {
                    // With the dialog gone there is nothing to redraw, but the screen lock does
                    // not belong to the dialog and still has to be removed.
                    UIScreenLock::Remove(kRefreshCmd);
                }
            },
            false, true, false);
        return;
    }
    eng::Ref<UICampaignTask> self(this);
    // The callback captures its own copy of the price, as the local one ends with this method; it
    // then sets the shown cost again if the dialog still exists.
    Global::ShowPayRec(&price, false, [self, price]() mutable {
        if (UICampaignTask* dlg = self.get(); dlg && dlg->_goResItem) {
            dlg->_goResItem->SetData(price, true);
        }
    });
}

void UICampaignTask::OnRspRefreshCampaignDispatchTask(const std::shared_ptr<CSTcpMsg>& msg) {
    // Comes before every early return, so an empty or failed reply does not leave the screen
    // locked.
    UIScreenLock::Remove(kRefreshCmd);
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    // The redraw reads the tasks from CampaignTaskMgr, not from the reply, and comes before the
    // slide so that the new rows are what moves in.
    UpdateView();
    eng::SceneObject* content = Content();
    if (!content) {
        return;
    }
    eng::Transform* t = &content->transform();
    // Starts the content at x = -863 and lets the tween bring it to 0 in half a second; setting y
    // to 0 as well drops any earlier scroll offset.
    t->SetLocalPosition(eng::Vector3(kSlideFrom, 0, 0));
    // Snapped to whole units on the way, as the list always slid in.
    eng::TweenManager::Get()
        .To<float>([t] { return t->LocalPosition().x; },
                   [t](const float& x) {
                       // Reads the position afresh on each step and replaces x alone, so y and z
                       // are kept. For example, x = -431.4 is set as -431.
                       eng::Vector3 v = t->LocalPosition();
                       v.x = std::round(x);
                       t->SetLocalPosition(v);
                   },
                   0.0F, kSlideSeconds)
        .SetTarget(t, t->Life());
}

}  // namespace wendle
