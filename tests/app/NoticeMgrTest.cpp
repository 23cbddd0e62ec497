// The notice lists: order, validity window, the seen state in the local settings, the shown
// notice, and the in-game list fetched from the local game server at most every 300 s.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppConnectorHost.h"
#include "app/HallMainState.h"
#include "app/NoticeMgr.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "foundation/design/Fsm.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "net/TcpNetwork.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerModel.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Notices = NoticeMgr::Notices;

// The default window, 0 to INT64_MAX, holds at any normal server time, so tests on order or seen
// state need not set the clock.
std::shared_ptr<CJsonAnnounce> Notice(int64_t id, std::vector<std::pair<std::string, std::string>> extra = {},
                                      int64_t start = 0, int64_t end = INT64_MAX) {
    auto n = std::make_shared<CJsonAnnounce>();
    n->id = id;
    n->startTime = start;
    n->endTime = end;
    n->title = "t" + std::to_string(id);
    n->content = "c" + std::to_string(id);
    // Without extras the map pointer stays null, which lets Notice(6) show that the sort copes
    // with a notice that has no extra data.
    if (!extra.empty()) {
        n->extraData = std::make_shared<eng::OrderedMap<std::string, std::string>>();
        for (auto& [k, v] : extra) {
            n->extraData->InsertOrAssign(k, v);
        }
    }
    return n;
}

std::vector<int64_t> Ids(const std::shared_ptr<Notices>& list) {
    std::vector<int64_t> ids;
    if (list) {
        for (const auto& n : *list) {
            ids.push_back(n->id);
        }
    }
    return ids;
}

class NoticeMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts come back as their own keys, so a tip can be checked by key; the code "en" is the
        // language the request to the server must carry.
        LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key); },
                                    [] { return std::string("English"); }, [] { return std::string("en"); });
    }
    NoticeMgr& Mgr() { return *NoticeMgr::Instance(); }

    eng::test::EngineHarness h;
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(NoticeMgrTest, TopNoticesComeFirstAndEqualOrdersPutTheHigherIdFirst) {
    // Sorted by top flag, then order, then id, each descending. 5 and 2 are top, with order 1
    // against none; 3 and 1 share 50, so the higher id leads; 6 has no order and ranks as 0,
    // between 50 and -3.
    Mgr().SetBeforeLoginNotice({Notice(1, {{"order", "50"}}), Notice(2, {{"isTop", "1"}}), Notice(3, {{"order", "50"}}),
                                Notice(4, {{"order", "-3"}}), Notice(5, {{"isTop", "1"}, {"order", "1"}}), Notice(6)});
    EXPECT_EQ(Ids(Mgr().GetNotices(1)), (std::vector<int64_t>{5, 2, 3, 1, 6, 4}));
    EXPECT_EQ(Mgr().GetNotices(3), nullptr);
}

TEST_F(NoticeMgrTest, ANoticeIsValidFromItsStartToItsEndBothIncluded) {
    const int64_t now = 1'800'000'000;
    Utility::SetServerTime(now);
    // Notice 1 ends in this very second and 4 starts and ends in it, so both count; 2 starts a
    // second too late and 3 ended a second ago.
    Mgr().SetBeforeLoginNotice({Notice(1, {}, now - 10, now), Notice(2, {}, now + 1, now + 100),
                                Notice(3, {}, now - 100, now - 1), Notice(4, {}, now, now)});
    EXPECT_EQ(Ids(Mgr().GetNotices(1)), (std::vector<int64_t>{4, 1}));
    Mgr().SetBeforeLoginNotice({});
    EXPECT_EQ(Mgr().GetNotices(1), nullptr) << "no notices: none";
}

TEST_F(NoticeMgrTest, TheSeenStateNeedsCommasOnBothSidesAndIsSavedInListOrder) {
    // The stored text has no leading comma, yet 12 is found, so the search must allow for one:
    // ",12," is in ",12,7,", while ",2," and ",127," are not.
    eng::LocalSettings::Get().SetString(NoticeMgr::_noticeKey, "12,7,");
    Mgr().SetBeforeLoginNotice({Notice(2), Notice(7), Notice(12), Notice(127)});
    const Notices& list = Mgr().BeforeNotices();
    EXPECT_FALSE(list[0]->IsDisplayed) << "2 is not seen inside 12";
    EXPECT_TRUE(list[1]->IsDisplayed);
    EXPECT_TRUE(list[2]->IsDisplayed);
    EXPECT_FALSE(list[3]->IsDisplayed);

    CEventOwner owner;
    std::vector<std::shared_ptr<CJsonAnnounce>> clicked;
    CEventManager::RegEventHandler<CEvent::NoticeClickOnce>(
        &owner, [&](const EventSender&, CEvent::NoticeClickOnce e) { clicked.push_back(e.notice); });
    // Showing 127 marks it as seen and writes the ids of the seen notices again, in list order:
    // the stored "12,7," becomes "7,12,127,".
    Mgr().SetLastShowNotice(list[3]);
    Mgr().SetLastShowNotice(list[3]);
    EXPECT_EQ(clicked.size(), 1u) << "the same notice again fires nothing";
    EXPECT_EQ(eng::LocalSettings::Get().GetString(NoticeMgr::_noticeKey), "7,12,127,");
    // The default comes back when the key is absent, so "untouched" proves that saving did not
    // write an empty text for the in-game list.
    EXPECT_EQ(eng::LocalSettings::Get().GetString(NoticeMgr::_noticeKeyGame, "untouched"), "untouched")
        << "an empty list leaves its key";
    Mgr().SetLastShowNotice(nullptr);
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[1], nullptr);
    // The restart comes without a save call in the test, so a value held just in memory would be
    // lost here.
    h.Restart();
    EXPECT_EQ(eng::LocalSettings::Get().GetString(NoticeMgr::_noticeKey), "7,12,127,") << "saved at once";
}

// Against the local game server: the in-game list and its dialog.
class GameNoticeTest : public NoticeMgrTest {
protected:
    void SetUp() override {
        NoticeMgrTest::SetUp();
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
        host->Respond("getImei", eng::HostResult::Ok(std::string("imei-1")));
        host->Respond("getCountryCode", eng::HostResult::Ok(std::string("DE")));
        host->Respond("getBaseConfig", eng::HostResult::Ok(std::string("{}")));
        // The announcement request carries this id as its zone, and the channel "google" above.
        model->serverId = 7;
    }
    void TearDown() override {
        // The client's global objects go first, so none of them is left talking to a stopped
        // server. A test that never served has no server to stop.
        eng::ResetGlobalState();
        if (server) {
            server->Stop();
        }
    }
    void Serve(const std::string& announceScript) {
        // The caller gives just the reply script; {"data":[]} becomes
        // {"commands":{"game.getAnnounce":{"data":[]}}}.
        auto sc = devserver::ParseScenario(R"({"commands":{"game.getAnnounce":)" + announceScript + "}}");
        ASSERT_TRUE(sc.ok()) << sc.error();
        server = std::make_unique<devserver::DevServer>(std::move(*sc));
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        AppConnectorHost::Install();
        GameConnector& connector = *GameConnector::Instance();
        connector.InitSvrAddrInfo(server->Url());
        // The optional tells no reply yet from a reply with a null message; the wait ends on
        // either kind of reply, and the assertion below rejects a null one.
        std::optional<std::shared_ptr<CSTcpMsg>> login;
        connector.Login(false, "", [&](const std::shared_ptr<CSTcpMsg>& m) { login = m; });
        ASSERT_TRUE(Pump([&] { return login.has_value(); }));
        ASSERT_TRUE(*login && (*login)->Rsp && (*login)->Rsp->code == 0);
        fsm.RegisterState(HallMainState::CreateSharedInstance());
        fsm.EnterState(HallMainState::Name());
        dialogs->calls.clear();  // the hall main screen, which the main view opened on entry
    }
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 1200); }
    std::vector<devserver::FrameRecord> Asked() const {
        return server->FramesOf(devserver::Direction::In, "game.getAnnounce");
    }
    size_t Opened() const { return dialogs->Of("open").size(); }

    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::shared_ptr<FakePlayerModel> model = FakePlayerModel::Install();
    std::unique_ptr<devserver::DevServer> server;
    Fsm fsm;
};

TEST_F(GameNoticeTest, TheHallAsksOncePerIntervalAndOnlyTheFirstReplyOpensTheDialog) {
    Serve(R"({"data":[{"id":1,"title":"a","startTime":0,"endTime":4000000000},
                      {"id":2,"title":"b","startTime":0,"endTime":4000000000,"extraData":{"isTop":"1"}}]})");
    Mgr().ShowGameNotice();
    // Both calls come before any reply, so the second is held back although the list is still
    // empty.
    Mgr().ShowGameNotice();
    ASSERT_TRUE(Pump([&] { return !Mgr().GameNotices().empty(); }));
    EXPECT_EQ(Asked().size(), 1u) << "the second call within 300 s sends nothing";
    ASSERT_EQ(Opened(), 1u) << "the first reply opens the dialog";
    const FakeDialogs::Call open = dialogs->Of("open")[0];
    EXPECT_EQ(open.texts, std::vector<std::string>{"UIPopupNotice2"});
    EXPECT_TRUE(open.needwait);
    ASSERT_TRUE(open.context.has_value());
    auto* list = std::any_cast<std::shared_ptr<Notices>>(&open.context->customContex);
    ASSERT_TRUE(list && *list);
    EXPECT_EQ(Ids(*list), (std::vector<int64_t>{2, 1}));

    h.RunFor(300, 0.5);
    Mgr().ShowGameNotice();  // opens again with the old list and asks for a new one
    // Two separate waits, because the dialog and the request need not appear in the same frame.
    ASSERT_TRUE(Pump([&] { return Asked().size() == 2; }));
    ASSERT_TRUE(Pump([&] { return Opened() == 2; }));
    // Time for the second reply to arrive; if it opened the dialog as the first one did, the count
    // would be 3.
    h.RunFrames(30);
    EXPECT_EQ(Opened(), 2u) << "a later reply opens nothing by itself";
    EXPECT_TRUE(dialogs->Of("tips").empty());
}

TEST_F(GameNoticeTest, TheRequestNamesTheZoneChannelAndLanguageAndAnErrorKeepsTheList) {
    // Each turn answers one request in sequence: a list with notice 5, error code 3, then an empty
    // list.
    Serve(R"({"turns":[{"data":[{"id":5,"startTime":0,"endTime":4000000000}]},{"code":3},{"data":[]}]})");
    std::shared_ptr<MsgReqGetAnnounce> sent;
    size_t replies = 0;  // handled right after the observer sees them, within the same frame
    GameConnector::Instance()->Network().FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
        if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.command == "game.getAnnounce" && t.msg) {
            sent = t.msg->ReqAs<MsgReqGetAnnounce>();
        }
        if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.command == "game.getAnnounce") {
            ++replies;
        }
    };
    // Asking directly skips the 300 s interval of ShowGameNotice, so three requests can follow
    // each other at once.
    Mgr().ReqGetGameNotice();
    ASSERT_TRUE(Pump([&] { return Mgr().GameNotices().size() == 1; }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->zone, 7);
    EXPECT_EQ(sent->channel, "google");
    EXPECT_EQ(sent->language, "en");
    Mgr().ReqGetGameNotice();
    // An error leaves the list as it was, so there is no change in the manager to wait for; the
    // observer's count serves instead.
    ASSERT_TRUE(Pump([&] { return replies == 2; })) << "the error reply arrives";
    h.Frame();
    EXPECT_EQ(Mgr().GameNotices().size(), 1u) << "an error code keeps the old list";
    EXPECT_TRUE(dialogs->Of("tips").empty());
    Mgr().ReqGetGameNotice();
    // An empty list with success replaces the old one, unlike the error, and tells the player with
    // a tip.
    ASSERT_TRUE(Pump([&] { return Mgr().GameNotices().empty(); }));
    ASSERT_EQ(dialogs->Of("tips").size(), 1u);
    EXPECT_EQ(dialogs->Of("tips")[0].texts, std::vector<std::string>{"no_notice"});
}

}  // namespace
}  // namespace wendle::test
