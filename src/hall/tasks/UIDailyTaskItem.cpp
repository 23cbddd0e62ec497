// One row of the daily tasks list.
#include "hall/tasks/UIDailyTaskItem.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/FeatureGatePorts.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/text/AsciiText.h"
#include "player/EGotoFunctionType.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Shows the current task of one group as a list row and turns the row's two buttons into a claim
// request and a jump event. SetFillParam takes the group from the list: a new group redraws the
// whole row, the same group only its claim state and time. The refreshes and click handlers ask
// the group for its current task each time instead of storing it, and stop early when there is
// none. The time text runs on a repeating UpdateTime that works from _tmpEndTime and is cancelled
// when the row is disabled.
constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Common/";
constexpr int32_t kHeroAltar = 44;  // `BUILDING_HERO_ALTAR`
constexpr float kTimeStep = 0.5f;   // seconds between two time texts

// Builds the getter and setter from a member pointer, so the single image, text and button fields
// share one piece of code.
template <class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> UIDailyTaskItem::*member) {
    using T = UIDailyTaskItem;
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIDailyTaskItem;
    std::vector<eng::UiField> fields = {
        Ref<eng::Image>("imgIcon", "Image", &T::imgIcon),
        Ref<eng::Image>("imgIconBG", "Image", &T::imgIconBG),
        Ref<eng::Text>("txtContent", "Text", &T::txtContent),
        Ref<eng::Text>("txtProc", "Text", &T::txtProc),
        Ref<eng::Text>("txtTime", "Text", &T::txtTime),
        Ref<eng::Button>("btnGet", "Button", &T::btnGet),
        ObjectRef<T>(
            "goGot", [](const T& t) { return t.goGot.get(); }, [](T& t, eng::SceneObject* o) { t.goGot = o; }),
        Ref<eng::Button>("btnBg", "Button", &T::btnBg),
        Ref<eng::Image>("SprAct", "Image", &T::SprAct),
    };
    // Adds the numbered fields, goAwdObj0 and txtAwd0 up to goAwdObj3 and txtAwd3. The accessors
    // capture i by value because they are called after the loop has ended.
    for (int i = 0; i < T::kAwardSlots; ++i) {
        fields.push_back(ComponentRef<T, eng::Image>(
            "goAwdObj" + std::to_string(i), "Image", [i](const T& t) { return t.goAwdObj[i].get(); },
            [i](T& t, eng::Image* r) { t.goAwdObj[i] = r; }));
        fields.push_back(ComponentRef<T, eng::Text>(
            "txtAwd" + std::to_string(i), "Text", [i](const T& t) { return t.txtAwd[i].get(); },
            [i](T& t, eng::Text* r) { t.txtAwd[i] = r; }));
    }
    table.Register<T>("UIDailyTaskItem", std::move(fields));
}

// The constant exists for its initialiser, which hands RegisterFields to the type table during
// static initialisation, so no other code has to call it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

// Qualities 1 to 4 have their own colours. Any other value gives white, including the 0 that
// RefreshAll passes for a task without a config row.
eng::Color QualityColor(int32_t quality) {
    switch (quality) {
        case 1:
            return {0, 1, 0};
        case 2:
            return {0, 1, 1};
        case 3:
            return {1, 0.239216f, 0.870588f};
        case 4:
            return {1, 0.52549f, 0.031373f};
        default:
            return eng::Color::White();
    }
}

}  // namespace

// Runs on every enable, so the old listeners are removed first; otherwise a row enabled twice
// would send two claims for one press.
void UIDailyTaskItem::OnEnable() {
    if (eng::Button* b = btnGet.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIDailyTaskItem::OnClickGet));
    }
    if (eng::Button* b = btnBg.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIDailyTaskItem::OnClickGoto));
    }
}

// Only the timer stops here; the group and end time are kept. RefreshTime starts it again, on the
// next fill.
void UIDailyTaskItem::OnDisable() { CancelInvoke(&UIDailyTaskItem::UpdateTime); }

void UIDailyTaskItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<TaskGroupData> group = param.Shared<TaskGroupData>();
    if (!group) {
        return;
    }
    if (group == _data) {
        RefreshState();
        return;
    }
    _data = std::move(group);
    RefreshAll();
}

// Needs _data to be set, since it is dereferenced without a check; SetFillParam stores the group
// just before the call.
void UIDailyTaskItem::RefreshAll() {
    const TaskItemPtr task = _data->CurShowTask();
    if (!task) {
        return;
    }
    const auto& row = task->CfgData();
    if (row && row->extraData) {
        ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), row->extraData->iconName, kIconRoot, false, 1);
    }
    if (imgIconBG) {
        imgIconBG->SetColor(QualityColor(row ? row->quality : 0));
    }
    SetText(txtContent, task->Content());
    SetText(txtProc, task->CurProgressTxt());
    // Clears the time left by the previous group, because RefreshTime leaves the text alone when
    // the new task has no linked activity.
    SetText(txtTime, "");
    int slot = 0;
    // Activity points, when there are any, take slot 0 and push the item awards one slot along.
    // With activeValue 20 and two awards, slot 0 shows 20, slots 1 and 2 show awards 0 and 1, and
    // slot 3 is hidden.
    if (row && row->activeValue >= 1) {
        SetShown(goAwdObj[0], true);
        SetShown(txtAwd[0], true);
        if (goAwdObj[0] && SprAct) {
            goAwdObj[0]->SetSprite(SprAct->sprite());
        }
        SetText(txtAwd[0], std::to_string(row->activeValue));
        slot = 1;
    }
    size_t reward = 0;
    // Runs over the slots, not the awards, so slots filled by an earlier task get hidden. Awards
    // beyond the last slot are not drawn: four fit without activity points, three with them.
    for (; slot < kAwardSlots; ++slot, ++reward) {
        const bool shown = row && reward < row->awards.size();
        SetShown(goAwdObj[slot], shown);
        SetShown(txtAwd[slot], shown);
        if (!shown) {
            continue;
        }
        ImageRefHelperExt::SetSpriteFromReward(goAwdObj[slot].get(), row->awards[reward]);
        SetText(txtAwd[slot], std::to_string(row->awards[reward].number));
    }
    RefreshState();
}

void UIDailyTaskItem::RefreshState() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    // A claimed task swaps the button for the goGot mark. An unclaimed one keeps the button
    // visible, but it can be pressed only once the task is completed.
    const bool claimed = task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);
    SetShown(btnGet, !claimed);
    if (btnGet) {
        btnGet->SetInteractable(task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    }
    SetShown(goGot.get(), claimed);
    RefreshTime();
}

void UIDailyTaskItem::RefreshTime() {
    // Cancelled before any exit, so a refresh replaces the running timer and a task without an
    // activity end is left with none.
    CancelInvoke(&UIDailyTaskItem::UpdateTime);
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    const auto row = task ? task->CfgData() : nullptr;
    if (!row || !row->extraData || row->extraData->Activity.empty()) {
        return;
    }
    const std::optional<int32_t> type = ParseAsciiInt<int32_t>(row->extraData->Activity);
    if (!type) {
        return;
    }
    const std::optional<int64_t> end = ActivityMgrPort::Current()->GetEndTimeFromType(*type);
    if (!end) {
        return;
    }
    _tmpEndTime = *end;
    // The first text is written at once instead of after the first half second. The timer is then
    // started only if the end is still ahead.
    UpdateTime();
    if (_tmpEndTime - Utility::GetServerTime() > 0) {
        InvokeRepeating(&UIDailyTaskItem::UpdateTime, kTimeStep, kTimeStep);
    }
}

// Works out the time left from the server clock on each step, so late or skipped steps add no
// error. With an end of 1000, a step at 940 shows 60 seconds; one at 1000 gets 0, clears the text
// and stops the timer.
void UIDailyTaskItem::UpdateTime() {
    const int64_t left = _tmpEndTime - Utility::GetServerTime();
    if (left > 0) {
        // The end comes from the server's activity table: a far end is held to the text's 32-bit range, not wrapped.
        SetText(txtTime, Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX))));
        return;
    }
    SetText(txtTime, "");
    CancelInvoke(&UIDailyTaskItem::UpdateTime);
}

// The task's state is not tested here; RefreshState makes the button pressable only while the task
// is completed.
void UIDailyTaskItem::OnClickGet() {
    if (const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr) {
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, {}, false);
    }
}

void UIDailyTaskItem::OnClickGoto() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    const auto row = task ? task->CfgData() : nullptr;
    if (!row || !row->extraData) {
        return;
    }
    const std::optional<int32_t> gotoType = ParseAsciiInt<int32_t>(row->extraData->gotoFunc);
    if (!gotoType) {
        return;
    }
    // A jump to hero recruiting needs the altar built, at level 1 or higher; until then the press
    // does nothing.
    if (*gotoType == static_cast<int32_t>(EGotoFunctionType::HeroRecruit)) {
        const auto altar = BuildingMgr::Instance()->GetBuildingData(kHeroAltar);
        if (!altar || altar->Level() <= 0) {
            return;
        }
    }
    // Running and completed tasks both jump; a claimed one does not.
    if (task->CurState() != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD)) {
        CEventManager::FireEvent(EventSender(this), CEvent::GotoEvent(static_cast<EGotoFunctionType>(*gotoType)));
    }
}

}  // namespace wendle
