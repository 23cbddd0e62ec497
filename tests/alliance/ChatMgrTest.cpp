// The chat manager against the local server: the histories asked for on entering the hall and stored
// sorted, the alliance lines before the join dropped, the pushes appended, capped and announced once per
// flush, the version counter, the pop-up notices, the readers, the alliance channel dropped on leaving,
// and the replies of the player's own lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ChatMgr.h"
#include "app/ports/SessionMgrPorts.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/PushMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "SocialFixture.h"
#include "support/EventTap.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::ChatMsgChange, CEvent::ChatMsgVersion>;
using Ids = std::vector<int64_t>;

class ChatMgrTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        chat = ChatMgr::Instance();
        ChatMgr::InstallPort();
    }
    void TearDown() override {
        ChatMgrPort::Install(nullptr);
        SocialFixture::TearDown();
    }

    /// Hands the manager a push of `messages` (JSON array) into `channel`, as the connection would.
    static void Push(const std::string& channel, const std::string& messages) {
        auto rsp = eng::json::ParseRecord<MsgNtfChatMessage>(R"({"code":0,"data":{"channel":")" + channel +
                                                             R"(","messages":)" + messages + "}}");
        ASSERT_TRUE(rsp) << rsp.error();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgEventNtfChatMessage(msg));
    }
    static std::string Lines(int64_t from, int64_t to) {
        std::string out = "[";
        for (int64_t id = from; id <= to; ++id) {
            out += std::string(id == from ? "" : ",") + R"({"id":)" + std::to_string(id) + R"(,"content":"l)" +
                   std::to_string(id) + "\"}";
        }
        return out + "]";
    }
    [[nodiscard]] Ids StoredIds(const std::string& channel) {
        Ids out;
        if (const auto list = chat->GetChatMessages(channel, false)) {
            for (const auto& m : *list) {
                out.push_back(m->id);
            }
        }
        return out;
    }
    [[nodiscard]] std::string ChannelOf(const Written& w) const {
        const auto req = std::dynamic_pointer_cast<MsgReqChatGet>(w.req);
        return req ? req->channel : std::string();
    }
    static void LeaveAllianceInPlayerRecord() {
        auto& base2 = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2;
        base2->union_id = 0;
        CEventManager::FireEvent(EventSender{}, CEvent::PlayerBaseUpdate(base2));
    }
    [[nodiscard]] size_t Changes(const std::string& channel, bool msgChange) const {
        size_t n = 0;
        for (const auto& e : tap.Of<CEvent::ChatMsgChange>()) {
            n += e.channel == channel && e.msgChange == msgChange ? 1 : 0;
        }
        return n;
    }

    ChatMgr* chat = nullptr;
    Tap tap;
};

TEST_F(ChatMgrTest, EnteringTheHallAsksForEachMissingHistoryOnceAtItsDelayAndStoresItSorted) {
    ASSERT_TRUE(LoadAlliance());
    eng::test::LogCapture log;
    const double start = h.GetEngine().GetClock().Time();
    ChatMgrPort::Current()->ReqHistoryMessage();
    ASSERT_TRUE(net.Pump(
        [&] { return chat->IsLoaded("chat_w_1") && chat->IsLoaded("chat_u_77") && chat->IsLoaded("chat_slg_1"); }));
    const auto sent = WrittenOf("game.getChat");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(ChannelOf(sent[0]), "chat_w_1");
    // Requests are written on the connection's pacing, a few frames after they are sent.
    constexpr double kPacing = 0.25;
    constexpr double kEps = 1e-6;
    EXPECT_LT(sent[0].time - start, kPacing) << "the world history goes at once";
    EXPECT_EQ(ChannelOf(sent[1]), "chat_slg_1");
    EXPECT_GE(sent[1].time - start, 1.0 - kEps);
    EXPECT_LT(sent[1].time - start, 1.0 + kPacing);
    EXPECT_EQ(ChannelOf(sent[2]), "chat_u_77");
    EXPECT_GE(sent[2].time - start, 2.0 - kEps);
    EXPECT_LT(sent[2].time - start, 2.0 + kPacing);
    EXPECT_EQ(net.Body("game.getChat", 0), R"({"channel":"chat_w_1","version":0})");
    EXPECT_TRUE(log.Contains("chat: chat_w_1 3 msgs (v 1)"));
    EXPECT_TRUE(log.Contains("chat: chat_u_77 2 msgs (v 3)"));
    EXPECT_EQ(chat->UnionChannel, "chat_u_77");
    EXPECT_EQ(chat->PopMsgChannel, "chat_s_w_1");

    EXPECT_EQ(StoredIds("chat_w_1"), (Ids{3, 5, 9}));
    EXPECT_EQ(StoredIds("chat_slg_1"), (Ids{3, 5, 9}));
    EXPECT_EQ(StoredIds("chat_u_77"), (Ids{5, 9})) << "the alliance line from before the join is gone";
    EXPECT_EQ((*chat->GetChatMessages("chat_w_1", false))[0]->ChatChannel, "chat_w_1");
    EXPECT_EQ(chat->GetNewMessageCnt("chat_w_1"), 0) << "a history brings no new messages";
    h.RunFor(2.1);
    for (const auto& e : tap.Of<CEvent::ChatMsgChange>()) {
        EXPECT_FALSE(e.msgChange) << e.channel << ": a history is not announced as changed";
    }

    // A second entry in the same login asks for nothing.
    ChatMgrPort::Current()->ReqHistoryMessage();
    h.RunFor(2.5);
    EXPECT_EQ(WrittenOf("game.getChat").size(), 3u);

    // A history reply for a loaded channel is dropped, and the version still steps.
    const auto held = chat->GetChatMessages("chat_w_1", false);
    const int32_t version = chat->MsgVersion;
    chat->ReqGetChat("chat_w_1");
    ASSERT_TRUE(net.Pump([&] { return chat->MsgVersion == version + 1; }));
    EXPECT_EQ(chat->GetChatMessages("chat_w_1", false), held);
    EXPECT_EQ(StoredIds("chat_w_1"), (Ids{3, 5, 9}));
    EXPECT_EQ(tap.Of<CEvent::ChatMsgVersion>().back().Version, version + 1);

    // The campaign channel is asked for whenever the campaign starts, loaded or not.
    ChatMgrPort::Current()->ReqCampaignMsgMessage();
    ChatMgrPort::Current()->ReqCampaignMsgMessage();
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getChat") == 6; }));
    EXPECT_EQ(net.Body("game.getChat", 5), R"({"channel":"chat_c_1","version":0})");
}

TEST_F(ChatMgrTest, TheDeferredHistoriesTestAgainWhenTheyRun) {
    ASSERT_TRUE(LoadAlliance());
    chat->ReqHistoryMessage();
    Push("chat_slg_1", "[]");  // the world map's channel becomes loaded before its request is due
    LeaveAllianceInPlayerRecord();
    h.RunFor(2.5);
    ASSERT_TRUE(Settled("game.getChat"));
    const auto sent = WrittenOf("game.getChat");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ChannelOf(sent[0]), "chat_w_1");
}

TEST_F(ChatMgrTest, PushesAreAppendedCappedCountedAndAnnouncedOncePerFlush) {
    // A burst of 150 into a fresh channel keeps the 100 highest ids and counts 150 new ones.
    Push("chat_p_1", Lines(1, 150));
    ASSERT_TRUE(chat->IsLoaded("chat_p_1"));
    const Ids kept = StoredIds("chat_p_1");
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.front(), 51);
    EXPECT_EQ(kept.back(), 150);
    EXPECT_EQ(chat->GetNewMessageCnt("chat_p_1"), 150);

    // A second push in the same period repeats an id: both copies stay, one announcement follows.
    Push("chat_p_1", Lines(150, 150));
    EXPECT_EQ(chat->GetChannelMsgCount("chat_p_1"), 100);
    EXPECT_EQ(StoredIds("chat_p_1").back(), 150);
    EXPECT_EQ(StoredIds("chat_p_1").end()[-2], 150) << "a pushed channel keeps duplicate ids";
    EXPECT_EQ(chat->GetNewMessageCnt("chat_p_1"), 151);
    h.RunFor(2.1);
    EXPECT_EQ(Changes("chat_p_1", true), 1u);
    h.RunFor(2.1);
    EXPECT_EQ(Changes("chat_p_1", true), 1u) << "nothing new, nothing announced";

    // An empty push still makes its channel loaded.
    Push("chat_e_1", "[]");
    EXPECT_TRUE(chat->IsLoaded("chat_e_1"));
    EXPECT_EQ(chat->GetChannelMsgCount("chat_e_1"), 0);

    // The version's step that would reach the largest 32-bit value wraps to 0.
    chat->MsgVersion = 2147483646;
    Push("chat_p_1", Lines(151, 151));
    EXPECT_EQ(chat->MsgVersion, 0);
    EXPECT_EQ(tap.Of<CEvent::ChatMsgVersion>().back().Version, 0);
}

TEST_F(ChatMgrTest, HistoryListsAreStoredWholeAndAPushedChannelDropsItsLaterHistory) {
    // A history of 150 lines keeps all of them: the cap is for pushes.
    auto rsp = eng::json::ParseRecord<MsgRspChatGet>(R"({"code":0,"data":{"channel":"chat_h_1","msgs":)" +
                                                     Lines(1, 150) + "}}");
    ASSERT_TRUE(rsp);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgEventChatGet(msg));
    EXPECT_EQ(chat->GetChannelMsgCount("chat_h_1"), 150);

    // A refused history changes nothing, not even the version.
    const int32_t version = chat->MsgVersion;
    (*rsp)->code = 5;
    (*rsp)->data->channel = "chat_h_2";
    CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgEventChatGet(msg));
    EXPECT_FALSE(chat->IsLoaded("chat_h_2"));
    EXPECT_EQ(chat->MsgVersion, version);
}

TEST_F(ChatMgrTest, PopUpNoticesComeAllServerFirstOldestFirstEachOnce) {
    chat->ReqPopMsgMessage();
    ASSERT_EQ(chat->PopMsgChannel, "chat_s_w_1");
    Push("chat_s_w_1", R"([{"id":21,"content":"server one"}])");
    Push("chat_s_all", R"([{"id":12,"content":"all two"},{"id":11,"content":"all one"},)"
                       R"({"id":13,"content":"all three"}])");
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(chat->GetPopMsg());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"all one", "all two", "all three", "server one", ""}));
    EXPECT_EQ(chat->GetMarqueeMsg(), "");
}

TEST_F(ChatMgrTest, ReadersReturnTheStoredListClearCountsAndPickTheWorldForOtherGroups) {
    // An unloaded channel read with clearNews: null, a count of 0, a version step and {ch, false}.
    const int32_t version = chat->MsgVersion;
    EXPECT_EQ(chat->GetChatMessages("chat_none", true), nullptr);
    EXPECT_EQ(chat->GetNewMessageCnt("chat_none"), 0);
    EXPECT_EQ(chat->MsgVersion, version + 1);
    EXPECT_EQ(Changes("chat_none", false), 1u);
    EXPECT_EQ(chat->GetNewMessageCnt(""), 0);

    Push("chat_w_1", Lines(1, 3));
    Push("chat_slg_1", Lines(7, 7));
    const auto world = chat->GetChatMessages("chat_w_1", false);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(chat->GetNewMessageCnt("chat_w_1"), 3) << "reading without clearNews keeps the count";
    for (int32_t group : {0, 3, -1}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(chat->GetChatMessages(static_cast<EChatGroupType>(group), false), world) << "the stored list itself";
    }
    EXPECT_EQ(chat->GetChatMessages(EChatGroupType::Slg, true)->front()->id, 7);
    EXPECT_EQ(chat->GetNewMessageCnt("chat_slg_1"), 0);
    EXPECT_EQ(chat->GetChatMessages(EChatGroupType::Union, false), nullptr);

    // Logout empties the lists the screens hold and forgets the channels; the version stays.
    const int32_t before = chat->MsgVersion;
    ChatMgrPort::Current()->Clear();
    EXPECT_TRUE(world->empty());
    EXPECT_FALSE(chat->IsLoaded("chat_w_1"));
    EXPECT_EQ(chat->GetNewMessageCnt("chat_w_1"), 0);
    EXPECT_EQ(chat->MsgVersion, before);
}

TEST_F(ChatMgrTest, AllianceLinesBeforeTheJoinGoOnEveryReadAndLeavingDropsTheChannel) {
    ASSERT_TRUE(LoadAlliance());
    chat->ReqUnionHistoryMessage();
    ASSERT_TRUE(net.Pump([&] { return chat->IsLoaded("chat_u_77"); }));
    Push("chat_u_77", R"([{"id":20,"sendTime":1767400000},{"id":21,"sendTime":1767600000}])");
    EXPECT_EQ(StoredIds("chat_u_77"), (Ids{5, 9, 21}));

    const auto before = tap.Of<CEvent::ChatMsgChange>().size();
    LeaveAllianceInPlayerRecord();
    EXPECT_FALSE(chat->IsLoaded("chat_u_77"));
    EXPECT_EQ(chat->UnionChannel, "");
    ASSERT_EQ(tap.Of<CEvent::ChatMsgChange>().size(), before + 1);
    EXPECT_EQ(tap.Of<CEvent::ChatMsgChange>().back().channel, "chat_u_77");
    EXPECT_TRUE(tap.Of<CEvent::ChatMsgChange>().back().msgChange);
}

TEST_F(ChatMgrTest, AMutedLineShowsNothingAnotherRefusalItsCodeAndTheServersPushesArrive) {
    UIPopupTips::Show("before");
    chat->ReqChat("chat_w_1", "hello");
    ASSERT_TRUE(Settled("game.chat"));
    EXPECT_EQ(net.Body("game.chat"), R"({"channel":"chat_w_1","content":"hello"})");
    chat->ReqPopMsgMessage();
    ASSERT_TRUE(net.Pump([&] { return chat->IsLoaded("chat_s_w_1"); }));
    EXPECT_EQ(UIPopupTips::tips(), "before") << "code 2012 shows nothing";
    EXPECT_EQ(StoredIds("chat_p_1").size(), 100u);
    EXPECT_EQ(StoredIds("chat_p_1").front(), 52);
    EXPECT_EQ(chat->GetNewMessageCnt("chat_p_1"), 151);
    EXPECT_EQ(chat->GetPopMsg(), "all one");

    chat->ReqChat("chat_w_1", "again");
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() != "before"; }));
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_1001");
}

}  // namespace
}  // namespace wendle::test
