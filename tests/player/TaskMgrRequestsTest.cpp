// The task manager's requests and replies: the credit check of a refresh, the refresh and reward tips, the
// defend-target claim, a quest row's one button, and the port the game flow reaches it through.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SessionMgrPorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// The fixture plays both sides of the connection. The sender handed to the task manager keeps each
// message in `sent` and its callback in `calls` instead of passing them on, so a test first reads
// what was asked and then answers with Reply, which fires the message event of that kind. The
// tests drive replies through events alone; the stored callbacks are not run. Credits, refresh
// count and the defend flag are set before a request, since the manager judges it by them.
class TaskMgrRequestsTest : public ::testing::Test {
protected:
    TaskMgrRequestsTest() {
        dialogs = FakeDialogs::Install();
        player = std::make_shared<CJsonPlayer>();
        player->user = std::make_shared<CJsonUser>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        mgr = TaskMgr::Instance();
        // The lambda reads `normal` through `this` when it is called, so the table assigned at the
        // end of this constructor is the one later calls return. Each call also makes a new, empty
        // quest table, which is why the last test sets a source of its own.
        mgr->SetTableSource([this] { return TaskMgr::Tables{std::make_shared<JCQuest>(), normal}; });
        mgr->SetSender([this](std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback call) {
            sent.push_back(msg);
            calls.push_back(std::move(call));
        });
        normal = std::make_shared<JCNormal>();
    }
    ~TaskMgrRequestsTest() override {
        // The sender writes into `sent` and `calls` of this fixture, so it has to leave the
        // manager before those members are destroyed.
        mgr->SetSender({});
        DialogsPort::Install(nullptr);
    }
    // Stores the count under "qg_2" and then calls UpdateOnceRefreshCnt, so that the manager has
    // taken it up before a test asks for a refresh. A second call replaces the stored variable.
    void RefreshCount(int32_t count) {
        auto var = std::make_shared<CJsonVar>();
        var->value = count;
        player->time_vars.InsertOrAssign("qg_2", var);
        mgr->UpdateOnceRefreshCnt();
    }
    // Builds a reply of type Rsp, wraps it in a message and fires it as Event. The type of the
    // data object is taken from the reply's own pointer, so one template serves every reply;
    // without `withData` the pointer stays null. Tests read the outcome right after the call, so
    // the handling must finish within FireEvent.
    template <class Rsp, class Event>
    static void Reply(int32_t code, bool withData, bool maxQuality = false) {
        auto rsp = std::make_shared<Rsp>();
        rsp->code = code;
        if (withData) {
            rsp->data = std::make_shared<typename decltype(rsp->data)::element_type>();
            // The other replies' data need not have this field. A plain `if` would still have to
            // compile for them, whereas `if constexpr` drops the branch.
            if constexpr (std::is_same_v<Rsp, MsgRspUpgradeTaskQua>) {
                rsp->data->completedMaxQuality = maxQuality;
            }
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        CEventManager::FireEvent(EventSender(), Event(msg));
    }
    // Puts an empty tip in place and empties the boxes, so a later "" means that nothing was shown
    // since this call.
    static void ClearTips() {
        UIPopupTips::Show("", 0);
        UIPopupMessage::Clear(true);
    }

    // Declared first so that it is built before the other members and destroyed after them.
    eng::test::EngineHarness h;
    EchoTexts texts;  // every key answers itself
    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<JCNormal> normal;
    TaskMgr* mgr = nullptr;
    std::vector<std::shared_ptr<CSTcpMsg>> sent;
    std::vector<CSTcpMsg::Callback> calls;
};

TEST_F(TaskMgrRequestsTest, ARefreshChecksTheUncappedProductAndOffersCreditsWhenShort) {
    RefreshCount(11);
    // 52 lies between the capped fee of 50 and the product of 55, so only a check against the
    // uncapped amount refuses it.
    player->user->credits = 52;
    mgr->ReqUpgradeTaskQua(false);
    EXPECT_TRUE(sent.empty()) << "52 credits are short of 11 x 5, though the shown fee is 50";
    ASSERT_EQ(dialogs->Of("buyCredits").size(), 1u);

    // Exactly 55 is enough for a plain refresh, and exactly 300 for one to full quality. One
    // credit less, 299, is refused further down and offers credits a second time.
    player->user->credits = 55;
    mgr->ReqUpgradeTaskQua(false);
    player->user->credits = 300;
    mgr->ReqUpgradeTaskQua(true);
    ASSERT_EQ(sent.size(), 2u);
    const bool maxQuality[] = {false, true};
    for (size_t i = 0; i < sent.size(); ++i) {
        auto req = sent[i]->ReqAs<MsgReqUpgradeTaskQua>();
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->groupId, 2);
        EXPECT_EQ(req->completedMaxQuality, maxQuality[i]);
    }
    player->user->credits = 299;
    mgr->ReqUpgradeTaskQua(true);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(dialogs->Of("buyCredits").size(), 2u);
}

// A reply counts only with code 0 and a data object. The third case fails on its code and the
// fourth on its missing data; both must leave the tip empty and fire no update.
TEST_F(TaskMgrRequestsTest, RefreshRepliesTipByTheirKindAndIgnoreErrors) {
    EventTap<CEvent::TaskUpdate> updates;
    struct Case {
        int32_t code;
        bool data, maxQuality;
        std::string tip;
    };
    const Case cases[] = {
        {0, true, true, "daily_full_completed"},
        {0, true, false, "daily_refresh_suc"},
        {7, true, true, ""},
        {0, false, false, ""},
    };
    // The tap lives through the whole loop, so the expected number is a running total: 1, 2, 2, 2.
    size_t expected = 0;
    for (const Case& c : cases) {
        ClearTips();
        Reply<MsgRspUpgradeTaskQua, CMessageEvent::MsgEventUpgradeTaskQua>(c.code, c.data, c.maxQuality);
        EXPECT_EQ(UIPopupTips::tips(), c.tip) << c.code << c.data;
        expected += c.tip.empty() ? 0 : 1;
        ASSERT_EQ(updates.Size(), expected);
    }
    for (const auto& e : updates.Of<CEvent::TaskUpdate>()) {
        EXPECT_TRUE(e.bDaily);
    }
}

TEST_F(TaskMgrRequestsTest, ARewardClaimTipsUnlessItIsTheUnfinishedDefendTargetAndResetsAfter) {
    struct Case {
        int32_t quest;
        bool finished;
        int32_t code;
        std::string tip;
        bool update;
    };
    // The first two cases differ only in the finished flag. While it is false the final defend
    // task keeps its tip back, but the rewards' box and the update still come. The last case shows
    // that a failed claim gives only the error tip.
    const Case cases[] = {
        {TaskMgr::DefendTargetFinalTaskID, false, 0, "", true},
        {TaskMgr::DefendTargetFinalTaskID, true, 0, "continue_purchase_gift_success", true},
        {501, false, 0, "continue_purchase_gift_success", true},
        {501, false, 1234, "error_tips_1234", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        ClearTips();
        EventTap<CEvent::TaskUpdate> updates;
        // The reply sets this flag back to false, so each case has to set it again before its
        // claim.
        mgr->DefendTargetFinish(c.finished);
        mgr->ReqReceiveQuestReward(c.quest, {}, true);
        ASSERT_NE(sent.back()->ReqAs<MsgReqReceiveQuestReward>(), nullptr);
        EXPECT_EQ(sent.back()->ReqAs<MsgReqReceiveQuestReward>()->questId, c.quest);
        // Reply puts no quest id into the message, so what the tip depends on is the id the
        // manager kept from the request. It must still be there when the reply arrives.
        EXPECT_EQ(mgr->CurRewardTaskId(), c.quest);
        Reply<MsgRspReceiveQuestReward, CMessageEvent::MsgEventReceiveQuestReward>(c.code, true);
        EXPECT_EQ(UIPopupTips::tips(), c.tip);
        EXPECT_EQ(PopupMessages().size(), c.update ? 1u : 0u) << "the rewards' box";
        EXPECT_EQ(updates.Size(), c.update ? 1u : 0u);
        // The id and the flag are cleared after a failed claim as well, so neither can colour the
        // next reply.
        EXPECT_EQ(mgr->CurRewardTaskId(), 0);
        EXPECT_FALSE(mgr->DefendTargetFinish());
    }
    // Without the rewards' tips asked for, no box.
    ClearTips();
    mgr->ReqReceiveQuestReward(501, {}, false);
    Reply<MsgRspReceiveQuestReward, CMessageEvent::MsgEventReceiveQuestReward>(0, true);
    EXPECT_TRUE(PopupMessages().empty());
}

TEST_F(TaskMgrRequestsTest, AQuestRowsButtonGoesWhileRunningClaimsWhenCompletedAndIsIdleOtherwise) {
    struct Case {
        ETaskState state;
        bool fromSeason;
        bool claims;
        std::string tip;  ///< a running task without a target says it cannot go
        size_t boxes;     ///< the rewards' box of a season claim
    };
    // The state picks the action, and `fromSeason` only decides whether a claim asks for the
    // rewards' box. The fourth case has the season flag set and still does nothing, because its
    // reward is already taken.
    const Case cases[] = {
        {ETaskState::QUEST_STAT_RUNNING, false, false, "newbie_goal_go_1", 0},
        {ETaskState::QUEST_STAT_COMPLETED, false, true, "continue_purchase_gift_success", 0},
        {ETaskState::QUEST_STAT_COMPLETED, true, true, "continue_purchase_gift_success", 1},
        {ETaskState::QUEST_STAT_COMPLETED_REWARD, true, false, "", 0},
        {ETaskState::QUEST_STAT_NOT_START, false, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        ClearTips();
        // Emptied for each row so that the size below counts the messages of this one press.
        sent.clear();
        // The task is a bare local with an id and a state. It has no go target, which is what
        // leads the running case to its tip.
        TaskItemData task;
        task.id = 502;
        task.CurState(static_cast<int32_t>(c.state));
        mgr->ActOn(task, c.fromSeason);
        ASSERT_EQ(sent.size(), c.claims ? 1u : 0u);
        if (c.claims) {
            ASSERT_NE(sent.back()->ReqAs<MsgReqReceiveQuestReward>(), nullptr);
            EXPECT_EQ(sent.back()->ReqAs<MsgReqReceiveQuestReward>()->questId, 502);
            // Only a claim is answered. In the other cases any tip must come from ActOn itself.
            Reply<MsgRspReceiveQuestReward, CMessageEvent::MsgEventReceiveQuestReward>(0, true);
        }
        EXPECT_EQ(UIPopupTips::tips(), c.tip);
        EXPECT_EQ(PopupMessages().size(), c.boxes);
    }
}

TEST_F(TaskMgrRequestsTest, AGroupClaimSendsItsGroupAndTipsOnSuccess) {
    mgr->ReqReceiveQuestsReward(20000, {});
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_NE(sent[0]->ReqAs<MsgReqReceiveQuestsReward>(), nullptr);
    EXPECT_EQ(sent[0]->ReqAs<MsgReqReceiveQuestsReward>()->group, 20000);
    // The tap starts after the request and covers both replies, so the single update at the end
    // belongs to the success and the error adds none.
    EventTap<CEvent::TaskUpdate> updates;
    ClearTips();
    Reply<MsgRspReceiveQuestsReward, CMessageEvent::MsgEventReceiveQuestsReward>(0, true);
    EXPECT_EQ(UIPopupTips::tips(), "continue_purchase_gift_success");
    ClearTips();
    Reply<MsgRspReceiveQuestsReward, CMessageEvent::MsgEventReceiveQuestsReward>(99, true);
    EXPECT_EQ(UIPopupTips::tips(), "error_tips_99");
    ASSERT_EQ(updates.Size(), 1u);
    // Unlike a refresh reply, a group claim reports its update as not daily.
    EXPECT_FALSE(updates.Of<CEvent::TaskUpdate>()[0].bDaily);
}

TEST_F(TaskMgrRequestsTest, TheGameFlowsPortBuildsAndClearsTheLists) {
    auto quest = std::make_shared<JCQuest>();
    // The build needs both halves: this config row and, below, a player's quest with the same id.
    JCQuestData row;
    row.id = 501;
    row.groupId = 2;
    row.progress = 10;
    quest->quest.InsertOrAssign("501", row);
    mgr->SetTableSource([&] { return TaskMgr::Tables{quest, normal}; });
    auto q = std::make_shared<CJsonQuest>();
    q->id = 501;
    player->quests.InsertOrAssign(501, q);
    // A build is done once until the lists are cleared, so this makes sure that the InitConfig
    // calls below have something to do.
    mgr->Clear();

    TaskMgrPort::Current()->InitConfig();
    EXPECT_EQ(mgr->GetTask(501), nullptr) << "the default port builds nothing";
    TaskMgr::InstallPort();
    TaskMgrPort::Current()->InitConfig();
    EXPECT_NE(mgr->GetTask(501), nullptr);
    TaskMgrPort::Current()->Clear();
    EXPECT_EQ(mgr->GetTask(501), nullptr);
    // Takes the manager's port out again, so that what runs later does not reach the manager
    // through it.
    TaskMgrPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
