// One row of the pay event dialog: its layout fields, its state table and its claim.
#include "activities/ui/quests/UIPayEventItem.h"

#include <string>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIPayEventItem;
using widget_show::SetShown;

// Draws one purchase task and sends its claim. The field table is handed over during static
// initialisation so that layouts can fill the references; `Awake` then hooks up the button, and
// `SetConfig` stores the task group and draws it through `OnUpdateUI`. Drawing and claiming both
// ask the group for its current task, so no task is cached between them. A claim only sends the
// request and leaves the row's look alone; the dialog makes new rows when a task update arrives.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIPayEventItem", {MemberComponentRef<eng::Button, &T::_btnClaim>("_btnClaim", "Button"),
                                         MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                                         MemberComponentRef<eng::Text, &T::_txtProgress>("_txtProgress", "Text"),
                                         MemberComponentRef<eng::Image, &T::_imgProgress>("_imgProgress", "Image"),
                                         MemberObjectRef<&T::_imgProgressOb>("_imgProgressOb"),
                                         MemberComponentRef<eng::Image, &T::_imgReward>("_imgReward", "Image")});
}

// The constant exists for the side effect of its initialiser, which runs when the program loads;
// nothing here reads its value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr float kBarHeight = 24;
constexpr int32_t kRewardBox = 100;  ///< the reward picture fits this square, never enlarged

// Visibility and clickability are separate, since a claimed task keeps its button on screen but
// inert.
void Clickable(const eng::Ref<eng::Button>& button, bool shown, bool clickable) {
    if (eng::Button* b = button.get()) {
        SetShown(b, shown);
        b->SetInteractable(clickable);
    }
}

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UIPayEventItem::~UIPayEventItem() = default;

void UIPayEventItem::Awake() {
    if (eng::Button* b = _btnClaim.get()) {
        // Added here and not in `OnUpdateUI`, which may run many times: each extra listener would
        // send another claim for the same click.
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIPayEventItem::OnBtnClaim));
    }
}

void UIPayEventItem::SetConfig(std::shared_ptr<TaskGroupData> group) {
    _taskData = std::move(group);
    OnUpdateUI();
}

void UIPayEventItem::OnUpdateUI() {
    const TaskItemPtr task = _taskData ? _taskData->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    const std::shared_ptr<const JCQuestData>& row = task->CfgData();
    // A state without a case of its own leaves the button and the bar as they were; the
    // description and picture below are still set.
    switch (static_cast<ETaskState>(task->CurState())) {
        case ETaskState::QUEST_STAT_RUNNING: {
            Clickable(_btnClaim, false, false);
            SetShown(_imgProgressOb.get(), true);
            // Both amounts are divided as integers, so cents are cut off: 1250 of 5000 reads
            // "12/50". The target comes from the quest row, so without one the task's own text is
            // used.
            if (task->Group() == kCentsGroup && row) {
                widget_show::SetText(_txtProgress,
                                     std::to_string(task->progress / 100) + "/" + std::to_string(row->progress / 100));
            } else {
                widget_show::SetText(_txtProgress, task->CurProgressTxt());
            }
            if (eng::RectTransform* bar = widget_show::Rect(_imgProgress.get())) {
                // The fill is shown by width alone: a progress of 0.5 with the default
                // `MaxProgress` of 164 gives a bar 82 wide.
                bar->SetSizeDelta({MaxProgress * task->CurProgress(), kBarHeight});
            }
            break;
        }
        case ETaskState::QUEST_STAT_COMPLETED:
            Clickable(_btnClaim, true, true);
            SetShown(_imgProgressOb.get(), false);
            break;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            Clickable(_btnClaim, true, false);
            SetShown(_imgProgressOb.get(), false);
            break;
        default:
            break;
    }
    // Checked only now, because the state part above also works for a task without a quest row.
    if (!row) {
        return;
    }
    widget_show::SetText(_txtDesc, Localization::GetText(row->extraData ? row->extraData->contentKey : std::string()));
    // Only the first award is pictured, and the empty check must come before `front()`, which is
    // undefined on an empty list.
    if (eng::Image* picture = _imgReward.get(); picture && !row->awards.empty()) {
        // The callback may run after this method has returned, when the dialog may already have
        // destroyed the row. It therefore captures a reference it can test again, not the raw
        // pointer.
        eng::Ref<eng::Image> held(picture);
        ImageRefHelperExt::SetSpriteFromReward(picture, row->awards.front(), true, 1, [held] {
            if (eng::Image* image = held.get()) {
                Util::AdjustImageSize(image, kRewardBox, kRewardBox, 1);
            }
        });
    }
}

void UIPayEventItem::OnBtnClaim() {
    const TaskItemPtr task = _taskData ? _taskData->CurShowTask() : nullptr;
    // The state is read again at the click, since the task may have changed after the button was
    // drawn.
    if (task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, false);
    }
}

}  // namespace wendle
