// The hero packs store's shared task claim, bundle question, hero choice and button looks.
#include "ui/shared/HeroPacksTask.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle::hero_packs {

// Connects the packs' buttons to the task, bag, dialog and store services, keeping no state of its
// own. PacksTask picks the task that TaskClaimable reports on, and ClaimTask checks its state once
// more before sending the request. A claim's reply and a purchase's answer arrive later through
// callbacks, so both carry a weak flag and do nothing once it has expired or turned false.
TaskItemPtr PacksTask() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::PacksHero));
    if (!groups || groups->empty() || !groups->front()) {
        return nullptr;
    }
    return groups->front()->CurShowTask();
}

std::optional<bool> TaskClaimable() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::PacksHero));
    if (!groups || groups->empty()) {
        return std::nullopt;
    }
    // A list whose front group is null passes the check above, so the result here is false rather
    // than none, and the button turns inert instead of staying as it was.
    const TaskItemPtr task = PacksTask();
    return task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
}

void ClaimTask(std::weak_ptr<bool> alive, std::function<void(const std::vector<JCItemData>&)> onRewards) {
    const TaskItemPtr task = PacksTask();
    // The state is read again at the tap, since the task may have changed after the button was
    // last drawn.
    if (!task || task->CurState() != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        return;
    }
    TaskMgr::Instance()->ReqReceiveQuestReward(
        task->id,
        [alive = std::move(alive), onRewards = std::move(onRewards)](const std::shared_ptr<CSTcpMsg>& msg) {
            const auto a = alive.lock();
            // An expired flag locks to null and a live one may hold false; either way the
            // callback, which may refer to the screen, is not run.
            if (!a || !*a || !onRewards) {
                return;
            }
            const auto rsp = msg ? msg->RspAs<MsgRspReceiveQuestReward>() : nullptr;
            // A null message, a nonzero code or a reply without data ends silently, with no call
            // to `onRewards`.
            if (rsp && rsp->code == 0 && rsp->data) {
                onRewards(rsp->data->rewards);
            }
        },
        false);
}

void AskBundlePurchase(const JCItemData& price, std::weak_ptr<bool> alive) {
    // The check and the top-up take a non-const pointer, so they get a local copy and the caller's
    // price stays untouched.
    JCItemData need = price;
    if (!BagMgrPort::Current()->CheckResEnough(&need)) {
        Global::ShowPayRec(&need, false, nullptr);
        return;
    }
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"),
                                  Localization::GetText("store_text_22", need.number), Localization::GetText("btn_ok"),
                                  [alive = std::move(alive)](int32_t button) {
                                      const auto a = alive.lock();
                                      if (button == DialogsPort::Button1 && a && *a) {
                                          StoreMgr::Instance()->ReqPackPurchase();
                                      }
                                  });
}

void OpenHeroChoice() {
    DialogContext ctx;
    ctx.customContex = kPackChoice;
    DialogsPort::Current()->OpenUI(kChoiceDialog, &ctx, true);
}

void SetUsable(eng::Button* button, GrayGraphics* gray, bool usable) {
    if (button) {
        button->SetInteractable(usable);
    }
    // Tested apart from the button, so a missing half does not stop the other from being updated.
    if (gray) {
        gray->SetGray(!usable);
    }
}

void ShowIcon(eng::Image* image, JCItemData& item) {
    if (!image) {
        return;
    }
    // Without item data the image keeps the sprite it had.
    if (const std::shared_ptr<CItemData> data = item.GetItemData()) {
        ImageRefHelperExt::SetSpriteDynamic(image, data->Icon(), data->IconRoot());
    }
}

}  // namespace wendle::hero_packs
