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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr float kLockSeconds = 5;
constexpr const char* kRow = "UIcamaignTaskItem";  // (sic)

}  // namespace

std::vector<eng::WidgetRow> UICampaignTask::Widgets() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string row(kRow);
    eng::WidgetRow item{row, K::Registered, "UIcampaignTaskItem"};
    item.inactive = true;
    // The state groups hold their buttons, and the reward cells' template stays outside the grid it fills.
    item.values = {{"_goNode1", V::String(row + "/goNode1")},
                   {"_btnDispatch", V::String(row + "/goNode1/btnDispatch")},
                   {"_goNode2", V::String(row + "/goNode2")},
                   {"_textDes", V::String(row + "/goNode2/textDes")},
                   {"_btnUpSpeed", V::String(row + "/goNode2/btnUpSpeed")},
                   {"_btnGet", V::String(row + "/goNode2/btnGet")},
                   {"_imageTimeBar", V::String(row + "/goNode2/imageTimeBar")},
                   {"_textTime", V::String(row + "/goNode2/textTime")},
                   {"gridLayout", V::String(row + "/gridLayout")},
                   {"iBPAwardItem", V::String(row + "/iBPAwardItem")}};
    eng::WidgetRow cell{row + "/iBPAwardItem", K::Registered, "UIBPAwardItem"};
    cell.inactive = true;
    eng::WidgetRow update{"btnUpdate", K::Btn, {}};
    update.parts = {"GrayGraphics"};
    return {{"txtTitle", K::Txt, {}},
            {"txtDes", K::Txt, {}},
            {"txtBroadcast", K::Txt, {}},
            {"txtProgres", K::Txt, {}},
            {"imgProgres", K::Img, {}},
            {"txtAllDes", K::Txt, {}},
            {"goEnergy", K::Registered, "CampaignResItem"},
            {"goScrollView", K::Svf, {}},
            std::move(item),
            {row + "/goNode1", K::Go, {}},
            {row + "/goNode1/btnDispatch", K::Btn, {}},
            {row + "/goNode1/btnDispatch/textButton", K::Txt, {}},
            {row + "/goNode2", K::Go, {}},
            {row + "/goNode2/textDes", K::Txt, {}},
            {row + "/goNode2/btnUpSpeed", K::Btn, {}},
            {row + "/goNode2/btnUpSpeed/textBtnSpeed", K::Txt, {}},
            {row + "/goNode2/btnGet", K::Btn, {}},
            {row + "/goNode2/btnGet/textBtnGet", K::Txt, {}},
            {row + "/goNode2/imageTimeBar", K::Img, {}},
            {row + "/goNode2/textTime", K::Txt, {}},
            {row + "/gridLayout", K::Go, {}},
            std::move(cell),
            {"goResItem", K::Registered, "ResItem"},
            std::move(update),
            {"btnClose", K::Btn, {}}};
}

void UICampaignTask::RegisterClass() { DialogRegistry::Register<UICampaignTask, CGameUI>(kResKey, true, Widgets()); }

void UICampaignTask::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _txtDes = link->Get<eng::Text>("txtDes");
    _txtBroadcast = link->Get<eng::Text>("txtBroadcast");
    _txtProgres = link->Get<eng::Text>("txtProgres");
    _imgProgres = link->Get<eng::Image>("imgProgres");
    _txtAllDes = link->Get<eng::Text>("txtAllDes");
    _goEnergy = link->Get<CampaignResItem>("goEnergy");
    _goScrollView = link->Get<eng::ScrollRect>("goScrollView");
    taskItemTemplate_ = link->Get<UIcampaignTaskItem>(kRow);
    SetShown(taskItemTemplate_.get(), false);
    _goResItem = link->Get<ResItem>("goResItem");
    if (eng::SceneObject* update = link->Get("btnUpdate")) {
        _btnUpdate = update->GetComponent<GrayGraphics>();
    }
    SetText(_txtTitle.get(), Localization::GetText("campaign_text_82"));
    SetText(_txtAllDes.get(), Localization::GetText("campaign_text_96"));
    link->AddClickEvent("btnUpdate", [this] { OnClickUpdate(); });
    link->AddClickEvent("btnClose", [this] { Close(); });
}

void UICampaignTask::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignTaskUpdateView>(
        [this](const EventSender&, const CEvent::CampaignTaskUpdateView&) { UpdateView(); });
    RegEventHandler<CEvent::CampaignUpdateEnergy>(
        [this](const EventSender&, const CEvent::CampaignUpdateEnergy&) { RefreshEnergy(); });
    SetTaskView();
}

void UICampaignTask::OnUIDisable() { CEventManager::UnregEventHandler(this); }

eng::SceneObject* UICampaignTask::Content() const {
    eng::RectTransform* content = _goScrollView ? _goScrollView->content() : nullptr;
    return content ? &content->GameObject() : nullptr;
}

void UICampaignTask::SetTaskView() {
    ShowContent();
    const CampaignTaskMgr::TaskMap& all = CampaignTaskMgr::Instance()->GetCampaignTaskDataDic();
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
    tasks_.clear();
    for (const auto& [slot, task] : all) {
        if (task && task->cJsonCampaignTaskItemData) {
            tasks_.push_back(task);
        }
    }
    std::stable_sort(tasks_.begin(), tasks_.end(), [](const auto& a, const auto& b) {
        return a->cJsonCampaignTaskItemData->id > b->cJsonCampaignTaskItemData->id;
    });
    RefreshEnergy();
    if (!tasks_.empty() && tasks_.front()->jCCampaignTaskData && _goResItem) {
        JCItemData price = tasks_.front()->jCCampaignTaskData->cost_refresh;
        _goResItem->SetData(price, true);
    }
    for (const auto& row : campaignTaskItems_) {
        SetShown(row.get(), false);
    }
    eng::SceneObject* content = Content();
    for (size_t i = 0; i < tasks_.size(); ++i) {
        UIcampaignTaskItem* row = nullptr;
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

void UICampaignTask::ShowContent() {
    _campaignData = CampaignMgr::Instance()->GetCurCampaignData();
    if (!_campaignData) {
        return;
    }
    SetText(_txtDes.get(), _campaignData->StageName());
    const int32_t progress = _campaignData->StageProcess();
    SetText(_txtProgres.get(), std::to_string(progress) + "%");
    if (eng::Image* bar = _imgProgres.get()) {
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
    UpdateTime();
    CancelInvoke(&UICampaignTask::UpdateTime);
    InvokeRepeating(&UICampaignTask::UpdateTime, 1, 1);
}

void UICampaignTask::UpdateTime() {
    const std::string desc = _campaignData ? _campaignData->StageDesc() : std::string();
    SetText(_txtBroadcast.get(), Localization::GetText(desc, Utility::ToDHM(_remainTime)));
    if (_remainTime > std::numeric_limits<int32_t>::min()) {
        --_remainTime;
    }
}

void UICampaignTask::RefreshEnergy() {
    if (_goEnergy && _campaignData) {
        _goEnergy->SetNum(_campaignData->Energy());
    }
}

void UICampaignTask::OnClickUpdate() {
    if (!_btnUpdate || _btnUpdate->IsGray()) {
        return;
    }
    const CampaignTaskMgr::TaskMap& all = CampaignTaskMgr::Instance()->GetCampaignTaskDataDic();
    const JCCampaignTaskData* first = nullptr;
    for (const auto& [slot, task] : all) {
        first = task ? task->jCCampaignTaskData.get() : nullptr;
        break;
    }
    if (!first) {
        return;
    }
    JCItemData price = first->cost_refresh;
    if (BagMgr::Instance()->CheckResEnough(price.BigType(), price.number, 0)) {
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Req = CSTcpMsgReq::Create<MsgReqRefreshCampaignDispatchTask>();
        UIScreenLock::Add(kRefreshCmd, kLockSeconds);
        eng::Ref<UICampaignTask> self(this);
        GameConnector::SendMsg(
            std::move(msg),
            [self](const std::shared_ptr<CSTcpMsg>& reply) {
                if (UICampaignTask* dlg = self.get()) {
                    dlg->OnRspRefreshCampaignDispatchTask(reply);
                } else {
                    UIScreenLock::Remove(kRefreshCmd);
                }
            },
            false, true, false);
        return;
    }
    eng::Ref<UICampaignTask> self(this);
    Global::ShowPayRec(&price, false, [self, price]() mutable {
        if (UICampaignTask* dlg = self.get(); dlg && dlg->_goResItem) {
            dlg->_goResItem->SetData(price, true);
        }
    });
}

void UICampaignTask::OnRspRefreshCampaignDispatchTask(const std::shared_ptr<CSTcpMsg>& msg) {
    UIScreenLock::Remove(kRefreshCmd);
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    UpdateView();
    eng::SceneObject* content = Content();
    if (!content) {
        return;
    }
    eng::Transform* t = &content->transform();
    t->SetLocalPosition(eng::Vector3(kSlideFrom, 0, 0));
    // Snapped to whole units on the way, as the list always slid in.
    eng::TweenManager::Get()
        .To<float>([t] { return t->LocalPosition().x; },
                   [t](const float& x) {
                       eng::Vector3 v = t->LocalPosition();
                       v.x = std::round(x);
                       t->SetLocalPosition(v);
                   },
                   0.0F, kSlideSeconds)
        .SetTarget(t, t->Life());
}

}  // namespace wendle
