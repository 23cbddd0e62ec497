// The event draw page: its layout fields, the milestone track, the ring's prizes, the draws and the halo run.
#include "activities/ui/events/common/UICommonDraw.h"

#include <algorithm>
#include <string>

#include "activities/LotteryMgr.h"
#include "activities/ui/events/common/MilestoneFill.h"
#include "activities/ui/events/common/UICommonDrawItem.h"
#include "activities/ui/seven/UISevenPointItem.h"
#include "config/items/JCDrop.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICommonDraw;
using widget_show::SetText;

// Binds the page's widgets to its members by their layout names. `_goLayout` and `_pointItem`
// matter most: the ring is read from the children of the first, and the milestones are copies of
// the second.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICommonDraw",
        {MemberComponentRef<eng::Button, &T::_btnDrawOnce>("_btnDrawOnce", "Button"),
         MemberComponentRef<eng::Button, &T::_btnDrawTen>("_btnDrawTen", "Button"),
         MemberComponentRef<eng::Text, &T::_txtOnceCost>("_txtOnceCost", "Text"),
         MemberComponentRef<eng::Text, &T::_txtOnceTen>("_txtOnceTen", "Text"),
         MemberComponentRef<eng::Image, &T::_imgItemOnce>("_imgItemOnce", "Image"),
         MemberComponentRef<eng::Image, &T::_imgItemTen>("_imgItemTen", "Image"),
         MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
         MemberObjectRef<&T::_scrollView>("_scrollView"), MemberObjectRef<&T::_goLayout>("_goLayout"),
         MemberObjectRef<&T::_anim>("_anim"), MemberComponentRef<eng::Text, &T::_txtItemCount>("_txtItemCount", "Text"),
         MemberComponentRef<eng::Image, &T::_imgItem>("_imgItem", "Image"), MemberObjectRef<&T::_goPoint>("_goPoint"),
         MemberComponentRef<UISevenPointItem, &T::_pointItem>("_pointItem", "UISevenPointItem"),
         MemberComponentRef<eng::Image, &T::_imgProgress>("_imgProgress", "Image"),
         MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text")});
}

// Evaluated during static initialization for its side effect, which passes `RegisterFields` to the
// type table.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Sort key of a group: the config row's id, or the task's own id when there is no row. A null
// group or one without a current task gives 0 and so sorts ahead of positive ids.
int32_t ConfigId(const TaskGroupPtr& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    if (!task) {
        return 0;
    }
    return task->CfgData() ? task->CfgData()->id : task->id;
}

/// The task list of `group`, sorted in place by the config id of each group's current task; null when none.
TaskGroupList* SortedGroups(int32_t group) {
    // This is the task manager's own list, not a copy, so the sort changes the order for its other
    // users too. The sort is stable: groups with equal ids keep their relative order.
    TaskGroupList* list = TaskMgr::Instance()->GetTaskListGroupData(group);
    if (list) {
        std::stable_sort(list->begin(), list->end(),
                         [](const TaskGroupPtr& a, const TaskGroupPtr& b) { return ConfigId(a) < ConfigId(b); });
    }
    return list;
}

// Adds one step per group, a default one where there is no task, so step `i` always belongs to
// group `i`. `UpdateUI` relies on this when it turns the walk's stopping place into a list index.
std::vector<MilestoneStep> Steps(const TaskGroupList& list) {
    std::vector<MilestoneStep> steps;
    for (const TaskGroupPtr& group : list) {
        const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
        MilestoneStep s;
        if (task) {
            s.progress = task->progress;
            s.target = task->CfgData() ? task->CfgData()->progress : 0;
        }
        steps.push_back(s);
    }
    return steps;
}

/// The current task's progress of the last group, or nothing for an empty list.
void ShowLastProgress(eng::Text* text, const TaskGroupList& list) {
    if (list.empty() || !list.back()) {
        return;
    }
    if (const TaskItemPtr task = list.back()->CurShowTask()) {
        SetText(text, std::to_string(task->progress));
    }
}

void SetFill(eng::Image* image, float fill) {
    if (image) {
        image->SetFillAmount(fill);
    }
}

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonDraw::~UICommonDraw() = default;

// The button listeners are added once here and not on each refresh, so a click starts one draw.
// `BuildRing` only appends, which is why the ring is emptied before it.
void UICommonDraw::Awake() {
    if (eng::Button* b = _btnDrawOnce.get()) {
        b->onClick.AddListener([this] { OnClickDraw(1); });
    }
    if (eng::Button* b = _btnDrawTen.get()) {
        b->onClick.AddListener([this] { OnClickDraw(10); });
    }
    _imgArr.clear();
    BuildRing();
}

void UICommonDraw::BuildRing() {
    if (eng::SceneObject* ring = _goLayout.get()) {
        for (size_t i = 0; i < ring->ChildCount(); ++i) {
            eng::SceneObject* child = ring->GetChild(i);
            // A child without the component still takes an empty slot, so ring indices stay equal
            // to child positions. Code that reads `_imgArr` must check each slot for null.
            _imgArr.emplace_back(child ? child->GetComponent<UICommonDrawItem>() : nullptr);
        }
    }
}

const JCLotteryData* UICommonDraw::DrawRow(int32_t count) const {
    return LotteryMgr::Instance()->GetDrawConfigFromCount(count, actType_);
}

// Milestone 0 stands one step up and the last one at the full height: with `n` = 4 the step is 992
// / 4 = 248, giving 248, 496, 744 and 992. `n` must not be 0; `InitTask` calls this only inside
// its loop over the groups.
float UICommonDraw::MilestoneY(size_t i, size_t n) const {
    return kTrackHeight / static_cast<float>(n) * static_cast<float>(i + 1);
}

// The count is of the item the row's draw costs. With icons, the same cost item is put on the
// owned display and on both draw buttons.
void UICommonDraw::ShowOwned(const JCLotteryData* row, bool withIcons) {
    if (!row) {
        return;
    }
    SetText(_txtItemCount.get(), std::to_string(PropMgr::Instance()->GetPropsCountById(row->cost.id)));
    if (!withIcons) {
        return;
    }
    for (eng::Image* image : {_imgItem.get(), _imgItemOnce.get(), _imgItemTen.get()}) {
        ImageRefHelperExt::SetSpriteFromReward(image, row->cost, false, 1);
    }
}

// A task update only refreshes: it reuses the milestones built by `SetConfig` and leaves the
// track's scroll position alone.
void UICommonDraw::OnShow() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { UpdateUI(); });
}

// The order matters: both ids are stored first because `DrawRow` and the task lookup read them,
// and `Clear` runs before `InitTask`, which appends to `_pointList`. Calling this again rebuilds
// the milestones.
void UICommonDraw::SetConfig(int32_t actType, int32_t taskGroup) {
    actType_ = actType;
    taskGroup_ = taskGroup;
    Clear();
    InitTask();
    InitUI();
    UpdateUI();
}

void UICommonDraw::Clear() {
    for (const eng::Ref<UISevenPointItem>& item : _pointList) {
        if (UISevenPointItem* p = item.get()) {
            // Destroys the whole scene object of the copy, not just its component. An item already
            // gone is skipped.
            eng::Destroy(&p->GameObject());
        }
    }
    _pointList.clear();
}

void UICommonDraw::InitTask() {
    TaskGroupList* list = SortedGroups(taskGroup_);
    if (!list) {
        if (LogsMissingTasks()) {
            eng::Logger::Write(eng::LogType::Error, "TaskGroupData is null");
        }
        return;
    }
    const size_t n = list->size();
    UISevenPointItem* tmpl = _pointItem.get();
    eng::SceneObject* parent = _goPoint.get();
    for (size_t i = 0; i < n; ++i) {
        // Without a template or parent no milestones are made, but the scroll, bar and progress
        // text below are still set.
        if (!tmpl || !parent) {
            break;
        }
        UISevenPointItem* item = eng::Instantiate(*tmpl, &parent->transform());
        if (!item) {
            break;
        }
        item->GameObject().SetActive(true);
        item->SetConfig((*list)[i]);
        // Items are appended in sorted group order; `UpdateUI` later pairs `_pointList[i]` with
        // group `i` by position alone.
        _pointList.emplace_back(item);
        eng::Transform& t = item->transform();
        const eng::Vector3 at = t.LocalPosition();
        // Only the height changes; x and z stay as they came from the template.
        t.SetLocalPosition({at.x, MilestoneY(i, n), at.z});
    }
    const std::vector<MilestoneStep> steps = Steps(*list);
    if (eng::SceneObject* view = _scrollView.get()) {
        if (auto* scroll = view->GetComponent<eng::ScrollRect>()) {
            scroll->SetVerticalNormalizedPosition(MilestoneFill::WalkOver(steps).value);
        }
    }
    SetFill(_imgProgress.get(), MilestoneFill::TrackFill(steps));
    ShowLastProgress(_txtPoint.get(), *list);
}

void UICommonDraw::InitUI() {
    if (const JCLotteryData* once = DrawRow(1)) {
        SetText(_txtOnceCost.get(), std::to_string(once->cost.number));
    }
    const JCLotteryData* ten = DrawRow(10);
    if (ten) {
        SetText(_txtOnceTen.get(), std::to_string(ten->cost.number));
    }
    // The icons are set only here, from the ten-draw row; later refreshes pass the single-draw row
    // and change just the count.
    ShowOwned(ten, true);
}

void UICommonDraw::UpdateUI() {
    const JCLotteryData* once = DrawRow(1);
    if (once) {
        // The draw counter is a player variable named after the row's group, e.g. "lot_g_12" for
        // group 12, and counts as 0 when unset.
        const int32_t draws =
            SelfPlayerInfo::Instance()->GetPlayerInfo().GetVarValue("lot_g_" + std::to_string(once->group), 0);
        SetText(_txtCount.get(), Localization::GetText("deployed_label", draws, once->guaranteeSteps));
        const std::shared_ptr<JCDrop> drops = JCManager::Instance()->GetConfig<JCDrop>();
        _dropConfig = drops ? drops->GetDropData(once->dropId) : nullptr;
        if (_dropConfig && !_dropConfig->pool.empty()) {
            const std::vector<JCItemData>& pool = _dropConfig->pool.front();
            // Prizes come from the first pool only and are paired with slots by index. With 10
            // prizes and 8 slots the last two are not shown; with 6 prizes the last two slots keep
            // what they had.
            for (size_t i = 0; i < pool.size() && i < _imgArr.size(); ++i) {
                if (UICommonDrawItem* slot = _imgArr[i].get()) {
                    slot->SetConfig(pool[i], actType_);
                }
            }
        }
        _dropConfig = nullptr;  // the table may be reloaded: the entry is not kept past this refresh
    }
    ShowOwned(once, false);
    TaskGroupList* list = SortedGroups(taskGroup_);
    if (!list) {
        return;
    }
    const std::vector<MilestoneStep> steps = Steps(*list);
    const MilestoneFill::Walk walk = MilestoneFill::WalkOver(steps);
    // Refreshes the milestones up to and including the one where the walk stopped: `stoppedAt` = 2
    // of 5 gives a bound of 3, items 0 to 2. The items after it are not touched.
    const size_t bound = walk.allPassed ? list->size() : std::min(walk.stoppedAt + 1, list->size());
    for (size_t i = 0; i < bound && i < _pointList.size(); ++i) {
        if (UISevenPointItem* item = _pointList[i].get()) {
            item->SetConfig((*list)[i]);
        }
    }
    SetFill(_imgProgress.get(), MilestoneFill::TrackFill(steps));
    ShowLastProgress(_txtPoint.get(), *list);
}

// Clicks are ignored while the halo runs. Nothing on the page changes here; the halo or the pop-up
// starts from the reply.
void UICommonDraw::OnClickDraw(int32_t count) {
    if (_drawing) {
        return;
    }
    _clickCount = count;
    const JCLotteryData* row = DrawRow(count);
    if (!row) {
        eng::Logger::Write(eng::LogType::Error, "CONFIG NULL.");
        return;
    }
    // `alive_` is owned by the page, so the weak pointer expires when the page is destroyed and a
    // late reply does not touch `this`. Capturing a shared pointer instead would keep the flag
    // alive and defeat the check.
    std::weak_ptr<bool> alive = alive_;
    LotteryMgr::Instance()->ReqLottery(
        row->id,
        [this, alive](const std::shared_ptr<CSTcpMsg>& msg) {
            if (!alive.expired()) {
                OnDrawReply(msg);
            }
        },
        1);
}

void UICommonDraw::OnDrawReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    // A server error code is shown to the player and ends the handling before the reward cache is
    // touched.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspLottery>();
    if (!rsp || !rsp->data) {
        return;
    }
    _rewardCache = rsp->data->rewards;
    if (_rewardCache.empty()) {
        return;
    }
    // The number of rewards decides the path, not the number clicked: two or more skip the halo
    // and are shown at once.
    if (_rewardCache.size() >= 2) {
        UpdateUI();
        ShowRewards();
        return;
    }
    if (_drawing) {
        return;
    }
    // Finds the slot to stop on by reward identity, ignoring the amount. If the same prize stands
    // on several slots, the first one wins.
    int32_t slot = -1;
    for (size_t i = 0; i < _imgArr.size(); ++i) {
        const UICommonDrawItem* item = _imgArr[i].get();
        if (item && item->Config() && UICommonDrawItem::SameReward(*item->Config(), _rewardCache.front())) {
            slot = static_cast<int32_t>(i);
            break;
        }
    }
    if (slot < 0) {
        // A prize on no ring slot has nowhere to stop the halo: shown at once, as a ten draw is.
        UpdateUI();
        ShowRewards();
        return;
    }
    // Starts the run that `Update` carries on. `_haloIndex` and `_speedTime` are not reset, so the
    // halo sets off from where it last stopped, at the pace it had then.
    _drawing = true;
    _drawTiming = 0;
    _rewardIndex = slot;
}

void UICommonDraw::Update() {
    if (!_drawing || _imgArr.empty()) {
        return;
    }
    const auto dt = static_cast<float>(eng::Time::deltaTime());
    _drawTiming += dt;
    const auto n = static_cast<int32_t>(_imgArr.size());
    // Steps left to the prize, from 0 to n - 1. The second modulo handles a negative difference:
    // with n = 8, halo at 6 and prize at 1, -5 % 8 is -5, then (-5 + 8) % 8 = 3.
    const int32_t ahead = ((_rewardIndex - _haloIndex) % n + n) % n;
    // `_speedTime` is the delay between steps, so a larger value is slower. It shrinks towards 0.1
    // s to speed the halo up, and grows towards 0.75 s only once 3.5 s have passed and the prize
    // is one to three steps ahead.
    if (_drawTiming >= _drawTime && ahead >= 1 && ahead <= 3) {
        if (_speedTime < _speedMax) {
            _speedTime += dt;
        }
    } else if (_speedTime > _speedMin) {
        _speedTime -= dt;
    }
    _speedTiming += dt;
    if (_speedTiming < _speedTime) {
        return;
    }
    // Time beyond the delay is dropped, so at most one step is made per frame.
    _speedTiming = 0;
    StepHalo();
    // Checked only right after a step, so the halo stops by arriving on the prize. Reaching it
    // before `_drawTime` has passed does not count, and the halo goes on for another lap.
    if (_drawing && _haloIndex == _rewardIndex && _drawTiming >= _drawTime) {
        _drawing = false;
        UpdateUI();
        ShowRewards();
    }
}

// The index advances and wraps even over an empty slot; the halo then stays where it is until the
// next usable slot. An empty ring resets the index to 0 and avoids a modulo by zero.
void UICommonDraw::StepHalo() {
    const auto n = static_cast<int32_t>(_imgArr.size());
    _haloIndex = n > 0 ? (_haloIndex + 1) % n : 0;
    UICommonDrawItem* slot = n > 0 ? _imgArr[static_cast<size_t>(_haloIndex)].get() : nullptr;
    if (eng::SceneObject* halo = _anim.get(); halo && slot) {
        halo->transform().SetPosition(slot->transform().position());
    }
}

// Shows what the last reply left in `_rewardCache`. Each caller runs `UpdateUI` first, so the page
// is up to date behind the pop-up.
void UICommonDraw::ShowRewards() {
    UIPopupReward::Show(_rewardCache, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0,
                        nullptr);
}

}  // namespace wendle
