// The year-beast tasks: the widgets, the cells, the ammunition count and the claim-all.
#include "activities/ui/events/nian/UINianTaskDiglog.h"

#include <string>
#include <utility>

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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle {
namespace {

// Shows the tasks that NianMgr hands out, one cell per task, with the ammunition count and a
// claim-all button. SetInfo is the single redraw: Awake runs it first, then a TaskUpdate event or
// a successful claim-all runs it again. It re-reads the tasks into _tasks, which the claim-all
// later works from, and builds the cells on the first complete pass, refilling them after that. A
// click gathers the rewards into awards before the request goes out, and OnGetAward shows them
// once the reply reports success.
constexpr const char* kGetAllLabel = "txtGetAllAward";  ///< the claim-all label
constexpr const char* kGetAll = "btnGetAllAward";       ///< the claim-all button
constexpr const char* kResItem = "goResItem";           ///< the resource
constexpr const char* kScroll = "goScrollView";         ///< the task list

// A null task counts as not completed, so callers can pass list entries without checking them
// first.
bool IsCompleted(const TaskItemPtr& task) {
    return task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
}

constexpr const char* kRes = "txtRes";  ///< the ammunition count under its item

/// The list's cell template.
std::string Cell() { return std::string(kScroll) + "/goNianTaskItem"; }

}  // namespace

// The dialog's widgets, each named once: the title, the claim-all with its label, the time, the way out, the
// ammunition count and the list with its cell template.
const BindTable<UINianTaskDiglog>& UINianTaskDiglog::Bindings() {
    static const BindTable<UINianTaskDiglog> table = [] {
        using U = UINianTaskDiglog;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle_),
            Bind::Text(kGetAllLabel, &U::txtGetAllAward_),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Button(kGetAll, &U::btnGetAllAward_, &U::OnClickGetAllAward),
            Bind::Object(kResItem, &U::goResItem_),
            Bind::Widget(eng::WidgetRow{kScroll, K::Svf, {}}, &U::goScrollView_),
            Bind::Widget(eng::WidgetRow{Cell(), K::Registered, "UILink"}, &U::goNianTaskItem_),
        };
    }();
    return table;
}

// How the widgets are laid out: the time label, the claim-all button greyable, the resource's count below it, and
// the cell template, saved hidden, with the cell's own widgets.
const LayoutHintTable& UINianTaskDiglog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // SetInfo and OnClickGetAllAward both look up GrayGraphics on this button. Without the
        // part the button could neither grey nor refuse a click.
        eng::WidgetRow getAll = HintWithParts(kGetAll, {"GrayGraphics"});
        LayoutHintTable rows{
            HintFor(kGetAllLabel),
            eng::WidgetRow{"txtTime", K::Txt, {}},
            std::move(getAll),
            HintFor(kResItem),
            eng::WidgetRow{std::string(kResItem) + "/" + kRes, K::Txt, {}},
        };
        // The cell's own widgets are listed under the template's path, so a laid-out template
        // carries what NianBaseTaskCell asks for.
        Append(rows, PartHints(NianBaseTaskCell::Widgets(Cell()), Cell()));
        return rows;
    }();
    return hints;
}

void UINianTaskDiglog::RegisterClass() {
    RegisterBoundWithHints<UINianTaskDiglog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UINianTaskDiglog::Awake() {
    CGameUI::Awake();
    // Without a UILink on its object the dialog skips the first draw, the hiding of the template
    // and both labels.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    // Only the copies made in SetInfo are meant to be seen. The template stays inactive, which is
    // why each copy is activated there.
    if (NianBaseTaskCell* tmpl = goNianTaskItem_.get()) {
        tmpl->GameObject().SetActive(false);
    }
    SetInfo();
    if (eng::Text* t = txtTitle_.get()) {
        t->SetText(Localization::GetText("nian_beast_36"));
    }
    if (eng::Text* t = txtGetAllAward_.get()) {
        t->SetText(Localization::GetText("battlepass_login_text_7"));
    }
}

void UINianTaskDiglog::OnUIEnable() {
    // The handler captures a bare `this` and is registered with the dialog as its owner, so it has
    // to be removed in OnUIDisable before the dialog can go away.
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { SetInfo(); });
}

void UINianTaskDiglog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// The count's text is not a bound widget but a child looked up by path on each call. If the item,
// the child or its Text is absent, nothing is written.
void UINianTaskDiglog::SetResItem() {
    eng::SceneObject* res = goResItem_.get();
    eng::Transform* child = res ? res->transform().Find(kRes) : nullptr;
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
        // Grey is the starting point and one completed task lifts it, so the button ends up grey
        // exactly when no task is waiting to be claimed. An empty task list therefore greys it
        // too.
        gray->SetGray(true);
        if (any) {
            gray->SetGray(false);
        }
    }
    // Cells are made once and then refilled in place, cell i with task i. The loop stops at the
    // shorter of the two lists, so neither index can run past its end.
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
    // Returning here leaves _cells empty, so the next SetInfo tries to build the cells again.
    if (!tmpl || !content) {
        return;
    }
    for (const TaskItemPtr& task : taskRows_.First(_tasks)) {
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
    // The grey state left by the last SetInfo decides whether a click counts. The check for an
    // empty list also protects the front() call below.
    if ((gray && gray->IsGray()) || _tasks.empty()) {
        return;
    }
    // Rewards are gathered at the click, while the tasks still read as completed; after the reply
    // their state may have moved on. Clearing first keeps an earlier claim's rewards out of this
    // pop-up.
    awards.clear();
    for (const TaskItemPtr& task : _tasks) {
        if (IsCompleted(task) && task->CfgData()) {
            awards.insert(awards.end(), task->CfgData()->awards.begin(), task->CfgData()->awards.end());
        }
    }
    const TaskItemPtr& first = _tasks.front();
    // The request names one group, taken from the first task. A null first task or one without
    // configuration gives group 0.
    const int32_t group = first && first->CfgData() ? first->CfgData()->groupId : 0;
    // The reply can arrive after the dialog is gone. The Ref then yields null and the reply is
    // dropped, where a captured `this` would dangle.
    eng::Ref<UINianTaskDiglog> self(this);
    TaskMgr::Instance()->ReqReceiveQuestsReward(group, [self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UINianTaskDiglog* d = self.get()) {
            d->OnGetAward(msg);
        }
    });
}

// A missing reply or a non-zero code changes nothing on screen. Only code 0 shows the gathered
// rewards and redraws the cells and the button.
void UINianTaskDiglog::OnGetAward(const std::shared_ptr<CSTcpMsg>& result) {
    if (!result || !result->Rsp || result->Rsp->code != 0) {
        return;
    }
    UIPopupReward::Show(awards, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0, nullptr);
    SetInfo();
}

}  // namespace wendle
