// One row of the event task pages.
#include "activities/ui/events/common/UICommonDailyTaskItem.h"

#include <string>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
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
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICommonDailyTaskItem;

// Ties each layout field to its member by the quoted name and widget type. `kShipped` below hands
// this function over, so a new widget member stays unbound until it gets an entry here.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICommonDailyTaskItem", {MemberComponentRef<eng::Image, &T::_imgProp>("_imgProp", "Image"),
                                                MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                                MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
                                                MemberComponentRef<eng::Text, &T::_txtTask>("_txtTask", "Text"),
                                                MemberComponentRef<eng::Button, &T::_btnTask>("_btnTask", "Button"),
                                                MemberComponentRef<eng::Image, &T::_imgDone>("_imgDone", "Image"),
                                                MemberObjectRef<&T::_goReward>("_goReward"),
                                                MemberObjectRef<&T::_goRewardItem>("_goRewardItem")});
}

// The flag's value is never read; its initializer runs during static initialization and ships
// `RegisterFields` to the type table.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

/// The component `C` of the child `name` of `o`; null when either is missing.
template <class C>
C* ChildOf(const eng::SceneObject& o, const char* name) {
    eng::Transform* child = o.transform().Find(name);
    return child ? child->GameObject().GetComponent<C>() : nullptr;
}

}  // namespace

// The index is stored before the same-group check, so a row that moves keeps its content but
// reports its new position. Groups are compared by pointer: a change inside the bound group does
// not redraw through here and needs `UpdateUI`.
void UICommonDailyTaskItem::SetFillParam(const AnyRef& p, int32_t idx) {
    std::shared_ptr<TaskGroupData> group = p.Shared<TaskGroupData>();
    if (!group) {
        return;
    }
    _index = idx;
    if (group == _config) {
        return;
    }
    _config = std::move(group);
    UpdateUI();
}

// Without a current task the row returns early and keeps whatever it showed before, listeners
// included.
void UICommonDailyTaskItem::UpdateUI() {
    TaskItemPtr task = _config ? _config->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    if (eng::Button* b = _btnTask.get()) {
        // Each redraw adds a listener, so the old ones go first; otherwise one click after three
        // redraws would call `OnClickTask` three times. Listeners added from elsewhere are dropped
        // too.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickTask(); });
        if (auto* dot = ChildOf<RedDotCom>(b->GameObject(), "RedDot")) {
            // The dot's key holds the id of the task current now, e.g. "task_501" for id 501, so
            // it must be set again when the group moves on to another task.
            dot->SetInfo(_config->groupId, "task_" + std::to_string(task->id));
        }
    }
    const std::shared_ptr<const JCQuestData>& cfg = task->CfgData();
    // A task without a config row or extra data leaves the previous icon in place.
    if (cfg && cfg->extraData) {
        ImageRefHelperExt::SetSpriteDynamic(_imgProp.get(), cfg->extraData->iconName, kIconRoot, false, 1);
    }
    if (eng::Text* t = _txtName.get()) {
        t->SetText(task->Content());
    }
    if (eng::Text* t = _txtNumber.get()) {
        t->SetText(task->CurProgressTxt());
    }
    ShowRewards();
    eng::Button* button = _btnTask.get();
    // The button's own image, which carries its look; null when the button or that image is
    // missing.
    eng::Image* look = button ? button->GameObject().GetComponent<eng::Image>() : nullptr;
    switch (static_cast<ETaskState>(task->CurState())) {
        // The reward waits: the button stays visible with the claim label and its own sprite.
        case ETaskState::QUEST_STAT_COMPLETED:
            if (eng::Text* t = _txtTask.get()) {
                t->SetText(Localization::GetText("continue_purchase_get"));
            }
            ImageRefHelperExt::SetSpriteDynamic(look, "btn_02", kAtlasRoot, false, 1);
            SetShown(_imgDone, false);
            SetShown(_btnTask, true);
            break;
        // The reward is taken, so the done mark replaces the button; label and sprite can stay
        // stale because the button is hidden.
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            SetShown(_imgDone, true);
            SetShown(_btnTask, false);
            break;
        // Running, not started and any other state share the go button.
        default:
            if (eng::Text* t = _txtTask.get()) {
                t->SetText(Localization::GetText("newbie_goal_go_0"));
            }
            ImageRefHelperExt::SetSpriteDynamic(look, "btn_01", kAtlasRoot, false, 1);
            SetShown(_imgDone, false);
            SetShown(_btnTask, true);
            break;
    }
}

// Old copies are destroyed before any early return, so a group without a task or config ends with
// no icons instead of those of the previous content.
void UICommonDailyTaskItem::ShowRewards() {
    for (const eng::Ref<eng::SceneObject>& icon : _listItem) {
        if (eng::SceneObject* o = icon.get()) {
            eng::Destroy(o);
        }
    }
    _listItem.clear();
    TaskItemPtr task = _config ? _config->CurShowTask() : nullptr;
    const std::shared_ptr<const JCQuestData> cfg = task ? task->CfgData() : nullptr;
    eng::SceneObject* tmpl = _goRewardItem.get();
    eng::SceneObject* parent = _goReward.get();
    if (!cfg || !tmpl || !parent) {
        return;
    }
    for (const JCItemData& award : cfg->awards) {
        eng::SceneObject* copy = eng::Instantiate(*tmpl, &parent->transform());
        if (!copy) {
            continue;
        }
        copy->SetActive(true);
        // Recorded before the image lookup, so a copy without "imgRes" is still destroyed on the
        // next redraw.
        _listItem.emplace_back(copy);
        eng::Transform* res = copy->transform().Find("imgRes");
        auto* image = res ? res->GameObject().GetComponent<eng::Image>() : nullptr;
        if (!image) {
            continue;
        }
        ImageRefHelperExt::SetSpriteFromReward(image, award, false, 1);
        if (auto* number = ChildOf<eng::Text>(image->GameObject(), "txtRes")) {
            number->SetText(std::to_string(award.number));
        }
    }
}

// Asks the group for its task at click time instead of capturing it in the listener, so the click
// acts on the task that is current then.
void UICommonDailyTaskItem::OnClickTask() {
    TaskItemPtr task = _config ? _config->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    TaskMgr::Instance()->ActOn(*task, false);
}

}  // namespace wendle
