// The year-beast tasks: the widgets, the cells, the ammunition count and the claim-all.
#include "activities/ui/events/nian/UINianTaskDiglog.h"

#include <string>

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/NianBaseTaskCell.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "player/items/PropMgr.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle {
namespace {

bool IsCompleted(const TaskItemPtr& task) {
    return task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
}

}  // namespace

std::vector<eng::WidgetRow> UINianTaskDiglog::Widgets() {
    using K = eng::WidgetKind;
    const std::string cell = "goScrollView/goNianTaskItem";
    std::vector<eng::WidgetRow> w = {
        {"txtTitle", K::Txt, {}},
        {"txtGetAllAward", K::Txt, {}},
        {"txtTime", K::Txt, {}},
        {"btnClose", K::Btn, {}},
        {"btnGetAllAward", K::Btn, {}, {"GrayGraphics"}},
        {"goResItem", K::Go, {}},
        {"goResItem/txtRes", K::Txt, {}},
        {"goScrollView", K::Svf, {}},
        UILink::NestedRow(cell,
                          {"txtJL", "txtName", "txtTaskDes", "txtJinDu", "txtState1", "txtState3", "btnGetAward",
                           "imgIcon", "imgJinDu", "goAwardItem", "grid"},
                          {"NianBaseTaskCell"}, true),
    };
    for (const eng::WidgetRow& part : std::vector<eng::WidgetRow>{
             {cell + "/txtJL", K::Txt, {}},
             {cell + "/txtName", K::Txt, {}},
             {cell + "/txtTaskDes", K::Txt, {}},
             {cell + "/txtJinDu", K::Txt, {}},
             {cell + "/txtState1", K::Txt, {}},
             {cell + "/txtState3", K::Txt, {}},
             {cell + "/btnGetAward", K::Btn, {}},
             {cell + "/btnGetAward/txtDes", K::Txt, {}},
             {cell + "/imgIcon", K::Img, {}},
             {cell + "/imgJinDu", K::Img, {}},
             {cell + "/goAwardItem", K::Registered, "UIPropItem"},
             {cell + "/grid", K::Go, {}},
         }) {
        w.push_back(part);
    }
    return w;
}

void UINianTaskDiglog::RegisterClass() {
    DialogRegistry::Register<UINianTaskDiglog, CGameUI>(kResKey, true, Widgets());
}

void UINianTaskDiglog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    btnGetAllAward_ = link->Get("btnGetAllAward");
    goResItem_ = link->Get("goResItem");
    goScrollView_ = link->Get<eng::ScrollRect>("goScrollView");
    goNianTaskItem_ = link->Get<NianBaseTaskCell>("goNianTaskItem");
    if (NianBaseTaskCell* tmpl = goNianTaskItem_.get()) {
        tmpl->GameObject().SetActive(false);
    }
    link->AddClickEvent("btnClose", UILink::ClickHandler(this, &UINianTaskDiglog::OnClickClose));
    link->AddClickEvent("btnGetAllAward", UILink::ClickHandler(this, &UINianTaskDiglog::OnClickGetAllAward));
    SetInfo();
    if (eng::Text* t = link->Get<eng::Text>("txtTitle")) {
        t->SetText(Localization::GetText("nian_beast_36"));
    }
    if (eng::Text* t = link->Get<eng::Text>("txtGetAllAward")) {
        t->SetText(Localization::GetText("battlepass_login_text_7"));
    }
}

void UINianTaskDiglog::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { SetInfo(); });
}

void UINianTaskDiglog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UINianTaskDiglog::SetResItem() {
    eng::SceneObject* res = goResItem_.get();
    eng::Transform* child = res ? res->transform().Find("txtRes") : nullptr;
    if (auto* t = child ? child->GameObject().GetComponent<eng::Text>() : nullptr) {
        t->SetText(std::to_string(PropMgr::Instance()->GetPropsCountById(ITEMID)));
    }
}

void UINianTaskDiglog::SetInfo() {
    _tasks = NianMgr::Instance()->tasks();
    SetResItem();
    bool any = false;
    for (const TaskItemPtr& task : _tasks) {
        any = any || IsCompleted(task);
    }
    eng::SceneObject* claimAll = btnGetAllAward_.get();
    if (auto* gray = claimAll ? claimAll->GetComponent<GrayGraphics>() : nullptr) {
        gray->SetGray(true);
        if (any) {
            gray->SetGray(false);
        }
    }
    if (!_cells.empty()) {
        for (size_t i = 0; i < _cells.size() && i < _tasks.size(); ++i) {
            if (NianBaseTaskCell* cell = _cells[i].get()) {
                cell->SetBaseInfo(_tasks[i]);
            }
        }
        return;
    }
    NianBaseTaskCell* tmpl = goNianTaskItem_.get();
    eng::ScrollRect* scroll = goScrollView_.get();
    eng::Transform* content = scroll ? static_cast<eng::Transform*>(scroll->content()) : nullptr;
    if (!tmpl || !content) {
        return;
    }
    for (const TaskItemPtr& task : _tasks) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), content);
        NianBaseTaskCell* cell = copy ? copy->GetComponent<NianBaseTaskCell>() : nullptr;
        if (!cell) {
            continue;
        }
        copy->SetActive(true);
        cell->SetBaseInfo(task);
        _cells.emplace_back(cell);
    }
}

void UINianTaskDiglog::OnClickGetAllAward() {
    eng::SceneObject* claimAll = btnGetAllAward_.get();
    const auto* gray = claimAll ? claimAll->GetComponent<GrayGraphics>() : nullptr;
    if ((gray && gray->IsGray()) || _tasks.empty()) {
        return;
    }
    awards.clear();
    for (const TaskItemPtr& task : _tasks) {
        if (IsCompleted(task) && task->CfgData()) {
            awards.insert(awards.end(), task->CfgData()->awards.begin(), task->CfgData()->awards.end());
        }
    }
    const TaskItemPtr& first = _tasks.front();
    const int32_t group = first && first->CfgData() ? first->CfgData()->groupId : 0;
    eng::Ref<UINianTaskDiglog> self(this);
    TaskMgr::Instance()->ReqReceiveQuestsReward(group, [self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UINianTaskDiglog* d = self.get()) {
            d->OnGetAward(msg);
        }
    });
}

void UINianTaskDiglog::OnGetAward(const std::shared_ptr<CSTcpMsg>& result) {
    if (!result || !result->Rsp || result->Rsp->code != 0) {
        return;
    }
    UIPopupReward::Show(awards, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0, nullptr);
    SetInfo();
}

}  // namespace wendle
