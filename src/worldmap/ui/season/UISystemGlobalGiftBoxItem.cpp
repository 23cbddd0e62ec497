// One chest of the season gift bar.
#include "worldmap/ui/season/UISystemGlobalGiftBoxItem.h"

#include <string>
#include <utility>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "worldmap/ui/march/UIRewardPreview.h"

namespace wendle {
namespace {

using T = UISystemGlobalGiftBoxItem;

// Draws one chest from the shown task of its group and handles presses on it. The page calls
// SetShowData once after making the chest and RefreshState on later task updates; both read the
// task afresh through CurShowTask. A press reads the state again and either sends a claim or opens
// the reward preview.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISystemGlobalGiftBoxItem", {MemberComponentRef<eng::Image, &T::imgBox>("imgBox", "Image"),
                                                    MemberObjectRef<&T::goCanGet>("goCanGet"),
                                                    MemberComponentRef<eng::Text, &T::txtTimes>("txtTimes", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISystemGlobalGiftBoxItem::Awake() {
    if (auto* button = imgBox ? imgBox->GetComponent<eng::Button>() : nullptr) {
        // Clearing first leaves OnClick as the only code listener, so one press cannot send two
        // claims.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UISystemGlobalGiftBoxItem::OnClick));
    }
}

void UISystemGlobalGiftBoxItem::SetShowData(std::shared_ptr<TaskGroupData> data, int32_t idx) {
    _idx = idx;
    // Groups are compared by pointer, so the threshold text is rewritten only for a different
    // group object, while the state is redrawn in either case.
    if (data != _data) {
        _data = std::move(data);
        RefreshContent();
    }
    RefreshState();
}

void UISystemGlobalGiftBoxItem::RefreshContent() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (txtTimes && task && task->CfgData()) {
        txtTimes->SetText(std::to_string(task->CfgData()->progress));
    }
}

void UISystemGlobalGiftBoxItem::RefreshState() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    // The stored place counts from 0 and the sprites from 1: place 0 gives "chest_1", or
    // "chest_1_open" once claimed.
    const std::string sprite = "chest_" + std::to_string(_idx + 1);
    const bool claimed = task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);
    ImageRefHelperExt::SetSpriteDynamic(imgBox.get(), claimed ? sprite + "_open" : sprite, kSpriteRoot);
    if (goCanGet) {
        goCanGet->SetActive(task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    }
}

void UISystemGlobalGiftBoxItem::OnClick() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    if (task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        // Nothing is redrawn here; the chest changes when the page answers a task update with
        // RefreshState.
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, true);
        return;
    }
    const eng::Vector3 at = GameObject().transform().position();
    // A task without a config still opens the preview, with an empty reward list.
    UIRewardPreview::Show(at, task->CfgData() ? task->CfgData()->awards : std::vector<JCItemData>{},
                          Localization::GetText("slg_world_battle_text_50"));
}

}  // namespace wendle
