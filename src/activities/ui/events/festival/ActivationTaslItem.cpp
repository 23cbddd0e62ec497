// One row of the festival's activity-task list.
#include "activities/ui/events/festival/ActivationTaslItem.h"

#include <optional>
#include <string>

#include "activities/ui/events/festival/FestivalWidgets.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/AnyRef.h"
#include "foundation/text/AsciiText.h"
#include "player/EGotoFunctionType.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = ActivationTaslItem;
using widget_show::SetShown;

// The two buttons first: a made-up row layout stacks the fields in this order from the row's top.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("ActivationTaslItem",
                      {MemberComponentRef<eng::Button, &T::_btnGot>("_btnGot", "Button"),
                       MemberComponentRef<eng::Button, &T::_imgBg>("_imgBg", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtProgress>("_txtProgress", "Text"),
                       MemberComponentRef<ItemIcon, &T::_awardItem>("_awardItem", "ItemIcon"),
                       MemberObjectRef<&T::_content>("_content"), MemberObjectRef<&T::_txtGotted>("_txtGotted")});
}

// Runs at static initialisation, so the row type is handed to the table without a call from the
// page that uses it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// `CurState` yields a plain integer, so the two states the row distinguishes are converted once
// here for the comparisons below.
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr int32_t kRewarded = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);

}  // namespace

void ActivationTaslItem::Awake() {
    if (eng::Button* b = _btnGot.get()) {
        b->onClick.AddListener([this] { GetAward(); });
    }
    if (eng::Button* b = _imgBg.get()) {
        b->onClick.AddListener([this] { OnClickBg(); });
    }
    if (ItemIcon* tmpl = _awardItem.get()) {
        // Copies of an inactive template start inactive too, which is why `RefreshItem` switches
        // each icon on.
        tmpl->GameObject().SetActive(false);  // only copied
    }
}

void ActivationTaslItem::OnEnable() {
    // A row enabled before it was given a group has nothing to draw; `SetFillParam` draws it
    // later. A row enabled again redraws fully from the group it kept.
    if (_data) {
        RefreshItem();
    }
}

void ActivationTaslItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<TaskGroupData> group = param.Shared<TaskGroupData>();
    // A parameter that holds no task group leaves the row's current group and widgets untouched.
    if (!group) {
        return;
    }
    if (group == _data) {
        RefreshState();
        return;
    }
    // The group must be stored before the redraw, because `RefreshItem` and `RefreshState` read it
    // from `_data`.
    _data = std::move(group);
    RefreshItem();
}

int32_t ActivationTaslItem::IconCount() const {
    const eng::SceneObject* content = _content.get();
    // Icons hidden after a shorter reward list still count, so the result can exceed the number of
    // rewards on view.
    return content ? static_cast<int32_t>(content->transform().ChildCount()) : 0;
}

void ActivationTaslItem::RefreshItem() {
    TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    // Without a group or a current task the row keeps its last texts and icons instead of being
    // cleared.
    if (!task) {
        return;
    }
    widget_show::SetText(_txtName, task->Content());
    widget_show::SetText(_txtProgress, task->CurProgressTxt());
    eng::SceneObject* content = _content.get();
    ItemIcon* tmpl = _awardItem.get();
    const std::shared_ptr<const JCQuestData>& cfg = task->CfgData();
    size_t shown = 0;
    if (cfg && content) {
        for (const JCItemData& award : cfg->awards) {
            ItemIcon* icon = nullptr;
            // `shown` is both the number of rewards drawn and the next child position. With two
            // icons present and three awards, positions 0 and 1 are reused; at 2 the count equals
            // `ChildCount`, so a third icon is copied from the template.
            if (shown < content->transform().ChildCount()) {
                icon = content->transform().GetChild(shown)->GameObject().GetComponent<ItemIcon>();
            } else if (tmpl) {
                icon = eng::Instantiate(*tmpl, &content->transform());
            }
            // Reached when a child has no `ItemIcon` or there is no template to copy. `shown` is
            // not raised for it, so the loop below hides the children from this position on.
            if (!icon) {
                break;
            }
            ++shown;
            icon->GameObject().SetActive(true);
            icon->SetDescEnable(true);
            const std::shared_ptr<CItemData> item = CItemData::Create(award);
            icon->Show(item);
            // If no item could be created the quality falls back to 0, while the count still comes
            // from the award row.
            icon->ShowBgQualityAndCount(item ? item->Quality() : 0, award.number);
        }
    }
    // Icons of a longer reward list shown before would otherwise keep their old rewards.
    for (size_t i = shown; content && i < content->transform().ChildCount(); ++i) {
        // After three icons, a task with one award leaves `shown` at 1, so children 1 and 2 are
        // hidden and kept for reuse. A task without a config leaves it at 0 and hides them all.
        content->transform().GetChild(i)->GameObject().SetActive(false);
    }
    RefreshState();
}

void ActivationTaslItem::RefreshState() {
    TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    const int32_t state = task->CurState();
    // Three looks result. Before completion the claim button shows but is grey and can't be
    // pressed; when completed it is coloured and active; once rewarded it gives way to the claimed
    // mark and the background turns grey.
    SetShown(_btnGot, state != kRewarded);
    if (eng::Button* b = _btnGot.get()) {
        b->SetInteractable(state == kCompleted);
    }
    festival::SetGray(_btnGot.get(), state != kCompleted);
    festival::SetGray(_imgBg.get(), state == kRewarded);
    SetShown(_txtGotted, state == kRewarded);
}

void ActivationTaslItem::GetAward() {
    TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (task) {
        // The state is not tested here: `RefreshState` makes the button pressable only for a
        // completed task. The row doesn't mark itself claimed either; its look changes at a later
        // refresh.
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, false);
    }
}

void ActivationTaslItem::OnClickBg() {
    TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    // A claimed task no longer jumps anywhere, matching its grey background. A completed but
    // unclaimed one still does.
    if (!task || task->CurState() == kRewarded) {
        return;
    }
    // The jump target is stored as text. Text that doesn't parse as a number ends the click
    // quietly, but a parsed 0 still goes through, because the test is on the optional and not on
    // its value.
    const std::optional<int32_t> gotoType = ParseAsciiInt<int32_t>(task->GotoFunc());
    if (!gotoType) {
        return;
    }
    // The row only announces the jump as an event; opening the feature is left to whoever handles
    // it.
    CEventManager::FireEvent(EventSender(this), CEvent::GotoEvent(static_cast<EGotoFunctionType>(*gotoType)));
}

}  // namespace wendle
