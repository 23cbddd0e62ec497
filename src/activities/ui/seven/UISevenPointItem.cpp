// One milestone reward: its layout fields, the refresh by its task's state and the claim.
#include "activities/ui/seven/UISevenPointItem.h"

#include <string>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISevenPointItem;
using widget_show::SetShown;

// Shows one milestone's reward and lets the player claim it. `Awake` hooks up the button once,
// `SetConfig` stores the task group, and `Refresh` draws the group's current task: reward, button,
// mask and target number. The order inside `Refresh` matters, since the reward is shown first and
// its frame and description are then adjusted to the state. A click sends a request without
// redrawing, so the claimed look appears only with a later `Refresh`.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISevenPointItem", {MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
                                           MemberComponentRef<eng::Button, &T::_btnClaim>("_btnClaim", "Button"),
                                           MemberComponentRef<eng::Image, &T::_imgMask>("_imgMask", "Image"),
                                           MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// These are compared directly with `CurState()`, so they have to stay equal to the task's own
// state numbers.
constexpr int32_t kRunning = 0;
constexpr int32_t kCompleted = 1;
constexpr int32_t kClaimed = 2;

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UISevenPointItem::~UISevenPointItem() = default;

void UISevenPointItem::Awake() {
    if (eng::Button* b = _btnClaim.get()) {
        // Added once per item; in `Refresh` it would pile up and repeat the claim request for a
        // single click.
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISevenPointItem::OnClickClaim));
    }
}

void UISevenPointItem::SetConfig(std::shared_ptr<TaskGroupData> group) {
    _task = std::move(group);
    Refresh();
}

void UISevenPointItem::Refresh() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        // The widgets keep what they last showed, since nothing has been changed at this point.
        eng::Logger::Write(eng::LogType::Error, "task is null");
        return;
    }
    const std::shared_ptr<const JCQuestData>& row = task->CfgData();
    UIPropItem* icon = _rewardItem.get();
    // Only the first award is shown, and a task without awards leaves the icon's content as it
    // was.
    if (icon && row && !row->awards.empty()) {
        JCItemData award = row->awards.front();
        icon->Show(award);
    }
    // Stays true for a running task and for any state without a case below; the completed and
    // claimed cases turn it off.
    bool desc = true;
    switch (task->CurState()) {
        case kRunning:
            SetShown(_btnClaim.get(), false);
            SetShown(_imgMask.get(), false);
            break;
        case kCompleted:
            SetShown(_btnClaim.get(), true);
            SetShown(_imgMask.get(), false);
            desc = false;
            // The frame marks a reward that is ready to be claimed; the claimed case takes it away
            // again.
            if (icon) {
                icon->SetQualityFrame(true);
            }
            break;
        case kClaimed:
            SetShown(_btnClaim.get(), false);
            SetShown(_imgMask.get(), true);
            desc = false;
            if (icon) {
                icon->SetQualityFrame(false);
            }
            break;
        default:
            break;
    }
    if (icon) {
        icon->SetDescEnable(desc);
    }
    // This is the target from the quest row, not what the player has reached: at 30 of 50 it reads
    // "50". Without a row it reads "0".
    widget_show::SetText(_txtNumber.get(), std::to_string(row ? row->progress : 0));
}

void UISevenPointItem::OnClickClaim() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    // Tested again here, so a click on a task that is no longer claimable sends nothing.
    if (task && task->CurState() == kCompleted) {
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, false);
    }
}

}  // namespace wendle
