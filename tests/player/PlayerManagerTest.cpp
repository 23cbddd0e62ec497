// Other players' views: refused ids, the visit view's 600 s reuse, the arena view's 5 s freshness, the achievements and
// failed replies.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Clock.h"
#include "net/CSTcpMsg.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Drives PlayerManager's requests for other players' data without a network. The fixture's sender
// records the request and keeps its callback, and Answer later hands a reply to that callback, so
// a test decides when a reply arrives and what it holds. Time moves only when a test advances the
// harness clock, which makes the reuse limits exact. The count of sent requests is the main
// evidence of whether an answer came from the store or from the server.
constexpr int64_t kOther = 777;

class PlayerManagerTest : public ::testing::Test {
protected:
    PlayerManagerTest() {
        mgr = PlayerManager::Instance();
        // One call adds one entry to both lists. The sent list is never emptied, so its size
        // counts all requests of a test, while pending shrinks as replies are given.
        mgr->SetSender([this](std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback) {
            sent.push_back(std::dynamic_pointer_cast<MsgReqGetPlayerData>(msg->Req));
            pending.push_back(std::move(callback));
        });
    }
    /// Answers the oldest waiting request with `code` and a view holding `quests`.
    std::shared_ptr<CJsonPlayer> Answer(int32_t code, std::vector<std::shared_ptr<CJsonQuest>> quests = {}) {
        auto rsp = std::make_shared<MsgRspGetPlayerData>();
        rsp->code = code;
        rsp->data = std::make_shared<MsgRspGetPlayerData_Data>();
        rsp->data->player_id = sent.front()->player_id;
        rsp->data->type = sent.front()->type;
        // A new player object is made for each reply, so comparing pointers is enough to tell one
        // view from another.
        rsp->data->player = std::make_shared<CJsonPlayer>();
        for (const auto& q : quests) {
            rsp->data->player->quests.InsertOrAssign(q->id, q);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        // The callback is taken out of the list before it runs, so a request sent from inside it
        // would join a list that the answered one has already left.
        CSTcpMsg::Callback callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(msg);
        return rsp->data->player;
    }

    // Declared first, so the harness exists before the constructor's body asks for the manager and
    // is destroyed after the callbacks kept below it.
    eng::test::EngineHarness h;
    PlayerManager* mgr = nullptr;
    std::vector<std::shared_ptr<MsgReqGetPlayerData>> sent;
    std::vector<CSTcpMsg::Callback> pending;
};

TEST_F(PlayerManagerTest, IdsBelowOneAndTheOwnIdAreNotOtherPlayers) {
    auto self = std::make_shared<CJsonPlayer>();
    self->player_id = 42;
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = self;
    EXPECT_EQ(mgr->GetPlayerInfo(0), nullptr);
    // The own id leads to the info that SelfPlayerInfo holds, not to a second one kept for other
    // players.
    EXPECT_EQ(mgr->GetPlayerInfo(42), &SelfPlayerInfo::Instance()->PlayerInfoCache());
    PlayerInfo* other = mgr->GetPlayerInfo(kOther);
    ASSERT_NE(other, nullptr);
    // The first look-up of an unknown id makes an info, and later look-ups return the same object,
    // so the pointer can be held.
    EXPECT_EQ(mgr->GetPlayerInfo(kOther), other);
    EXPECT_EQ(other->PlayerId(), 0) << "an info without a record";
    int calls = 0;
    mgr->ReqPlayerData(
        EPlayerDataType::PLAYER_DATA_MORE, 42, [&](auto&) { ++calls; }, false);
    mgr->ReqPlayerData(
        EPlayerDataType::PLAYER_DATA_MORE, 0, [&](auto&) { ++calls; }, false);
    // A refused request is dropped before the sender, and its callback is not called, not even
    // with null.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(PlayerManagerTest, AVisitViewIsReusedFor600Seconds) {
    std::vector<std::shared_ptr<CJsonPlayer>> got;
    auto keep = [&](const std::shared_ptr<CJsonPlayer>& p) { got.push_back(p); };
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_VISIT, kOther, keep, false);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->type, 2);
    EXPECT_EQ(sent[0]->player_id, kOther);
    std::shared_ptr<CJsonPlayer> view = Answer(0);
    // 599 seconds is still inside the 600. The further 2 seconds below bring the age to 601, and
    // the next request goes out.
    h.time().Advance(599);
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_VISIT, kOther, keep, false);
    EXPECT_EQ(sent.size(), 1u) << "answered from the store";
    ASSERT_EQ(got.size(), 2u);
    // The second callback gets the very object of the first reply, not a copy.
    EXPECT_EQ(got[1], view);
    h.time().Advance(2);
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_VISIT, kOther, keep, false);
    EXPECT_EQ(sent.size(), 2u);

    // Other kinds always ask.
    Answer(0);
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_UNITS_HEROES, kOther, keep, false);
    Answer(0);
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_UNITS_HEROES, kOther, keep, false);
    // Two visit requests and two for units and heroes. The second of the latter went out at once,
    // with no time passed since the reply.
    EXPECT_EQ(sent.size(), 4u);
}

TEST_F(PlayerManagerTest, AnArenaViewStaysReadableAfterItsFiveSeconds) {
    // A null callback is accepted, and the reply's view is still stored in the info.
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_ARENA, kOther, nullptr, true);
    std::shared_ptr<CJsonPlayer> view = Answer(0);
    PlayerInfo* info = mgr->GetPlayerInfo(kOther);
    h.time().Advance(5);
    EXPECT_EQ(info->GetPlayerTypeData(EPlayerDataType::PLAYER_DATA_ARENA), view);
    // The age is now 6 seconds, past the limit of 5. The getter still returns the old view rather
    // than null, so a reader is not left without data.
    h.time().Advance(1);
    EXPECT_EQ(info->GetPlayerTypeData(EPlayerDataType::PLAYER_DATA_ARENA), view);
    EXPECT_EQ(sent.size(), 1u) << "an info made here has no id to refresh with";
}

TEST_F(PlayerManagerTest, TheMoreViewBuildsTheAchievementsOnceThenUpdatesThem) {
    auto quest = std::make_shared<JCQuest>();
    for (int32_t id : {11, 12, 21}) {
        JCQuestData row;
        row.id = id;
        // The ids 11 and 12 fall into group 1 and 21 into group 2. The sub-group is the id itself,
        // so 11 and 12 make two separate entries.
        row.groupId = id / 10;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = std::to_string(id);
        row.extraData->index = "0";
        quest->quest.InsertOrAssign(std::to_string(id), row);
    }
    // The table source has to be set before InitConfig, which reads the rows through it.
    TaskMgr::Instance()->SetTableSource([&] { return TaskMgr::Tables{quest, std::make_shared<JCNormal>()}; });
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
    TaskMgr::Instance()->InitConfig();  // reads the task rows
    auto q = [](int32_t id, int32_t group, int32_t progress) {
        auto r = std::make_shared<CJsonQuest>();
        r->id = id;
        r->group = group;
        r->progress = progress;
        return r;
    };
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_MORE, kOther, nullptr, false);
    // Quest 21 is part of the reply but belongs to group 2, so it must not appear among the
    // achievements.
    Answer(0, {q(11, 1, 3), q(12, 1, 4), q(21, 2, 5)});
    PlayerInfo* info = mgr->GetPlayerInfo(kOther);
    auto achievements = info->Achievements();
    ASSERT_NE(achievements, nullptr);
    ASSERT_EQ(achievements->size(), 2u) << "only group 1";
    // Held across the second reply to check that both the list and its task objects stay the same
    // ones.
    TaskItemPtr first = achievements->front()->tasks.front();
    EXPECT_EQ(first->id, 11);
    EXPECT_EQ(first->progress, 3);

    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_MORE, kOther, nullptr, false);
    // This reply names quest 11 alone. Its progress goes from 3 to 9 inside the task that is
    // already held.
    Answer(0, {q(11, 1, 9)});
    EXPECT_EQ(info->Achievements(), achievements);
    EXPECT_EQ(achievements->front()->tasks.front(), first);
    EXPECT_EQ(first->progress, 9) << "updated in place";
}

TEST_F(PlayerManagerTest, AFailedReplyCallsBackWithNullAndKeepsTheView) {
    std::vector<std::shared_ptr<CJsonPlayer>> got;
    auto keep = [&](const std::shared_ptr<CJsonPlayer>& p) { got.push_back(p); };
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_GVG, kOther, keep, false);
    std::shared_ptr<CJsonPlayer> view = Answer(0);
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_GVG, kOther, keep, false);
    // A code other than 0 is a failure, even though this reply carries a complete view.
    Answer(5);
    mgr->ReqPlayerData(EPlayerDataType::PLAYER_DATA_GVG, kOther, keep, false);
    CSTcpMsg::Callback lost = std::move(pending.front());
    lost(nullptr);  // the time-out delivers no reply
    // All three requests called back, so a caller that waits for an answer also hears of a
    // failure. The null is passed to the callback alone and does not reach the store.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], view);
    EXPECT_EQ(got[1], nullptr);
    EXPECT_EQ(got[2], nullptr);
    EXPECT_EQ(mgr->GetPlayerInfo(kOther)->GetPlayerTypeData(EPlayerDataType::PLAYER_DATA_GVG), view);
}

}  // namespace
}  // namespace wendle::test
