// The tutorial manager: the login's progress and its report, the queries, the step keys, the hall guides' starts,
// the scripted battle player and the settlement and logout rules.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../GuideTestSupport.h"
#include "app/BattleState.h"
#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/GuideMgrPort.h"
#include "devserver/server/DevServer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "engine/routine/RoutineRunner.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/tutorial/GuideMgr.h"
#include "guide/ui/UIGuideHero.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

/// A login reply whose user has that stage and guide type.
std::shared_ptr<MsgRspLogin> Login(int32_t stage, int32_t guideType) {
    // The literals are cut around the two numbers; the four braces at the end close the user, the
    // player, the data and the reply.
    auto login = eng::json::ParseRecord<MsgRspLogin>(
        R"({"code":0,"data":{"player":{"player_id":10001,"user":{"id":5001,"tutorialstage":)" + std::to_string(stage) +
        R"(,"guideType":)" + std::to_string(guideType) + "}}}}");
    // A parse error fails the test but does not stop it: the caller gets null, which InitByLogin
    // accepts.
    EXPECT_TRUE(login) << login.error();
    return login ? *login : nullptr;
}

/// Runs the load and marks its end.
eng::Routine RunToEnd(GuideMgr* mgr, bool* done) {
    // The flag is written after the awaited load has returned, so a caller that pumps frames until
    // it is true knows the load is over, whether or not it brought a player. The flag must outlive
    // the routine.
    co_await mgr->LoadGuidePlayerInfo();
    *done = true;
}

/// The building manager knows the buildings by the address of their map data.
struct MapBuildings final : BuildingGatePort {
    // The addresses are compared and never followed, so a test may enter one that has no real map
    // data behind it.
    std::vector<std::pair<const BaseMapBuildData*, BuildingGateState>> known;
    std::optional<BuildingGateState> GetBuildingOfMapData(const BaseMapBuildData& data) override {
        for (const auto& [at, state] : known) {
            if (at == &data) {
                return state;
            }
        }
        // An unlisted address gives no state, which is how a test plays a building the manager
        // does not know.
        return std::nullopt;
    }
};

struct FakeBattleMgr final : BattleMgrPort {
    // Empty until a test sets it; the settlement test switches it between 4 and 7.
    std::optional<int32_t> mode;
    std::optional<int32_t> BattleMode() override { return mode; }
};

struct FakeRevenge final : BattlePlayerPort {
    // The settlement test relies on this number: a win in battle mode 4 matches it and raises the
    // revenge flag, a win in mode 7 does not.
    int32_t RevengeType() override { return 4; }
};

// Puts fakes behind the ports the manager asks and keeps hold of those a test changes or reads.
// Tests that need a real login call Connect themselves; the others set the manager's fields or
// fire events directly.
class GuideMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        FunctionUi::Install(ui);
        // The four dialogs that the building cases below expect to see opened, one for each hall
        // guide.
        ui->classes.insert({"UIGuideFight", "UIGuideHero", "UIGuideHeroBase", "UIGuideHeroJJSet"});
        BuildingGatePort::Install(buildings);
        BattleMgrPort::Install(battles);
        BattlePlayerPort::Install(std::make_shared<FakeRevenge>());
        DialogsPort::Install(dialogs);
        mgr = GuideMgr::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the bodies use the pointer
        // without a check.
        ASSERT_NE(mgr, nullptr);
    }
    void TearDown() override {
        // The server exists only after Connect, which also sets the observer. The observer
        // captures this fixture, so it has to be gone before the fixture is.
        if (server) {
            GameConnector::Instance()->Network().FrameObserver = nullptr;
        }
        // The state machine goes while the fakes are still installed.
        online.reset();
        // The ports outlive the fixture, so they are emptied here; otherwise the next test would
        // start with the fakes of this one.
        FunctionUi::Install(nullptr);
        BuildingGatePort::Install(nullptr);
        BattleMgrPort::Install(nullptr);
        BattlePlayerPort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }

    /// Logs in to a local server whose user has stage 12 and guide type 1, with the manager on the login hand-out,
    /// and keeps the progress of every phase request written from then on.
    void Connect() {
        eng::Host::Install(h.GetEngine(), host);
        auto player = eng::json::JsonTree::Parse(
            R"({"player_id":10001,"user":{"id":5001,"tutorialstage":12,"guideType":1},"base2":{"user_id":5001}})");
        ASSERT_TRUE(player) << player.error();
        devserver::Scenario scenario;
        scenario.player = std::move(*player);
        server = std::make_unique<devserver::DevServer>(std::move(scenario));
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        // Plugged in before the login starts, so that this login's hand-out already reaches the
        // manager. The handle is a member because the tests go on after this method returns.
        loginStep = mgr->PlugInto(GameConnector::Instance()->LoginSteps());
        // Set before the login too: a phase request written in answer to the login itself would be
        // recorded, and the first test relies on that to show that none is.
        GameConnector::Instance()->Network().FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (t.kind != TcpNetwork::FrameTrace::Kind::Sent || !t.msg) {
                return;
            }
            // Other requests do not convert to this type and are passed over.
            if (auto req = t.msg->ReqAs<MsgReqSetNewbieGuideProgress>()) {
                sent.push_back(req->progress);
            }
        };
        GameConnector::Instance()->InitSvrAddrInfo(server->Url());
        bool done = false;
        GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
        ASSERT_TRUE(eng::test::PumpUntil(
            h, [&] { return done; }, 1200));
        // The callback says that the login ended, not how, so the state is checked as well.
        ASSERT_EQ(GameConnector::Instance()->State(), GameConnector::ConnectionState::Online);
    }
    /// Steps frames until `count` phase requests were written; then a few more, so that an extra one would show.
    std::vector<int32_t> SentAfter(size_t count) {
        // With a count of 0 the condition holds from the start, so the five frames below are the
        // whole wait; that is how the tests show that nothing is sent. The result holds everything
        // since `sent` was last cleared.
        EXPECT_TRUE(eng::test::PumpUntil(
            h, [&] { return sent.size() >= count; }, 600));
        h.RunFrames(5);
        return sent;
    }
    // The cast lets the tests write plain numbers, including sums of bits such as 48 and negative
    // values.
    void SetFlag(int32_t v) { mgr->NewPlayerGuideFlag = static_cast<ETeachPhase>(v); }
    [[nodiscard]] int32_t Flag() const { return static_cast<int32_t>(mgr->NewPlayerGuideFlag); }
    // Goes through the event, as a finished step does, so the manager's own subscription is tested
    // along with its reaction.
    void Complete(const std::string& key) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideCompleteEvent{key});
    }
    std::vector<std::string> OpenedNames() const {
        std::vector<std::string> names;
        for (const auto& o : ui->opened) {
            names.push_back(o.name);
        }
        return names;
    }

    // Declared first and therefore destroyed last: the server, the state machine and the
    // subscription below go while the engine still stands.
    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
    std::shared_ptr<MapBuildings> buildings = std::make_shared<MapBuildings>();
    std::shared_ptr<FakeBattleMgr> battles = std::make_shared<FakeBattleMgr>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<StackFsm> online;
    eng::Subscription loginStep;
    std::vector<int32_t> sent;
    // The shared instance, not owned by the fixture.
    GuideMgr* mgr = nullptr;
};

// The first half goes through a real connection, the second hands replies straight to InitByLogin
// while that connection stays open, so that the requests can still be counted.
TEST_F(GuideMgrTest, TheLoginTakesTheProgressAndANewAccountGetsItsFirstPhaseSentOnce) {
    Connect();
    EXPECT_EQ(Flag(), 12) << "the login hand-out reaches the manager";
    EXPECT_EQ(mgr->GuideType, 1);
    EXPECT_TRUE(SentAfter(0).empty()) << "a stored stage is not sent back";

    // Stage 0 marks an account without progress: it becomes phase 3 for guide type 1 and phase 1
    // for the types 0 and 2, and that phase is sent. Another stage is taken as it stands, even -5,
    // and nothing is sent.
    struct Case {
        int32_t stage, guideType, flag;
        bool sends;
    } cases[] = {{0, 1, 3, true}, {0, 0, 1, true}, {0, 2, 1, true}, {48, 1, 48, false}, {-5, 0, -5, false}};
    for (const Case& c : cases) {
        // Cleared for each case, so that the comparison below sees this reply's request alone.
        sent.clear();
        mgr->InitByLogin(Login(c.stage, c.guideType));
        EXPECT_EQ(Flag(), c.flag) << c.stage << "/" << c.guideType;
        EXPECT_EQ(mgr->GuideType, c.guideType);
        EXPECT_EQ(SentAfter(c.sends ? 1 : 0), c.sends ? std::vector<int32_t>{c.flag} : std::vector<int32_t>{})
            << c.stage << "/" << c.guideType;
    }

    // A reply without its user changes nothing.
    auto noUser = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":1}}})");
    ASSERT_TRUE(noUser);
    mgr->InitByLogin(*noUser);
    mgr->InitByLogin(nullptr);
    // Both values are those of the last case, {-5, 0}, so neither the reply without a user nor the
    // null one touched them.
    EXPECT_EQ(Flag(), -5);
    EXPECT_EQ(mgr->GuideType, 0);
}

TEST_F(GuideMgrTest, TheQueriesReadTheProgress) {
    // The rows follow the bits of the flag. 16 opens the four hall guides and a higher bit closes
    // one: 48 is 32 + 16 and closes the fight guide; 80 is 64 + 16, closes the altar guide and
    // counts it as over; 496 is 16 + 32 + 64 + 128 + 256 and closes all four. 8 and 999 lack bit
    // 16, so no guide may start.
    struct Case {
        int32_t flag, guideType;
        bool newPlayer, canFight, canAltar, canBase, canJJ, altarOver;
        const char* uiName;
    } cases[] = {
        {999, 1, false, false, false, false, false, true, ""},
        {80, 0, false, true, false, true, true, true, ""},
        {48, 0, false, false, true, true, true, false, ""},
        {8, 0, false, false, false, false, false, false, ""},
        {16, 0, false, true, true, true, true, false, ""},
        {496, 0, false, false, false, false, false, true, ""},
        {3, 1, true, false, false, false, false, false, "UINewPlayerGuide2"},
        {4, 0, true, false, false, false, false, false, "UINewPlayerGuide"},
        {-1, 0, true, false, false, false, false, true, ""},  // bit 64 of a negative value, and above 4 unsigned
    };
    for (const Case& c : cases) {
        // Flag and guide type are set directly, so this test needs no login. The guide type
        // matters to the dialog name: 3 with type 1 gives UINewPlayerGuide2, 4 with type 0 gives
        // UINewPlayerGuide.
        SetFlag(c.flag);
        mgr->GuideType = c.guideType;
        EXPECT_EQ(mgr->IsNewPlayerGuide(), c.newPlayer) << c.flag;
        EXPECT_EQ(mgr->CanGuideFight(), c.canFight) << c.flag;
        EXPECT_EQ(mgr->CanGuideHeroAltar(), c.canAltar) << c.flag;
        EXPECT_EQ(mgr->CanGuideHeroBase(), c.canBase) << c.flag;
        EXPECT_EQ(mgr->CanGuideHeroJJSet(), c.canJJ) << c.flag;
        EXPECT_EQ(mgr->IsHeroAltarGuideOver(), c.altarOver) << c.flag;
        EXPECT_EQ(mgr->GetGuideUIName(), c.uiName) << c.flag;
    }

    mgr->SetGuideFightIndex(3);
    EXPECT_EQ(mgr->GuideFightIndex(), -1) << "not running: the stored index does not show";
    EXPECT_FALSE(mgr->IsHallGuide());
    // The index set while the guide was off was kept, and shows as soon as the guide runs.
    mgr->SetIsGuideFight(true);
    EXPECT_EQ(mgr->GuideFightIndex(), 3);
    EXPECT_TRUE(mgr->IsHallGuide());
    mgr->SetIsGuideFight(false);
    // The fight guide is off again, so the hall guide now rests on this one alone. No index was
    // set for it, so it reads -1 although it runs.
    mgr->SetIsGuideHeroJJSet(true);
    EXPECT_TRUE(mgr->IsHallGuide());
    EXPECT_EQ(mgr->GuideHeroJJSetIndex(), -1);
}

TEST_F(GuideMgrTest, StepKeysReportToAnalyticsAndTheLastStepsFinishTheTutorialAndReturnToTheHall) {
    Connect();
    online = CreateOnlineSubFsm();
    // Starts in the battle, so that the hall becoming active further down is a visible change.
    online->EnterState(BattleState::Name());
    SetFlag(48);
    Complete("step011");
    EXPECT_EQ(Flag(), 48);
    // Stops here on a wrong count, because the two entries are read by index. One step key makes
    // two reports: a common event with the key as its parameter, and an event whose name contains
    // the key.
    ASSERT_EQ(ui->events.size(), 2u);
    EXPECT_EQ(ui->events[0], (std::pair<std::string, std::vector<std::string>>{"guide", {"step", "step011"}}));
    EXPECT_EQ(ui->events[1], (std::pair<std::string, std::vector<std::string>>{"guidestep011", {}}));
    EXPECT_TRUE(SentAfter(0).empty());

    Complete("step038");
    // Adding the bit to the old value would give 48 + 8 = 56.
    EXPECT_EQ(Flag(), 8) << "the whole value is replaced";
    EXPECT_TRUE(HallState::IsInstanceActive()) << "the online machine returns to the hall";
    EXPECT_EQ(SentAfter(1), std::vector<int32_t>{8});

    // The remaining keys that move the progress. Two tutorials end in the same phases: step019 and
    // step10004 both give 4, step10023 and skipGuide both give 8.
    struct Case {
        const char* key;
        int32_t flag;
    } cases[] = {{"step010", 2}, {"step019", 4}, {"step10004", 4}, {"step10023", 8}, {"skipGuide", 8}};
    for (const Case& c : cases) {
        sent.clear();
        // 1 is not among the expected results, so a key that did nothing would fail its case.
        SetFlag(1);
        Complete(c.key);
        EXPECT_EQ(Flag(), c.flag) << c.key;
        EXPECT_EQ(SentAfter(1), std::vector<int32_t>{c.flag}) << c.key;
    }

    // The keys above have left their reports here.
    ui->events.clear();
    Complete("");
    EXPECT_TRUE(ui->events.empty()) << "an empty key is ignored";
}

TEST_F(GuideMgrTest, SelectingAFreshBuildingStartsItsGuideAFrameAfterTheInterrupt) {
    // Owned heroes come with the login's player record; the cached copy keeps no arena line-up.
    auto login = eng::json::ParseRecord<MsgRspLogin>(
        R"({"code":0,"data":{"player":{"player_id":10001,"user":{"id":5001},"hero":{"7":{"id":7}}}}})");
    ASSERT_TRUE(login) << login.error();
    SelfPlayerInfo::Instance()->Login(*login);

    // Stands in for map data: the test needs distinct addresses, not contents.
    const int token[8] = {};
    // Builds a pointer without an owner: it shares an empty shared_ptr but points at token i, so
    // nothing is freed when it goes. No BaseMapBuildData lies behind it, so it may be compared but
    // never read.
    auto data = [&](int i) {
        return std::shared_ptr<BaseMapBuildData>(std::shared_ptr<const int>(),
                                                 reinterpret_cast<BaseMapBuildData*>(const_cast<int*>(&token[i])));
    };
    // Flag 16 allows all four guides, so those rows turn on the building: types 29, 44, 43 and 45
    // have a guide and 30 has none. The rows for type 44 show that level 2, an upgrade or a repair
    // each prevent it. The other flags refuse the fight guide of type 29.
    struct Case {
        int32_t flag, type, level;
        bool upgrading, repairing;
        const char* dialog;  // null: nothing starts
    } cases[] = {
        {16, 29, 1, false, false, "UIGuideFight"},
        {8, 29, 1, false, false, nullptr},
        {48, 29, 1, false, false, nullptr},
        {999, 29, 1, false, false, nullptr},
        {16, 44, 1, false, false, "UIGuideHero"},
        {16, 44, 2, false, false, nullptr},
        {16, 44, 1, true, false, nullptr},
        {16, 44, 1, false, true, nullptr},
        {16, 43, 1, false, false, "UIGuideHeroBase"},
        {16, 45, 1, false, false, "UIGuideHeroJJSet"},
        {16, 30, 1, false, false, nullptr},
    };
    for (const Case& c : cases) {
        // Replaces the single known building; the address stays the same from case to case, the
        // state changes.
        buildings->known = {{data(0).get(), BuildingGateState{c.type, c.level, c.upgrading, c.repairing}}};
        ui->opened.clear();
        SetFlag(c.flag);
        // Created before the event and anew for each case, so it counts this selection's interrupt
        // alone.
        EventTap<CEvent::GuideInterrupt> tap;
        CEventManager::FireEvent(EventSender(this), CEvent::SelectBuild{data(0), false});
        // Checked before a frame has run: the interrupt is fired during the selection itself, the
        // dialog is not.
        EXPECT_EQ(tap.Count<CEvent::GuideInterrupt>(), c.dialog ? 1u : 0u) << c.flag << "/" << c.type;
        EXPECT_TRUE(ui->opened.empty()) << "the dialog opens a frame later";
        h.RunFrames(2);
        EXPECT_EQ(OpenedNames(), c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{})
            << c.flag << "/" << c.type << "/" << c.level;
        if (c.dialog) {
            EXPECT_TRUE(ui->opened[0].needwait);
            EXPECT_EQ(ui->opened[0].context, nullptr) << "no \"kz\" channel: the dialog's own layout";
        }
    }

    // Unknown to the building manager, or no building in the event: nothing starts.
    SetFlag(16);
    buildings->known.clear();
    ui->opened.clear();
    // Token 1 was never entered as a known building, and the list is empty by now as well.
    CEventManager::FireEvent(EventSender(this), CEvent::SelectBuild{data(1), false});
    CEventManager::FireEvent(EventSender(this), CEvent::SelectBuild{nullptr, false});
    h.RunFrames(2);
    EXPECT_TRUE(ui->opened.empty());

    // A stored arena line-up keeps the arena's guide from starting.
    auto cached = eng::json::ParseRecord<CJsonPlayer>(
        R"({"player_id":10001,"time_vars":{"hero_area_deploy":{"I64MapValues":{"1":7}}}})");
    ASSERT_TRUE(cached) << cached.error();
    // Replaces the cached record with one that has hero 7 in the line-up. Flag 16 with type 45 at
    // level 1 opened UIGuideHeroJJSet in the table above; here the same values open nothing.
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = *cached;
    buildings->known = {{data(2).get(), BuildingGateState{45, 1, false, false}}};
    CEventManager::FireEvent(EventSender(this), CEvent::SelectBuild{data(2), false});
    h.RunFrames(2);
    EXPECT_TRUE(ui->opened.empty());
}

TEST_F(GuideMgrTest, OnAKzAdvertisingChannelTheGuideOpensOnItsKzLayout) {
    // Connect is not used here, so the host is installed by hand; its answer below has to be in
    // place before the guide starts.
    eng::Host::Install(h.GetEngine(), host);
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("store,kz7")));
    buildings->known.clear();
    SetFlag(16);
    // Called directly, without a selected building, which is why the list of known buildings may
    // be empty.
    mgr->StartHeroAltarGuide();
    EXPECT_TRUE(ui->opened.empty());
    h.RunFrames(2);
    ASSERT_EQ(OpenedNames(), std::vector<std::string>{"UIGuideHero"});
    // Fatal, because the context is followed on the next line.
    ASSERT_NE(ui->opened[0].context, nullptr);
    EXPECT_EQ(ui->opened[0].context->OtherResKey, std::string(UIGuideHero::kResKey) + "KZ");
}

TEST_F(GuideMgrTest, TheScriptedPlayerLoadsOnceALoginAndASettlementWonSetsTheRevengeFlagByMode) {
    auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
    ASSERT_TRUE(package->Add("guide", GuideMgr::kGuidePlayerAsset, R"({"player_id":777,"user":{"id":9}})"));
    package->SetLoadFrames(2);
    // The asset system now owns the package; the plain pointer is kept so that the asset can be
    // replaced later in the test.
    eng::Package* added = eng::AssetSystem::Get().AddPackage(std::move(package));
    ASSERT_NE(added, nullptr);

    eng::RoutineHandle handle;
    // Used for four loads in turn. The ASSERT inside leaves the lambda, not the test, so the lines
    // after a call still run when a load does not end in time.
    auto runToEnd = [&] {
        bool done = false;
        Scheduler::Instance()->StartCoroutine(RunToEnd(mgr, &done), handle);
        ASSERT_TRUE(eng::test::PumpUntil(
            h, [&] { return done; }, 100));
    };
    runToEnd();
    ASSERT_NE(mgr->GuideBattlePlayer(), nullptr);
    EXPECT_EQ(mgr->GuideBattlePlayer()->player_id, 777);
    // Kept to tell the same object from an equal one: both loads read the same text, so the id
    // could not show whether a second load took place.
    const auto first = mgr->GuideBattlePlayer();
    runToEnd();
    EXPECT_EQ(mgr->GuideBattlePlayer(), first) << "a player held is not loaded again";

    CEventManager::FireEvent(EventSender(this), CEvent::LogoutEvent{});
    EXPECT_EQ(mgr->GuideBattlePlayer(), nullptr) << "a logout drops it";
    runToEnd();
    ASSERT_NE(mgr->GuideBattlePlayer(), nullptr);
    EXPECT_NE(mgr->GuideBattlePlayer(), first) << "and the next run loads it again";

    // A malformed asset leaves the player unset.
    CEventManager::FireEvent(EventSender(this), CEvent::LogoutEvent{});
    // Takes the place of the good text under the same name. The logout before it is needed, since
    // a player still held would keep the asset from being read.
    ASSERT_TRUE(static_cast<eng::MemoryPackage*>(added)->Add("guide", GuideMgr::kGuidePlayerAsset, "[1,"));
    // The load has to end on the bad text too, or the wait in the lambda fails.
    runToEnd();
    EXPECT_EQ(mgr->GuideBattlePlayer(), nullptr);

    auto login =
        eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":10001,"user":{"id":5001}}}})");
    ASSERT_TRUE(login);
    // Gives the own player the id 10001, which the winner of a settlement is compared with.
    SelfPlayerInfo::Instance()->Login(*login);
    auto settle = [&](int64_t winner) {
        CEvent::BattleEvt::OnSettlementEvent e;
        e.result = std::make_shared<CJsonBattleResult>();
        e.result->winner = winner;
        CEventManager::FireEvent(EventSender(this), e);
    };
    battles->mode = 4;
    settle(10001);
    EXPECT_TRUE(mgr->ShowRevengeGuide()) << "won in the revenge mode";
    battles->mode = 7;
    // 555 is not the own player, so mode 7 is not looked at and the true from the win before
    // stays.
    settle(555);
    EXPECT_TRUE(mgr->ShowRevengeGuide()) << "a lost settlement keeps the flag";
    settle(10001);
    EXPECT_FALSE(mgr->ShowRevengeGuide()) << "won in another mode";
}

TEST_F(GuideMgrTest, TheGameFlowsPortAsksTheManagerAndLoadsItsScriptedPlayer) {
    auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
    ASSERT_TRUE(package->Add("guide", GuideMgr::kGuidePlayerAsset, R"({"player_id":778})"));
    ASSERT_NE(eng::AssetSystem::Get().AddPackage(std::move(package)), nullptr);
    // From here on the port answers from the manager, so what is set on the manager below is read
    // back through the port.
    GuideMgr::InstallPort();
    std::shared_ptr<GuideMgrPort> port = GuideMgrPort::Current();
    for (int32_t type : {1, 0}) {
        mgr->GuideType = type;
        EXPECT_EQ(port->IsNewGuideBattle(), type == 1) << type;
    }
    SetFlag(3);
    EXPECT_EQ(port->NewPlayerGuideFlag(), 3);
    // Nothing was loaded yet; the port passes this on and does not start a load by itself.
    EXPECT_EQ(port->GuideBattlePlayer(), nullptr);
    bool done = false;
    eng::RoutineHandle handle;
    // The lambda captures nothing and takes its values as parameters: those are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement, with the load still waiting.
    Scheduler::Instance()->StartCoroutine(
        [](std::shared_ptr<GuideMgrPort> p, bool* end) -> eng::Routine {
            co_await p->LoadGuidePlayerInfo();
            *end = true;
        }(port, &done),
        handle);
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return done; }, 100));
    ASSERT_NE(port->GuideBattlePlayer(), nullptr);
    EXPECT_EQ(port->GuideBattlePlayer(), mgr->GuideBattlePlayer());
    EXPECT_EQ(port->GuideBattlePlayer()->player_id, 778);
    // TearDown does not empty this port, so the test that installed it does.
    GuideMgrPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
