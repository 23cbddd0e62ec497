// The logged-in player: the login and its host reports, the pushes, the day check, the
// once-a-day flags, the small queries and the cancelled deregistration.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CObjectManager.h"
#include "app/Global.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/ServerMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUILayer.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::PlayerLvUpdate, CEvent::UpdateSlgWarning, CEvent::UpdateSlgSelfData, CEvent::RewardsUpdate,
                     CEvent::PlayerVarUpdateEnd, CEvent::VarDataUpdate, CEvent::DayPassEvent, CEvent::CancelUnregister,
                     CEvent::PlayerBaseUpdate>;

constexpr int64_t kDay212Noon = 1785499200;  // 2026-07-31 12:00 UTC, day 212 of the year

// The login reply of user 5001 on server 1 ("s1.Alpha").
std::string LoginJson(bool newAccount, const std::string& played = "{}") {
    // The played argument is pasted in as raw JSON and has to be a complete object. The player id
    // 10001 and the user id 5001 differ on purpose of the checks: settings keys and host messages
    // carry the second, while the alliance leader is compared with the first.
    return std::string(R"({"code":0,"data":{"serverTime":1700000000,"account":{"new_account":)") +
           (newAccount ? "true" : "false") +
           R"(,"server_id":1,"server_code":"s1","server_name":"Alpha","puid":"pu-1","played_servers":)" + played +
           R"(},"player":{"player_id":10001,"user":{"id":5001},"base2":{"user_id":5001,"name":"Tester","level":7,
           "r1":100,"vip2":{"level":2}},"time_vars":{"keep":{"value":1}}}}})";
}

// Drives the player singleton without a server: Login hands it a parsed reply, Push fires the
// event of a dirty-data message. Results are read from the recorded host calls, the local
// settings, the event tap and the two player models.
class SelfPlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host must be able to answer before a test logs in, since the login already sends
        // messages.
        eng::Host::Install(h.GetEngine(), fake);
        fake->Respond("sendMessage", eng::HostResult::Ok());
        fake->Respond("addCustomEvent", eng::HostResult::Ok());
        // The channel whose level milestones are always reported, so the level reaches the settings.
        fake->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("toutiao2")));
        // Each text is its own key followed by a placeholder. A formatted message therefore shows
        // both which key was looked up and what was filled in.
        LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key) + " {0}"; },
                                    [] { return std::string("English"); });
        self = SelfPlayerInfo::Instance();
    }

    // Builds the reply through the same factory that makes typed replies from a command name. The
    // cast also checks that "auth.Login" yields the login record, which is returned so a test can
    // compare it with what the model attached.
    std::shared_ptr<MsgRspLogin> Login(bool newAccount, const std::string& played = "{}") {
        auto rsp =
            std::dynamic_pointer_cast<MsgRspLogin>(CSTcpMsgRsp::Create("auth.Login", LoginJson(newAccount, played)));
        EXPECT_NE(rsp, nullptr);
        self->Login(rsp);
        return rsp;
    }
    /// The texts sent with "sendMessage", oldest first.
    std::vector<std::string> Messages() const {
        // Other host calls are skipped, so indexes into the result count messages and not calls.
        std::vector<std::string> out;
        for (const auto& c : fake->Calls()) {
            if (c.method == "sendMessage") {
                out.push_back(std::get<std::string>(c.args.at(0)));
            }
        }
        return out;
    }
    // The argument becomes the reply's data member. Player sections sit one level deeper, in a
    // data member of its own, while slgUpdate and redDotUpdate stand directly in the argument.
    void Push(const std::string& data) {
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = CSTcpMsgRsp::Create("ntf.dirty", R"({"code":0,"data":)" + data + "}");
        ASSERT_NE(msg->RspAs<MsgNtfPlayerDataUpdate>(), nullptr);
        // Firing the event reaches the player through its subscription, so a handler that was not
        // registered makes the push tests fail.
        CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventNtfPlayerDataUpdate(msg));
    }

    // Declared first and so destroyed last: the time zone, the host and the fake services go while
    // the engine is still there.
    eng::test::EngineHarness h;
    eng::test::ScopedTimeZone tz{"UTC"};
    std::shared_ptr<eng::FakeHost> fake = std::make_shared<eng::FakeHost>();
    std::shared_ptr<FakeAlliance> alliance = InstallFake<FakeAlliance>();
    std::shared_ptr<FakeRedDots> redDots = InstallFake<FakeRedDots>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    SelfPlayerInfo* self = nullptr;
};

TEST_F(SelfPlayerInfoTest, ANewAccountsLoginSavesTheLastLoginAndReportsRegistrationThenTheUser) {
    // The flag for a new account decides the first message: type 1 for a registration here, type 2
    // for an old account's login in the next test.
    Login(true);
    // The saved value joins the server id and the user id: server 1 and user 5001 give "1_5001".
    EXPECT_EQ(SelfPlayerInfo::LastLoginUserId(), "1_5001");
    EXPECT_EQ(ServerMgr::Instance()->CurServerId(), 1);
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("_uMaxLv_"), 7) << "the level reached the host milestones";
    const std::vector<std::string> sent = Messages();
    // The messages are read by index below, so their number has to be settled first.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], R"({"tp":1,"sid":1,"uid":5001,"uuid":"pu-1"})");
    EXPECT_EQ(sent[1],
              R"({"tp":4,"sid":1,"uid":5001,"uuid":"pu-1","lv":7,"vlv":2,"scene":1,"uname":"Tester","sname":"Alpha"})");

    // The live model and the copy hold equal, distinct records.
    PlayerInfo& live = self->GetPlayerInfo();
    PlayerInfo& copy = self->PlayerInfoCache();
    ASSERT_NE(copy.PlayerData, nullptr);
    EXPECT_NE(copy.PlayerData, live.PlayerData);
    EXPECT_NE(copy.AccountData, live.AccountData);
    EXPECT_EQ(copy.R1(), live.R1());
    // Changing the live value must leave the copy at the 100 from the login, which would fail if
    // the two shared a record.
    live.SetR1(5);
    EXPECT_EQ(copy.R1(), 100);
}

TEST_F(SelfPlayerInfoTest, AnOldAccountReportsOneLoginAndABannedOneAttachesOnlyItsAccount) {
    Login(false);
    EXPECT_EQ(Messages(), (std::vector<std::string>{R"({"tp":2,"sid":1,"uid":5001,"uuid":"pu-1"})"}));
    // Held as a pointer, so the later comparison proves that the record itself stayed and not just
    // its contents.
    const std::shared_ptr<CJsonPlayer> before = self->GetPlayerInfo().PlayerData;

    // Drops the first login's message, so an empty list afterwards speaks for the banned login
    // alone.
    fake->ClearCalls();
    // The entry is keyed by server 1, the account's own server, and its expiry of 1,800,000,000
    // lies beyond the reply's server time of 1,700,000,000.
    auto banned = Login(false, R"({"1":{"block_expire":1800000000}})");
    EXPECT_EQ(self->GetPlayerInfo().AccountData, banned->data->account);
    EXPECT_EQ(self->GetPlayerInfo().PlayerData, before) << "the previous player record stays";
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(self->GetPlayerInfo().IsBaned());
}

TEST_F(SelfPlayerInfoTest, EachHostMessageTypeSendsItsFieldsOrNothing) {
    Login(false);
    fake->ClearCalls();
    using T = SelfPlayerInfo::EPlatformMsgType;
    // Called without a payment object. The two payment types appear here to show that they send
    // nothing in that case rather than a message lacking its order.
    for (T quiet : {T::PaySuccess, T::SDKLogin, T::GameEvent, T::PaySuccess2}) {
        self->SendPlatformMsg(quiet, 0);
    }
    EXPECT_TRUE(Messages().empty()) << "a payment message needs its object; the others send nothing";
    // The object brings its own tp of 0, which the sender must replace. In the expected text it
    // reads 7 and keeps its place after the order, with the server and user fields added behind
    // it.
    auto order = eng::json::JsonTree::Parse(R"({"order":"o-1","tp":0})");
    ASSERT_TRUE(order);
    self->SendPlatformMsg(T::PaySuccess2, 0, &*order);
    // The second argument comes out as the scene, here 0. This type also carries the level, the
    // VIP level and the names, which the payment message lacks.
    self->SendPlatformMsg(T::LaunchKF, 0);
    EXPECT_EQ(
        Messages(),
        (std::vector<std::string>{
            R"({"order":"o-1","tp":7,"sid":1,"uid":5001,"uuid":"pu-1"})",
            R"({"tp":6,"sid":1,"uid":5001,"uuid":"pu-1","lv":7,"vlv":2,"scene":0,"uname":"Tester","sname":"Alpha"})"}));
}

TEST_F(SelfPlayerInfoTest, ABase2PushReportsALevelChangeAndAlwaysTheExperience) {
    Login(false);
    fake->ClearCalls();
    Tap tap;
    // The login left the player at level 7, so this push is a rise to 8. It goes out as an event,
    // to the stored top level and as a message of type 4 with scene 3.
    Push(R"({"data":{"base2":{"user_id":5001,"level":8,"exp":1500}}})");
    ASSERT_EQ(tap.Of<CEvent::PlayerLvUpdate>().size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::PlayerLvUpdate>()[0].Level, 8);
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("_uMaxLv_"), 8);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(R"("tp":4)"), std::string::npos);
    EXPECT_NE(Messages()[0].find(R"("scene":3)"), std::string::npos);
    EXPECT_EQ(self->PlayerInfoCache().UserLv(), 8);
    // Comparing addresses shows that the two models do not share the section, though both now read
    // level 8.
    EXPECT_NE(self->PlayerInfoCache().PlayerData->base2, self->GetPlayerInfo().PlayerData->base2)
        << "the copy takes a deep copy";

    // Both recorders are emptied, so that what follows belongs to the second push.
    fake->ClearCalls();
    tap.Clear();
    // The level is the same and the experience differs, which separates the two reports: no level
    // event and no message, but one custom event.
    Push(R"({"data":{"base2":{"user_id":5001,"level":8,"exp":1600}}})");
    EXPECT_EQ(tap.Count<CEvent::PlayerLvUpdate>(), 0u);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(fake->CallCount("addCustomEvent"), 1u);
    const auto& call = fake->Calls().back();
    EXPECT_EQ(std::get<std::string>(call.args.at(0)), "roleExp");
    const auto pairs = std::get<std::vector<std::string>>(call.args.at(1));
    // The event's arguments are a flat list of names and values in turn. The list may be longer,
    // and the first pair is the one that matters here.
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], "value");
    EXPECT_EQ(pairs[1], "1600");
}

TEST_F(SelfPlayerInfoTest, JoiningAnAllianceShowsTheHintUnlessTheLeaderIsThePlayer) {
    struct Case {
        const char* what;
        int64_t leader;
        bool shown;
    };
    // The leader's id is compared with the player id 10001, not with the user id 5001.
    for (const Case& c : {Case{"another leader", 77, true}, Case{"the player leads", 10001, false}}) {
        SCOPED_TRACE(c.what);
        // Each round logs in again because the reply has no alliance. The push with union_id 3 is
        // then a change from none in both rounds, where otherwise the second round would find the
        // player already a member.
        Login(false);
        // Removes the message of the round before, which would make the second case look as if a
        // hint had been shown.
        UIPopupMessage::Clear(true);
        alliance->leader = c.leader;
        Push(R"({"data":{"base2":{"user_id":5001,"level":7,"union_id":3,"union_name":"Wolves"}}})");
        EXPECT_EQ(!PopupMessages().empty(), c.shown);
        if (c.shown) {
            // The placeholder in the looked-up text has been filled with the alliance name from
            // the push.
            EXPECT_EQ(PopupMessages().back().first, "union_join_hint Wolves");
            EXPECT_EQ(PopupMessages().back().second, EMessageTipsStyle::NORMAL);
        }
    }
}

TEST_F(SelfPlayerInfoTest, AnotherUsersBase2IsIgnoredWhileTheOtherSectionsApply) {
    Login(false);
    Tap tap;
    // The ids differ in base2 alone: it belongs to user 9, and the user section to 5001. Ignoring
    // the first must not end the handling of the push, so the sections behind it are checked one
    // by one.
    Push(R"({"data":{"base2":{"user_id":9,"level":30},"user":{"id":5001,"credits":55},
        "ntfRewards":{"reason":1,"rewards":[{"id":7,"number":2}]},
        "updateReinforcements":{"4":{"id":4,"lev":1}}}})");
    EXPECT_EQ(self->GetPlayerInfo().UserLv(), 7);
    EXPECT_EQ(tap.Count<CEvent::PlayerLvUpdate>(), 0u);
    EXPECT_EQ(self->GetPlayerInfo().Credits(), 55);
    EXPECT_EQ(self->PlayerInfoCache().Credits(), 0) << "the copy's user stays as parsed";
    EXPECT_EQ(tap.Count<CEvent::RewardsUpdate>(), 1u);
    EXPECT_EQ(self->NtfRewardsMsg().size(), 1u);
    // Unlike the credits, a reinforcement is entered in the live model and in the copy.
    EXPECT_TRUE(self->GetPlayerInfo().PlayerData->reinforcements.Contains(4));
    EXPECT_TRUE(self->PlayerInfoCache().PlayerData->reinforcements.Contains(4));
    EXPECT_EQ(tap.Count<CEvent::PlayerBaseUpdate>(), 1u) << "the typed events still go out";
}

TEST_F(SelfPlayerInfoTest, APushWithoutDirtyDataGoesToTheRedDotsOrLogsAndFiresTheWorldMapFlag) {
    Login(false);
    Tap tap;
    // Two pushes but one list handed on. Neither may fire an event of the tap, which the size
    // check covers.
    Push(R"({"redDotUpdate":[]})");
    Push(R"({"redDotUpdate":[{"type":3}]})");
    EXPECT_EQ(redDots->lists, 1u) << "an empty list does nothing";
    EXPECT_EQ(tap.Size(), 0u);
    // The value selects the event: 2 announces the player's own data and 1 a warning.
    Push(R"({"slgUpdate":2})");
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"UpdateSlgSelfData"}));
    Push(R"({"slgUpdate":1})");
    // The tap is not cleared in between, so the list shows both pushes in order.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"UpdateSlgSelfData", "UpdateSlgWarning"}));
}

TEST_F(SelfPlayerInfoTest, VariablePushesDeleteFirstThenShareNewObjectsWithTheCopy) {
    Login(false);
    Tap tap;
    // The name "keep" is in both lists. With the update first, the deletion would then remove the
    // new value; with the deletion first, it ends at 8 in place of the login's 1.
    Push(R"({"data":{"deleteTimeVars":["keep"],"updateTimeVars":{"keep":{"value":8},"fresh":{"value":2}}}})");
    PlayerInfo& live = self->GetPlayerInfo();
    PlayerInfo& copy = self->PlayerInfoCache();
    ASSERT_NE(live.GetVar("keep"), nullptr);
    EXPECT_EQ(live.GetVarValue("keep", -1), 8);
    EXPECT_EQ(copy.GetVarValue("keep", -1), 8);
    // Pointers are compared here, so a later change made to the variable object itself shows in
    // both models.
    EXPECT_EQ(live.GetVar("fresh"), copy.GetVar("fresh")) << "a new variable is one object in both";
    EXPECT_EQ(tap.Count<CEvent::PlayerVarUpdateEnd>(), 1u);

    // The end event goes out also for a push with neither.
    self->_OnVarUpdate(nullptr, nullptr);
    EXPECT_EQ(tap.Count<CEvent::PlayerVarUpdateEnd>(), 2u);
}

TEST_F(SelfPlayerInfoTest, OnceADayFlagsKeepTodaysBits) {
    Login(false);
    // Fixes the current day at 212, against which the stored day is compared.
    Utility::SetServerTime(kDay212Noon);
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // The key ends in the user id, so accounts on one device keep separate flags.
    const std::string key = "__dayOneDone__5001";
    struct Case {
        const char* stored;
        EDayOnceTimesType ott;
        bool done;
    };
    // The stored text is the day of the year, a hash sign and a sum of bits. In "212#6" the 6 is 2
    // + 4, the bits of FirstCharge and DailySign, so MonthCardFace reads as not done. An empty
    // text has no flags set, whereas a text without the hash reads as done.
    const Case cases[] = {
        {"212#6", EDayOnceTimesType::FirstCharge, true},
        {"212#6", EDayOnceTimesType::DailySign, true},
        {"212#6", EDayOnceTimesType::MonthCardFace, false},
        {"no-hash", EDayOnceTimesType::MonthCardFace, true},  // kept as it has always read
        {"", EDayOnceTimesType::MonthCardFace, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.SetString(key, c.stored);
        EXPECT_EQ(self->IsTodayDone(c.ott), c.done);
    }
    // The bits belong to the day before. The query must not use them, and it also rewrites the
    // setting to today with no bits, so asking has a side effect on the stored text.
    settings.SetString(key, "211#6");
    EXPECT_FALSE(self->IsTodayDone(EDayOnceTimesType::FirstCharge));
    EXPECT_EQ(settings.GetString(key), "212#0");
    // New bits are added to those already there: 0 becomes 8 with this flag, and 8 becomes 10 once
    // FirstCharge adds its 2.
    self->SetTodayDone(EDayOnceTimesType::Quib);
    EXPECT_EQ(settings.GetString(key), "212#8");
    self->SetTodayDone(EDayOnceTimesType::FirstCharge);
    EXPECT_EQ(settings.GetString(key), "212#10");
}

TEST_F(SelfPlayerInfoTest, TheDayCheckFiresOnceAfterMidnightAndNotOnItsFirstRun) {
    // Ten seconds before midnight, so the day changes soon after the scheduler starts running.
    Utility::SetServerTime(1785542390);  // 23:59:50
    Tap tap;
    // The direct call is the first run. It fires nothing, which keeps the start of the game from
    // counting as a new day.
    self->_DayPassCheck();
    EXPECT_EQ(tap.Count<CEvent::DayPassEvent>(), 0u);
    // The scheduler's 5 s task runs the check past midnight.
    ASSERT_TRUE(h.RunUntil([&] { return tap.Count<CEvent::DayPassEvent>() > 0; }, 2000, 0.1));
    EXPECT_EQ(tap.Count<CEvent::DayPassEvent>(), 1u);
    // The clock goes on into the new day and the count must stay at one.
    h.RunFor(12, 0.1);
    EXPECT_EQ(tap.Count<CEvent::DayPassEvent>(), 1u);
}

TEST_F(SelfPlayerInfoTest, PveStateAndTheRatingOfferReadTheirVariables) {
    Login(false);
    PlayerInfo& live = self->GetPlayerInfo();
    // Builds a variable from the two fields that these queries read.
    auto var = [](int value, int64_t last) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        v->last_time = last;
        return v;
    };
    // A stored 0 and a missing variable both read as state 1, so callers do not see 0. Other
    // values, such as the 4 below, pass through.
    live.SetVarValue("pve", var(0, 0));
    EXPECT_EQ(self->GetPVEState("pve"), 1);
    EXPECT_EQ(self->GetPVEState("none"), 1);
    live.SetVarValue("pve", var(4, 0));
    EXPECT_EQ(self->GetPVEState("pve"), 4);
    struct Case {
        int value;
        int64_t last;
        bool can;
    };
    // A last_time other than zero withdraws the offer: value 15 allows it with 0 and refuses it
    // with 9. With a last_time of 0, the values 15 and 35 allow it and 10 does not.
    for (const Case c : {Case{15, 0, true}, Case{15, 9, false}, Case{10, 0, false}, Case{35, 0, true}}) {
        live.SetVarValue("ios_guidance_score", var(c.value, c.last));
        EXPECT_EQ(self->CanDoRateGame(), c.can) << c.value << " " << c.last;
    }
}

TEST_F(SelfPlayerInfoTest, ACancelledDeregistrationSetsTheConnectorOfflineAndTellsTheGame) {
    // Starting online makes both outcomes visible: the refusal must leave this state and the
    // success must change it.
    GameConnector::Instance()->SetState(GameConnector::ConnectionState::Online);
    Tap tap;
    int called = 0;
    // The request adds the screen lock and stores the callback. The replies are then handed to the
    // handler directly, without a connection.
    self->ReqCancelUnregister([&](const std::shared_ptr<CSTcpMsg>&) { ++called; });
    EXPECT_EQ(locks->added, (std::vector<std::pair<std::string, float>>{{"auth.cancelUnregister", -1.0f}}))
        << "a lock without time limit";
    auto refused = std::make_shared<CSTcpMsg>();
    refused->Rsp = CSTcpMsgRsp::Create("auth.cancelUnregister", R"({"code":7})");
    // A refusal still removes the lock and runs the callback, so the screen does not stay blocked.
    // It changes neither the connection state nor tells the game.
    self->_OnCancelUnregister(refused);
    EXPECT_EQ(GameConnector::Instance()->State(), GameConnector::ConnectionState::Online);
    EXPECT_EQ(tap.Count<CEvent::CancelUnregister>(), 0u);
    auto ok = std::make_shared<CSTcpMsg>();
    ok->Rsp = CSTcpMsgRsp::Create("auth.cancelUnregister", R"({"code":0})");
    self->_OnCancelUnregister(ok);
    // One call for the refusal and one for the success, from a single request.
    EXPECT_EQ(called, 2) << "the callback stays set";
    // The lock is removed once per reply, under the command's name that it was added with.
    EXPECT_EQ(locks->removed, (std::vector<std::string>{"auth.cancelUnregister", "auth.cancelUnregister"}));
    EXPECT_EQ(GameConnector::Instance()->State(), GameConnector::ConnectionState::Offline);
    EXPECT_EQ(tap.Count<CEvent::CancelUnregister>(), 1u);
}

TEST(SelfPlayerInfoLoginTest, TheLoginKeepsThePlayerDataUnlessTheCurrentServersCharacterIsBannedOrDeregistered) {
    struct Case {
        const char* what;
        const char* played;  ///< the played_servers member
        bool banned, unregistered;
    };
    // The expiry is judged against the reply's server time of 1,700,000,000: a hundred seconds
    // ahead is a ban, one second behind is not. An entry for server 6 has no effect on an account
    // on server 5. A deregistration counts although its time is already past.
    const Case cases[] = {
        {"no entry", "{}", false, false},
        {"ban ahead", R"({"5":{"server_id":5,"block_expire":1700000100}})", true, false},
        {"ban over", R"({"5":{"server_id":5,"block_expire":1699999999}})", false, false},
        {"ban on another server", R"({"6":{"server_id":6,"block_expire":1800000000}})", false, false},
        {"deregistration pending", R"({"5":{"server_id":5,"unregister_at":1690000000}})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused login leaves an earlier player record in place. With one harness for the whole
        // loop, the record from the first case would still be there when the second expects none.
        eng::test::EngineHarness h;
        const std::string json = std::string(R"({"code":0,"data":{"serverTime":1700000000,"account":{"server_id":5,)") +
                                 R"("player_id":9,"played_servers":)" + c.played + R"(},"player":{"player_id":9}}})";
        auto login = eng::json::ParseRecord<MsgRspLogin>(json);
        // The record is dereferenced in the next step, so a parse error has to end the test here.
        ASSERT_TRUE(login) << login.error();
        SelfPlayerInfo::Instance()->Login(*login);
        const PlayerInfo& info = SelfPlayerInfo::Instance()->GetPlayerInfo();
        // The server time is taken over for refused accounts too, and the ban check depends on it.
        EXPECT_EQ(Utility::GetServerTime(), 1700000000);
        EXPECT_EQ(info.IsBaned(), c.banned);
        EXPECT_EQ(info.IsUnregister(), c.unregistered);
        // The player record is attached only if neither refusal applies.
        EXPECT_EQ(info.PlayerData != nullptr, !c.banned && !c.unregistered);
        // A refused account attaches only its account: the player id is the record's.
        EXPECT_EQ(info.PlayerId(), c.banned || c.unregistered ? 0 : 9);
    }
}

// A dialog the test registers under the name it is given.
class NamedDialog final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
};

TEST_F(SelfPlayerInfoTest, RewardPushesReachThePopUpOnlyOverTheHallOrTheCampaign) {
    // Declared at the top so that it outlives the dialogs and the manager's use through the
    // global.
    CObjectManager objs;
    std::shared_ptr<CUIManager> ui = objs.CreateSingleT<CUIManager>();
    Global::ui_mgr() = ui;
    auto rewards = InstallFake<FakeRewardPresenter>();
    // Sends the reward message, which has its own command and event and so cannot go through the
    // fixture's Push.
    auto push = [&] {
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp =
            CSTcpMsgRsp::Create("ntf.rewards", R"({"code":0,"data":{"rewardType":3,"rewards":[{"id":7},{"id":8}]}})");
        CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgNtfEventReward(msg));
    };
    // No dialog has been added yet, so neither of the two accepted names is found. The rewards are
    // dropped, not kept for later, as the list is cleared and checked anew for each dialog.
    push();
    EXPECT_TRUE(rewards->shown.empty()) << "dropped without the hall or the campaign";
    for (const char* name : {"UICampaign", "UIHallMain"}) {
        SCOPED_TRACE(name);
        auto* dialog = eng::SceneObject::Create(name)->AddComponent<NamedDialog>();
        // The manager's dialogs are told apart by name, so the name has to be set before the
        // dialog is added.
        dialog->SetName(name);
        ui->Add(dialog, /*isPreload=*/true);
        rewards->shown.clear();
        push();
        // The pair holds the number of rewards and the reward type: two entries of type 3.
        EXPECT_EQ(rewards->shown, (std::vector<std::pair<size_t, int32_t>>{{2, 3}}));
        // Taken out again before the next round, so that each name is shown to be enough by
        // itself.
        ui->Remove(dialog);
    }
    // Cleared before the object manager that made the UI manager goes out of scope, so no later
    // test finds it through the global.
    Global::ui_mgr() = nullptr;
}

TEST(SelfPlayerInfoLoginTest, AnEmptyRecordChangesNothing) {
    eng::test::EngineHarness h;
    // A null record and a record without data are separate cases: the second passes a plain null
    // check and would fail on its missing data.
    SelfPlayerInfo::Instance()->Login(nullptr);
    SelfPlayerInfo::Instance()->Login(std::make_shared<MsgRspLogin>());
    EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().AccountData, nullptr);
    EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(), 0);
}

}  // namespace
}  // namespace wendle::test
