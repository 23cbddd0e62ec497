// One season quest cell.
#include "worldmap/ui/season/UISystemGlobalQuestItem.h"

#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISystemGlobalQuestItem;
using widget_show::SetText;

// The type name and the names "_btnClaim" and "_txtClaim" also appear in
// UISystemGlobalQuest::Widgets, so they have to be changed together.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISystemGlobalQuestItem",
        {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtProgress>("_txtProgress", "Text"),
         MemberComponentRef<eng::Image, &T::_imgProgress>("_imgProgress", "Image"),
         MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text"),
         MemberComponentRef<eng::Button, &T::_btnClaim>("_btnClaim", "Button"),
         MemberComponentRef<eng::Text, &T::_txtClaim>("_txtClaim", "Text"),
         MemberComponentRef<eng::Image, &T::_imgDone>("_imgDone", "Image"), MemberObjectRef<&T::_goReward>("_goReward"),
         MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem")});
}

// Runs during static initialisation, so the fields are handed over without an explicit call; the
// bool itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

// Called by the list to give the cell its group and position. A parameter that yields no task
// group leaves the cell as it was.
void UISystemGlobalQuestItem::SetFillParam(const AnyRef& param, int32_t index) {
    auto group = param ? param.Shared<TaskGroupData>() : nullptr;
    if (!group) {
        return;
    }
    _index = index;
    // Compares the pointers, not the contents: a cell that gets the same group again skips the
    // redraw. Changed progress within that group is therefore drawn through UpdateUI, which
    // UISystemGlobalQuest calls after a refresh.
    if (group != _config) {
        _config = std::move(group);
        RefreshContent();
    }
}

void UISystemGlobalQuestItem::UpdateUI() { RefreshContent(); }

// Redraws the whole cell from the group's shown task. It runs many times on the same cell, for
// different quests, so each part has to replace what the last run left. Without a shown task the
// cell stays unchanged.
void UISystemGlobalQuestItem::RefreshContent() {
    const TaskItemPtr task = _config ? _config->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    if (_btnClaim) {
        // Cleared first, because otherwise each redraw would add another listener and one press
        // would act several times.
        _btnClaim->onClick.RemoveAllListeners();
        _btnClaim->onClick.AddListener(eng::Delegate<void()>(this, &UISystemGlobalQuestItem::OnClickTask));
    }
    SetText(_txtName.get(), task->Content());
    SetText(_txtProgress.get(), task->CurProgressTxt());
    if (_imgProgress) {
        _imgProgress->SetFillAmount(task->CurProgress());
    }
    const auto& row = task->CfgData();
    // A task without a config row shows 0 points and, below, no awards.
    SetText(_txtPoint.get(), Localization::GetText("slg_world_battle_text_21", row ? row->activeValue : 0));

    // Icons are reused by position; the ones beyond the award count are hidden, not destroyed.
    const std::vector<JCItemData> awards = row ? row->awards : std::vector<JCItemData>{};
    // Slot i shows award i. After a quest with three awards, one with two reuses slots 0 and 1 and
    // hides slot 2; one with four then reuses all three and makes one copy.
    for (size_t i = 0; i < awards.size(); ++i) {
        UIPropItem* cell = i < _propItems.size() ? _propItems[i].get() : nullptr;
        if (!cell) {
            if (!_propItem || !_goReward) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(_propItem->GameObject(), &_goReward->transform());
            cell = copy ? copy->GetComponent<UIPropItem>() : nullptr;
            if (!cell) {
                break;
            }
            // An emptied slot is filled where it stands; appending instead would break the match
            // between slot and award.
            if (i < _propItems.size()) {
                _propItems[i] = cell;
            } else {
                _propItems.emplace_back(cell);
            }
        }
        // Needed for reused icons too, as an earlier quest with fewer awards may have hidden this
        // one.
        cell->GameObject().SetActive(true);
        JCItemData item = awards[i];
        cell->Show(item);
        cell->SetDescEnable(true);
    }
    for (size_t i = awards.size(); i < _propItems.size(); ++i) {
        SetShown(_propItems[i].get(), false);
    }

    eng::Image* face = _btnClaim ? _btnClaim->GetComponent<eng::Image>() : nullptr;
    // Each case sets both the done image and the button, since a reused cell still carries the
    // look of its previous quest. A claimed quest swaps the button for the done image; every state
    // not named here gets the go label.
    switch (static_cast<ETaskState>(task->CurState())) {
        case ETaskState::QUEST_STAT_COMPLETED:
            SetShown(_imgDone.get(), false);
            SetText(_txtClaim.get(), Localization::GetText("continue_purchase_get"));
            ImageRefHelperExt::SetSpriteDynamic(face, "btn_02", kButtonRoot);
            SetShown(_btnClaim.get(), true);
            break;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            SetShown(_imgDone.get(), true);
            SetShown(_btnClaim.get(), false);
            break;
        default:
            SetText(_txtClaim.get(), Localization::GetText("newbie_goal_go_0"));
            ImageRefHelperExt::SetSpriteDynamic(face, "btn_01", kButtonRoot);
            SetShown(_imgDone.get(), false);
            SetShown(_btnClaim.get(), true);
            break;
    }
}

// Looks the task up at the moment of the press, so a reused cell acts on the quest it shows now.
// Claim and go share this handler; the two looks of the button differ only in label and sprite.
void UISystemGlobalQuestItem::OnClickTask() {
    const TaskItemPtr task = _config ? _config->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    TaskMgr::Instance()->ActOn(*task, true);
}

}  // namespace wendle
