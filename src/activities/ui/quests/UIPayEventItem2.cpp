// One item of the pay event page: its layout fields, its re-render and its claim.
#include "activities/ui/quests/UIPayEventItem2.h"

#include <utility>

#include "activities/ui/quests/UIPayEventItem.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIPayEventItem2;
using widget_show::SetShown;

// Shows one purchase task in a list whose items are reused for other tasks. `SetFillParam`
// receives a task group and redraws only when it is a different one; `RefreshContent` then fills
// the texts, the reward cells and the claim state. Because an item keeps its widgets from one task
// to the next, a refresh has to undo whatever the previous task left behind. The reward cells are
// kept in a pool that grows but never shrinks. `OnClickTask` sends the claim and redraws nothing
// itself.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIPayEventItem2", {MemberComponentRef<eng::Button, &T::_btnClaim>("_btnClaim", "Button"),
                                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtProgress>("_txtProgress", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtClaim>("_txtClaim", "Text"),
                                          MemberComponentRef<eng::Image, &T::_imgDone>("_imgDone", "Image"),
                                          MemberObjectRef<&T::_goReward>("_goReward"),
                                          MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void ButtonSprite(const eng::Ref<eng::Button>& button, const char* name) {
    // The picture is changed on the `Image` that sits on the button's own object, not on a child.
    eng::Image* look = button ? button->GameObject().GetComponent<eng::Image>() : nullptr;
    ImageRefHelperExt::SetSpriteDynamic(look, name, UIPayEventItem2::kAtlasRoot, false, 1);
}

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UIPayEventItem2::~UIPayEventItem2() = default;

void UIPayEventItem2::SetFillParam(const AnyRef& p, int32_t idx) {
    std::shared_ptr<TaskGroupData> group = p.Shared<TaskGroupData>();
    // A parameter that yields no task group is ignored, and the item keeps both its former group
    // and its index.
    if (!group) {
        return;
    }
    _index = idx;
    // Compares the pointers, not the contents. Progress made inside the same group is therefore
    // not drawn by this call; `UpdateUI` or `RefreshContent` has to be called for that.
    if (group != _config) {
        _config = std::move(group);
        RefreshContent();
    }
}

void UIPayEventItem2::RefreshContent() {
    const TaskItemPtr task = _config ? _config->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    if (eng::Button* b = _btnClaim.get()) {
        // This method runs again for every new group, so the old listener has to go first;
        // otherwise three refreshes would send three claims for one click. It also removes
        // listeners that other code put on the button.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIPayEventItem2::OnClickTask));
    }
    widget_show::SetText(_txtName, task->Content());
    widget_show::SetText(_txtProgress, task->Group() == UIPayEventItem::kCentsGroup ? task->CurProgressTxtPay()
                                                                                    : task->CurProgressTxt());
    const std::shared_ptr<const JCQuestData>& row = task->CfgData();
    // Without a quest row the count is 0: the first loop does nothing and the second hides every
    // cell.
    const size_t awards = row ? row->awards.size() : 0;
    UIPropItem* tmpl = _propItem.get();
    eng::SceneObject* parent = _goReward.get();
    for (size_t i = 0; i < awards; ++i) {
        // Cell i belongs to award i and is reused if it still exists. After a task with three
        // awards, one with a single award reuses cell 0 and hides cells 1 and 2; a later one with
        // four reuses all three and creates one more.
        UIPropItem* cell = i < _propItems.size() ? _propItems[i].get() : nullptr;
        if (!cell && tmpl && parent) {
            cell = eng::Instantiate(*tmpl, &parent->transform());
            if (cell) {
                // A slot whose cell is gone is filled in place, which keeps the following cells at
                // their indices; only a new index is appended.
                if (i < _propItems.size()) {
                    _propItems[i] = cell;
                } else {
                    _propItems.emplace_back(cell);
                }
            }
        }
        if (!cell) {
            continue;
        }
        // Needed for reused cells too, as an earlier task with fewer awards may have hidden this
        // one.
        SetShown(cell, true);
        // A copy is passed on, so the quest row, which is shared and const, stays as it is.
        JCItemData award = row->awards[i];
        cell->Show(award);
        cell->SetDescEnable(true);
    }
    for (size_t i = awards; i < _propItems.size(); ++i) {
        SetShown(_propItems[i].get(), false);
    }
    // Each branch sets both the done mark and the button's visibility, so nothing remains from the
    // item's previous task. The claimed branch can skip label and sprite: the button is hidden
    // there, and the other two branches set both before showing it.
    switch (static_cast<ETaskState>(task->CurState())) {
        case ETaskState::QUEST_STAT_COMPLETED:
            SetShown(_imgDone.get(), false);
            widget_show::SetText(_txtClaim, Localization::GetText("continue_purchase_get"));
            ButtonSprite(_btnClaim, "btn_02");
            SetShown(_btnClaim.get(), true);
            break;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            SetShown(_imgDone.get(), true);
            SetShown(_btnClaim.get(), false);
            break;
        // Covers the running state and any other value. The button stays visible, but
        // `OnClickTask` sends nothing in these states.
        default:
            widget_show::SetText(_txtClaim, Localization::GetText("nationalday_act_text_27"));
            ButtonSprite(_btnClaim, "btn_03");
            SetShown(_imgDone.get(), false);
            SetShown(_btnClaim.get(), true);
            break;
    }
}

void UIPayEventItem2::OnClickTask() {
    const TaskItemPtr task = _config ? _config->CurShowTask() : nullptr;
    if (task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, true);
    }
}

}  // namespace wendle
