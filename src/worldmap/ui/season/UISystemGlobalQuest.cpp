// The season quests page of the world-battle hub.
#include "worldmap/ui/season/UISystemGlobalQuest.h"

#include <algorithm>
#include <utility>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/TaskItemData.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "util/log/DebugLogger.h"
#include "worldmap/ui/season/UISLGQuestPointItem.h"
#include "worldmap/ui/season/UISystemGlobalQuestItem.h"

namespace wendle {
namespace {

using T = UISystemGlobalQuest;

// The string names are what a layout refers to. Widgets uses the same type name and the same field
// names as keys in its page values, so renaming one here means renaming it there too.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISystemGlobalQuest",
        {MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text"),
         MemberComponentRef<eng::Image, &T::_imgProgress>("_imgProgress", "Image"),
         MemberObjectRef<&T::_goPointReward>("_goPointReward"),
         MemberComponentRef<UISLGQuestPointItem, &T::_pointItem>("_pointItem", "UISLGQuestPointItem"),
         MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
         MemberComponentRef<ScrollViewFiller, &T::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
         MemberComponentRef<UISystemGlobalQuestItem, &T::_taskItem>("_taskItem", "UISystemGlobalQuestItem")});
}

// The bool exists for its initialiser, which hands RegisterFields over during static
// initialisation without anyone having to call it. Its value is not read, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Held as an integer because ListsBefore compares states as plain numbers.
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);

/// The point groups sorted by shown-task id; groups without a shown task go last.
TaskGroupList SortedPoints() {
    // A list of the page's own, so sorting it leaves the order in the task manager alone; the
    // groups inside are still the shared ones.
    TaskGroupList points = TaskMgr::Instance()->GetSLGWorldPointConfig();
    // The first half of the pair puts groups with a shown task ahead of those without, the second
    // half orders by id. Groups with ids 7, none and 3 get (0,7), (1,0) and (0,3) and end up as 3,
    // 7, none.
    const auto id = [](const TaskGroupPtr& g) {
        const TaskItemPtr task = g ? g->CurShowTask() : nullptr;
        return task ? std::pair<int32_t, int32_t>{0, task->id} : std::pair<int32_t, int32_t>{1, 0};
    };
    std::stable_sort(points.begin(), points.end(),
                     [&](const TaskGroupPtr& a, const TaskGroupPtr& b) { return id(a) < id(b); });
    return points;
}

/// The shown task's count so far; 0 without one.
int32_t CountOf(const TaskGroupPtr& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    return task ? task->progress : 0;
}

// The count is taken from the last group in sorted order. With no groups the text keeps what it
// had.
void WriteTotal(eng::Text* txt, const TaskGroupList& points) {
    if (txt && !points.empty()) {
        txt->SetText(std::to_string(CountOf(points.back())));
    }
}

}  // namespace

// Lists the page and the parts it needs with full paths: for the root "Hub/Quest",
// at("svfScrollView") gives "Hub/Quest/svfScrollView". The values tie a field to the path of its
// widget, so a path has to read the same in the value and in the row that makes the widget.
std::vector<eng::WidgetRow> UISystemGlobalQuest::Widgets(const std::string& root) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const auto at = [&root](const char* sub) { return root + "/" + sub; };
    eng::WidgetRow page{root, K::Registered, "UISystemGlobalQuest"};
    page.values = {{"_goPointReward", V::String(at("goPointReward"))},
                   {"_pointItem", V::String(at("goPointReward/UISLGQuestPointItem"))},
                   {"_svfScrollView", V::String(at("svfScrollView"))},
                   {"_taskItem", V::String(at("UISystemGlobalQuestItem"))}};
    // The buttons are widgets of their own, so that they carry the image their sprite goes on.
    eng::WidgetRow point{at("goPointReward/UISLGQuestPointItem"), K::Registered, "UISLGQuestPointItem"};
    // This chest is a pattern to copy and stays hidden; InitPoint switches its copies on one by
    // one.
    point.inactive = true;
    point.values = {{"_btnChest", V::String(at("goPointReward/UISLGQuestPointItem/btnChest"))}};
    // The quests are a list of whole rows: the filler's scroll view has a list's room, one row after another.
    eng::WidgetRow list{at("svfScrollView"), K::Registered, "ScrollViewFiller"};
    list.values = {{"ScrollView", V::String(at("svfScrollView/svView"))},
                   {"CellSize", V::Number(130)},
                   {"CellSpace", V::Number(10)}};
    eng::WidgetRow item{at("UISystemGlobalQuestItem"), K::Registered, "UISystemGlobalQuestItem"};
    // Hidden for the same reason: Awake hands it to the list as the template of the quest cells.
    item.inactive = true;
    item.values = {{"_btnClaim", V::String(at("UISystemGlobalQuestItem/btnClaim"))},
                   {"_txtClaim", V::String(at("UISystemGlobalQuestItem/btnClaim/txtClaim"))}};
    // The point chests stand side by side: made in one spot, each lay over the others and only the last took a press.
    return {page,
            {at("goPointReward"), K::Go, {}, {"HorizontalLayoutGroup"}},
            std::move(point),
            {at("goPointReward/UISLGQuestPointItem/btnChest"), K::Btn, {}},
            std::move(list),
            {at("svfScrollView/svView"), K::Svf, {}},
            std::move(item),
            {at("UISystemGlobalQuestItem/btnClaim"), K::Btn, {}},
            {at("UISystemGlobalQuestItem/btnClaim/txtClaim"), K::Txt, {}}};
}

// Compares by value except where the claimable state meets a direct neighbour. With c for
// kCompleted the order is c-2, c, c-1, c+1: c and c-1 are one apart, so c goes first, while c-2
// and c are two apart, so the lower goes first. Equal states are ordered by id, and the comparison
// is strict, as std::stable_sort requires.
bool UISystemGlobalQuest::ListsBefore(int32_t stateA, int32_t idA, int32_t stateB, int32_t idB) {
    if (stateA == stateB) {
        return idA < idB;
    }
    if (stateA - stateB == 1 || stateB - stateA == 1) {
        // Claimable before running and before claimed; of not started and running, the lower state.
        if (stateA == kCompleted || stateB == kCompleted) {
            return stateA == kCompleted;
        }
    }
    return stateA < stateB;
}

// Walks the thresholds up to the first one not reached. With four chests at 10, 20, 40 and 80 and
// a count of 25, the first two are passed, the third is 5 of 20 on its way, and the fill is 2/4 +
// 0.25/4 = 0.5625. The list must come sorted, since each share is measured from the threshold
// before it.
float UISystemGlobalQuest::BarFill(const TaskGroupList& points) {
    const auto n = static_cast<float>(points.size());
    // Leaves before the divisions by n and before points.back(), neither of which works on an
    // empty list.
    if (points.empty()) {
        return 0;
    }
    float fill = 0;
    float previous = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const TaskItemPtr task = points[i] ? points[i]->CurShowTask() : nullptr;
        if (!task) {
            // A group without a shown task adds no threshold, but it still takes up its place in i
            // and n, so the shares of the others stay where their chests are.
            continue;
        }
        const float target = task->CfgData() ? static_cast<float>(task->CfgData()->progress) : 0.0F;
        if (task->CurProgress() < 1) {
            const float count = static_cast<float>(task->progress);
            const float span = target - previous;
            // A threshold not above the previous one has no width of its own: full once reached, else empty.
            const float share = span > 0 ? (count - previous) / span : (count >= target ? 1.0F : 0.0F);
            fill = static_cast<float>(i) / n + share / n;
            break;
        }
        // A threshold that has been reached is where the next share starts.
        previous = target;
    }
    const TaskItemPtr last = points.back() ? points.back()->CurShowTask() : nullptr;
    // If every threshold is reached, the loop ends without having written a fill, so the full bar
    // is set here.
    if (last && last->CurProgress() >= 1) {
        fill = 1;
    }
    return fill;
}

void UISystemGlobalQuest::Awake() {
    if (_svfScrollView) {
        _svfScrollView->SetTemplate(_taskItem ? &_taskItem->GameObject() : nullptr);
        _svfScrollView->SetItemsParams(ScrollItemList(quests_));
        _svfScrollView->RefreshItems(true);
    }
}

// Registers before drawing, then rebuilds the page. Later task updates go to UpdateScrollView
// alone, which keeps the existing chests.
void UISystemGlobalQuest::OnEnable() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { UpdateScrollView(); });
    InitUI();
}

void UISystemGlobalQuest::OnDisable() { CEventManager::UnregEventHandler(this); }

// The order matters: InitPoint appends to _pointList, so the old chests have to be gone first, and
// UpdateScrollView ends in UpdatePoint, which fills the bar and redraws the chests just made.
void UISystemGlobalQuest::InitUI() {
    ClearList();
    InitPoint();
    UpdateScrollView();
}

// The page made these copies and destroys their whole objects, not just the component. A reference
// that is already empty is skipped.
void UISystemGlobalQuest::ClearList() {
    for (const eng::Ref<UISLGQuestPointItem>& chest : _pointList) {
        if (chest) {
            eng::Destroy(&chest->GameObject());
        }
    }
    _pointList.clear();
}

void UISystemGlobalQuest::InitPoint() {
    const TaskGroupList points = SortedPoints();
    if (points.empty()) {
        DebugLogger::Log("list.Count == 0");
        return;
    }
    if (_pointItem && _goPointReward) {
        for (size_t i = 0; i < points.size(); ++i) {
            eng::SceneObject* copy = eng::Instantiate(_pointItem->GameObject(), &_goPointReward->transform());
            auto* chest = copy ? copy->GetComponent<UISLGQuestPointItem>() : nullptr;
            if (!chest) {
                // Stopping here instead of skipping keeps _pointList[i] in step with points[i],
                // which UpdatePoint relies on when it redraws by position.
                break;
            }
            // The copy is taken from a hidden template and has to be switched on.
            copy->SetActive(true);
            chest->SetConfig(points[i], static_cast<int32_t>(i));
            _pointList.emplace_back(chest);
        }
    }
    WriteTotal(_txtPoint.get(), points);
}

// Fetches the quests anew, sorts them, hands them to the list and redraws the visible cells, then
// does the same for the points.
void UISystemGlobalQuest::UpdateScrollView() {
    quests_ = TaskMgr::Instance()->GetSLGWorldTaskConfig();
    const auto key = [](const TaskGroupPtr& g) {
        const TaskItemPtr task = g ? g->CurShowTask() : nullptr;
        return task ? std::pair<int32_t, int32_t>{task->CurState(), task->id} : std::pair<int32_t, int32_t>{0, 0};
    };
    // Groups without a shown task have nothing to list; they go last.
    std::stable_sort(quests_.begin(), quests_.end(), [&](const TaskGroupPtr& a, const TaskGroupPtr& b) {
        const bool hasA = a && a->CurShowTask();
        const bool hasB = b && b->CurShowTask();
        if (hasA != hasB) {
            return hasA;
        }
        if (!hasA) {
            // Two groups without a shown task count as equal, so the stable sort leaves them in
            // the order they came.
            return false;
        }
        const auto [sa, ia] = key(a);
        const auto [sb, ib] = key(b);
        return ListsBefore(sa, ia, sb, ib);
    });
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(ScrollItemList(quests_));
        svf->RefreshItems(true);
        for (const ScrollFillView& view : svf->AllItems()) {
            // The refresh alone is not enough: a cell that is given the group it already has does
            // not redraw itself, though the progress or state of its task may have changed.
            // Inactive cells are passed over.
            if (auto* cell = view.As<UISystemGlobalQuestItem>(); cell && view.GameObject()->ActiveSelf()) {
                cell->UpdateUI();
            }
        }
    }
    UpdatePoint();
}

// Redraws the chests in place and does not create or remove them. The tip is shown only while
// there are no point groups.
void UISystemGlobalQuest::UpdatePoint() {
    const TaskGroupList points = SortedPoints();
    if (points.empty()) {
        DebugLogger::Log("list.Count == 0");
        if (_txtTip) {
            _txtTip->GameObject().SetActive(true);
        }
        return;
    }
    if (_txtTip) {
        _txtTip->GameObject().SetActive(false);
    }
    // Bounded by both lists, as the number of groups may have changed since InitPoint made the
    // chests.
    for (size_t i = 0; i < _pointList.size() && i < points.size(); ++i) {
        if (_pointList[i]) {
            _pointList[i]->SetConfig(points[i], static_cast<int32_t>(i));
        }
    }
    WriteTotal(_txtPoint.get(), points);
    if (_imgProgress) {
        _imgProgress->SetFillAmount(BarFill(points));
    }
}

}  // namespace wendle
