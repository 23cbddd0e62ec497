// One chest of the season quest-point bar.
#include "worldmap/ui/season/UISLGQuestPointItem.h"

#include <string>
#include <utility>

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
#include "util/log/DebugLogger.h"
#include "worldmap/ui/march/UIRewardPreview.h"

namespace wendle {
namespace {

using T = UISLGQuestPointItem;

// Draws one quest-point chest from the task its group currently shows and answers a press on it.
// SetConfig stores the group and index and redraws; Awake ties the button to OnBtnClaim, which
// asks the group for its task again at the moment of the press, so the action follows the state
// held then and not the one last drawn. RegisterFields ties the three widget members to their
// names for the UI type table.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISLGQuestPointItem",
                      {MemberComponentRef<eng::Button, &T::_btnChest>("_btnChest", "Button"),
                       MemberComponentRef<eng::Image, &T::_imgChestLight>("_imgChestLight", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text")});
}

// Static initialisation of this file runs the lambda, so RegisterFields is handed over without an
// explicit call; nothing here reads the flag itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISLGQuestPointItem::Awake() {
    if (_btnChest) {
        _btnChest->onClick.AddListener(eng::Delegate<void()>(this, &UISLGQuestPointItem::OnBtnClaim));
    }
}

void UISLGQuestPointItem::SetConfig(std::shared_ptr<TaskGroupData> config, int32_t index) {
    _task = std::move(config);
    _index = index;
    UpdateUI();
}

void UISLGQuestPointItem::UpdateUI() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    // A missing group and a group with no shown task end the same way: one log line, while the
    // earlier sprite, glow and number stay as they were.
    if (!task) {
        DebugLogger::LogError("task is null");
        return;
    }
    eng::Image* chest = _btnChest ? _btnChest->GetComponent<eng::Image>() : nullptr;
    // Index 0 gives "chest_2" and index 3 gives "chest_5"; a chest already claimed adds a suffix,
    // as in "chest_2_open".
    const std::string sprite = "chest_" + std::to_string(_index + kFirstSprite);
    const auto show = [&](const std::string& name, bool glow) {
        ImageRefHelperExt::SetSpriteDynamic(chest, name, kSpriteRoot);
        if (_imgChestLight) {
            _imgChestLight->GameObject().SetActive(glow);
        }
    };
    switch (static_cast<ETaskState>(task->CurState())) {
        case ETaskState::QUEST_STAT_RUNNING:
            show(sprite, false);
            break;
        case ETaskState::QUEST_STAT_COMPLETED:
            show(sprite, true);
            break;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            show(sprite + "_open", false);
            break;
        default:
            break;
    }
    if (_txtPoint) {
        _txtPoint->SetText(task->CfgData() ? std::to_string(task->CfgData()->progress) : std::string());
    }
}

void UISLGQuestPointItem::OnBtnClaim() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    // The completed state alone sends a claim. Nothing is redrawn here, so the chest keeps its
    // glow until UpdateUI runs again.
    if (task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, true);
        return;
    }
    const eng::Vector3 at = _btnChest ? _btnChest->GameObject().transform().position() : eng::Vector3{};
    UIRewardPreview::Show(at, task->CfgData() ? task->CfgData()->awards : std::vector<JCItemData>{},
                          Localization::GetText("slg_world_battle_text_25"));
}

}  // namespace wendle
