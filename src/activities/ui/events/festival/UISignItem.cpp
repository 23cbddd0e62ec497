// One day of the festival sign-in calendar.
#include "activities/ui/events/festival/UISignItem.h"

#include <utility>

#include "activities/ui/events/festival/FestivalWidgets.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UISignItem;
using widget_show::SetShown;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    eng::UiField lock = MemberComponentRef<eng::Image, &T::_imgLock>("_imgLock", "Image");
    lock.optional = true;
    table.Register<T>("UISignItem", {MemberComponentRef<eng::Button, &T::gotButton_>("_GotButton", "Button"),
                                     MemberObjectRef<&T::_selectEffect>("_selectEffect"),
                                     MemberComponentRef<eng::Text, &T::_txtDay>("_txtDay", "Text"),
                                     MemberComponentRef<eng::Text, &T::_txtGot>("_txtGot", "Text"), std::move(lock),
                                     MemberComponentRef<ItemIcon, &T::itenicon>("itenicon", "ItemIcon")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISignItem::Awake() {
    if (eng::Button* b = gotButton_.get()) {
        b->onClick.AddListener([this] { OnBtnIConClickUp(); });
    }
}

const JCItemData* UISignItem::Award() const {
    TaskItemPtr task = _taskGroupData ? _taskGroupData->CurShowTask() : nullptr;
    const std::shared_ptr<const JCQuestData>& cfg = task ? task->CfgData() : nullptr;
    return cfg && !cfg->awards.empty() ? &cfg->awards.front() : nullptr;
}

void UISignItem::Init(std::shared_ptr<TaskGroupData> data) {
    _taskGroupData = std::move(data);
    ItemIcon* icon = itenicon.get();
    if (const JCItemData* award = Award()) {
        if (icon) {
            icon->Show(CItemData::Create(*award));
        }
    } else {
        DebugLogger::LogError("配置奖励不存在,至少有一个签到奖励");
    }
    if (icon) {
        icon->SetCallback(nullptr);
    }
    TaskItemPtr task = _taskGroupData ? _taskGroupData->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    switch (static_cast<ETaskState>(task->CurState())) {
        case ETaskState::QUEST_STAT_RUNNING:
            TaskRunnig();
            break;
        case ETaskState::QUEST_STAT_COMPLETED:
            TaskCompleted();
            break;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            TaskCompleted_Reward();
            break;
        default:
            break;
    }
}

void UISignItem::ShowDayTarget(bool claimable) {
    if (eng::Button* b = gotButton_.get()) {
        b->SetInteractable(claimable);
    }
    festival::SetGray(gotButton_.get(), false);
    TaskItemPtr task = _taskGroupData->CurShowTask();
    const int32_t target = task && task->CfgData() ? task->CfgData()->progress : 0;
    widget_show::SetText(_txtDay, Localization::GetText("nationalday_act_text_10", target));
    SetShown(_txtDay, true);
    SetShown(_txtGot, false);
    SetShown(_selectEffect, claimable);
    SetShown(_imgLock, !claimable);
}

void UISignItem::TaskRunnig() { ShowDayTarget(false); }

void UISignItem::TaskCompleted() {
    ShowDayTarget(true);
    if (ItemIcon* icon = itenicon.get()) {
        icon->SetCallback([this](const auto&) { GetAward(); });
    }
}

void UISignItem::TaskCompleted_Reward() {
    if (eng::Button* b = gotButton_.get()) {
        b->SetInteractable(false);
    }
    festival::SetGray(gotButton_.get(), true);
    SetShown(_txtDay, false);
    SetShown(_txtGot, true);
    SetShown(_selectEffect, false);
    SetShown(_imgLock, false);
}

void UISignItem::OnBtnIConClickUp() { GetAward(); }

void UISignItem::GetAward() {
    TaskItemPtr task = _taskGroupData ? _taskGroupData->CurShowTask() : nullptr;
    if (!task || task->CurState() != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        return;
    }
    // The lock goes with the reply, whatever its outcome, or with the next quest push; a lost reply frees the
    // screen after a few seconds instead of locking it for good.
    UIScreenLock::Add(kLockKey, kLockSeconds);
    TaskMgr::Instance()->ReqReceiveQuestReward(
        task->id, [](const std::shared_ptr<CSTcpMsg>&) { UIScreenLock::Remove(kLockKey); }, false);
}

}  // namespace wendle
