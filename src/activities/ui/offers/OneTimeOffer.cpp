// A one-time real-money offer's state, price label, claim and purchase.
#include "activities/ui/offers/OneTimeOffer.h"

#include "activities/ChargeMgr.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

// Derives the offer's state from the shown step of its task group, and its price and purchase from
// the pack of its pay group. Nothing is cached: each call asks the managers again, so an answer
// may differ from the one before.
TaskItemPtr OneTimeOffer::ShownTask() const {
    const TaskGroupPtr group = TaskMgr::Instance()->GetTaskGroupData(taskGroup);
    return group ? group->CurShowTask() : nullptr;
}

bool OneTimeOffer::RewardReady() const {
    const TaskItemPtr task = ShownTask();
    return task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
}

bool OneTimeOffer::RewardTaken() const {
    const TaskItemPtr task = ShownTask();
    return task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);
}

std::shared_ptr<ChargeData> OneTimeOffer::Pack() const { return ChargeMgr::Instance()->GetChargeData(payGroup); }

std::string OneTimeOffer::PriceLabel() const {
    std::string label = Localization::GetText("fp_instant");
    // Without a pack the label stays the bare localized text, with no trailing blank.
    if (const std::shared_ptr<ChargeData> pack = Pack()) {
        label += " " + pack->ShowPrice + ChargeMgr::Instance()->CurrType();
    }
    return label;
}

bool OneTimeOffer::Claim() const {
    // One fetched step serves both the state check and the id sent, so the two cannot refer to
    // different steps.
    const TaskItemPtr task = ShownTask();
    if (!task || task->CurState() != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        return false;
    }
    TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, false);
    return true;
}

bool OneTimeOffer::Buy() const {
    const std::shared_ptr<ChargeData> pack = Pack();
    if (!pack) {
        return false;
    }
    ChargeMgr::Instance()->ReqCreateChargeOrder(pack->PId());
    // True means the order was requested, not that payment succeeded.
    return true;
}

}  // namespace wendle
