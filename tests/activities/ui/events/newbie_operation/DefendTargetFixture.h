// Test support for the defend-target operation: its tasks in list 13, its duration, its start variable, a claim
// sender that records, and the dialog opened on a tab.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/newbie_operation/UIOperationDefendTarget.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/ui/UiAssets.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/UIUtils.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

// Puts the operation's data where the game code reads it, with no server behind it. A test calls
// Tasks to fill the quest table and the player's quests, StartedAgo to place the start, and then
// opens the dialog or fills the button. What the code claims in turn lands in `sent`, which Claims
// reads. The table and the player are shared with the singletons, so a test may change them
// between cases, but must then clear TaskMgr and run its InitConfig again.
class DefendTargetTest : public ActivitiesUiTest {
protected:
    // Must equal the 600 in the first row of the table registered in the constructor; the tests
    // derive their remaining times from it.
    static constexpr int32_t kDuration = 600;  ///< the operation's seconds

    DefendTargetTest() {
        // Registered before a dialog opens, because a lost operation draws its background with the
        // grey material.
        eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShader);
        quest = std::make_shared<JCQuest>();
        player = std::make_shared<CJsonPlayer>();
        player->user = std::make_shared<CJsonUser>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        TaskMgr* tasks = TaskMgr::Instance();
        // Hands out the fixture's own quest table on each call, so rows added later are found by
        // the next InitConfig.
        tasks->SetTableSource([this] { return TaskMgr::Tables{quest, std::make_shared<JCNormal>()}; });
        // Records the message and drops the callback, so no claim is ever answered unless a test
        // fires the reply itself.
        tasks->SetSender([this](std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback) { sent.push_back(std::move(msg)); });
        EXPECT_TRUE(Registered<JCNormal>(R"({"normal":{"newbieplayertarget":[[1,2,600],[1,2,900]]}})"));
    }
    // The sender captures this fixture, so it is taken out of the singleton before the members it
    // writes to are destroyed.
    ~DefendTargetTest() override { TaskMgr::Instance()->SetSender({}); }

    /// The tasks of list 13 with their states: `pre` for 1301 and 1302, `last` for 1303 (two rewards).
    void Tasks(std::vector<int32_t> pre, int32_t last) {
        // The ids count up from 1301, so `pre` may hold at most two states. A third would take
        // 1303, which the final task then overwrites.
        int32_t id = 1301;
        for (int32_t state : pre) {
            Task(id++, state);
        }
        Task(UIOperationDefendTarget::UltimateTaskID, last, true);
        TaskMgr::Instance()->InitConfig();
    }
    /// The operation started `ago` seconds before the server's now.
    void StartedAgo(int64_t ago) {
        // StartedAgo(100) leaves 500 of the 600 seconds, and a value above 600 means the operation
        // is over. A second call replaces the variable.
        auto var = std::make_shared<CJsonVar>();
        var->last_time = Utility::GetServerTime() - ago;
        player->time_vars.InsertOrAssign("qg_13", var);
    }
    /// The dialog opened on `tab`.
    UIOperationDefendTarget* OpenOn(int32_t tab) {
        auto ctx = std::make_shared<UIContex>();
        ctx->tabIndex = tab;
        return Open<UIOperationDefendTarget>(ctx);
    }
    /// The quest ids of the claims sent.
    [[nodiscard]] std::vector<int32_t> Claims() const {
        std::vector<int32_t> out;
        for (const auto& msg : sent) {
            // Null entries and messages of other kinds are skipped, so the result lists just the
            // quest claims, in the order they were sent.
            if (auto req = msg ? msg->ReqAs<MsgReqReceiveQuestReward>() : nullptr) {
                out.push_back(req->questId);
            }
        }
        return out;
    }

    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<CJsonPlayer> player;
    std::vector<std::shared_ptr<CSTcpMsg>> sent;

private:
    // Writes the task twice: as a table row under its id as text, and as the player's quest with
    // its state under the number.
    void Task(int32_t id, int32_t state, bool awards = false) {
        JCQuestData row;
        row.id = id;
        row.groupId = UIOperationDefendTarget::kTaskList;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = std::to_string(id);
        row.extraData->index = "0";
        row.extraData->contentKey = "task_" + std::to_string(id);
        // The jump test expects this number back as the target of the event.
        row.extraData->gotoFunc = "7";
        if (awards) {
            for (int32_t item : {32101, 32102}) {
                JCItemData award;
                award.type = 3;
                award.id = item;
                award.number = 5;
                row.awards.push_back(award);
            }
        }
        quest->quest.InsertOrAssign(std::to_string(id), row);
        auto q = std::make_shared<CJsonQuest>();
        q->id = id;
        q->state = state;
        // A running task (state 0) stands at 3 of 10 and one in another state at 10 of 10, which
        // the row texts of the dialog show.
        q->progress = state == 0 ? 3 : 10;
        player->quests.InsertOrAssign(id, q);
    }
};

}  // namespace wendle::test
