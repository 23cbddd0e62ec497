// One score stage of the year-beast event: its children, its drawing and its claim.
#include "activities/ui/events/nian/NianStageTaskCell.h"

#include <string>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle {
namespace {

// Shows one score stage as a description, a score and a claim button, and claims its reward.
// SetBaseInfo keeps the task and draws it; a click sends the claim with that task's id, and a
// successful reply opens the reward pop-up from the task's config and hides the button.
void RegisterFields(eng::UiTypeTable& table) { table.Register<NianStageTaskCell>("NianStageTaskCell", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

template <class C>
C* ChildOf(eng::Transform& root, const char* path) {
    eng::Transform* child = root.Find(path);
    return child ? child->GameObject().GetComponent<C>() : nullptr;
}

}  // namespace

void NianStageTaskCell::Bind() {
    if (bound_) {
        return;
    }
    // The flag also protects the click listener: adding it on each draw would send one claim per
    // listener for a single click.
    bound_ = true;
    txtDes_ = ChildOf<eng::Text>(transform(), "txtDes");
    txtScore_ = ChildOf<eng::Text>(transform(), "txtScore");
    btnGetAward_ = ChildOf<eng::Button>(transform(), "btnGetAward");
    if (eng::Button* b = btnGetAward_.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &NianStageTaskCell::onClickGetAward));
    }
    if (eng::Text* label = ChildOf<eng::Text>(transform(), "btnGetAward/txtGetAward")) {
        label->SetText(Localization::GetText("newvip_desc12"));
    }
}

void NianStageTaskCell::SetBaseInfo(const TaskItemPtr& taskItemData) {
    Bind();
    task_ = taskItemData;
    // Null when there is no task or no config; the texts then fall back to an empty description
    // and a score of 0.
    const JCQuestData* cfg = task_ && task_->CfgData() ? task_->CfgData().get() : nullptr;
    if (eng::Text* t = txtDes_.get()) {
        t->SetText(cfg && cfg->extraData ? Localization::GetText(cfg->extraData->titleKey) : std::string());
    }
    if (eng::Text* t = txtScore_.get()) {
        t->SetText((cfg ? std::to_string(cfg->progress) : std::string("0")) +
                   Localization::GetText("activity_20009_12"));
    }
    if (eng::Button* b = btnGetAward_.get()) {
        // Switched off before the state decides, so the button of a completed task is activated
        // anew on each draw.
        b->GameObject().SetActive(false);
        b->GameObject().SetActive(task_ && task_->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    }
}

void NianStageTaskCell::onClickGetAward() {
    if (!task_) {
        return;
    }
    // The reply arrives later, when the cell may be gone, so the callback holds a reference it can
    // test instead of a bare this.
    eng::Ref<NianStageTaskCell> self(this);
    TaskMgr::Instance()->ReqReceiveQuestReward(
        task_->id,
        [self](const std::shared_ptr<CSTcpMsg>& msg) {
            if (NianStageTaskCell* cell = self.get()) {
                cell->OnGetAward(msg);
            }
        },
        false);
}

void NianStageTaskCell::OnGetAward(const std::shared_ptr<CSTcpMsg>& result) {
    // A missing message, a missing response and a nonzero code all leave the button in place, so
    // the player can claim again.
    if (!result || !result->Rsp || result->Rsp->code != 0) {
        return;
    }
    const JCQuestData* cfg = task_ && task_->CfgData() ? task_->CfgData().get() : nullptr;
    if (cfg) {
        UIPopupReward::Show(cfg->awards, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0,
                            nullptr);
    }
    // Hidden right away, without waiting for the next SetBaseInfo, and also when a missing config
    // meant no pop-up.
    if (eng::Button* b = btnGetAward_.get()) {
        b->GameObject().SetActive(false);
    }
}

}  // namespace wendle
