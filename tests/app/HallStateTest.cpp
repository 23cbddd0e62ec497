// The hall state on the online sub-machine: its default state, its leave and the window the hall reopens.
#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AllianceCityState.h"
#include "app/BattleEditorState.h"
#include "app/BattleState.h"
#include "app/DeployHeroArenaState.h"
#include "app/GameStates.h"
#include "app/HallMainState.h"
#include "app/HallState.h"
#include "app/NewPlayerGuideState.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/AudioPort.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattlePlayerListMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/UnitVoicePort.h"
#include "app/SLGState.h"
#include "app/VisitPlayerState.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerModel.h"

namespace wendle::test {
namespace {

/// The functions jumped to, in order.
class LogFunctions final : public FunctionMgrPort {
public:
    // Both vectors grow by one entry per call, so equal indexes belong to the same jump. Only the
    // number of arguments is kept, not their values.
    void JumpFunc(int32_t funcID, const std::vector<std::any>& args) override {
        jumps.push_back(funcID);
        argCounts.push_back(args.size());
    }
    std::vector<int32_t> jumps;
    std::vector<size_t> argCounts;
};

/// Every call the hall makes of the managers around its map, in one list: "what arg".
struct HallLog {
    std::vector<std::string> lines;
};

// The scene, map and sea fakes write to one shared HallLog, so the order of calls across the three
// managers can be checked as a single list.
struct LogScene final : SceneMgrPort {
    explicit LogScene(std::shared_ptr<HallLog> l) : log(std::move(l)) {}
    void SwitchBackground(int32_t scene, int32_t mapId) override {
        // The suffix records whether the main view was active at the moment of the call. This
        // makes the order of the two visible, although the main view itself writes nothing to this
        // log.
        log->lines.push_back("switch " + std::to_string(scene) + " " + std::to_string(mapId) +
                             (HallMainState::IsInstanceActive() ? " (main view in)" : ""));
    }
    // Comes back as the second number of the "switch" line, as in "switch 0 6", which shows that
    // the hall passes the cached picture on.
    int32_t CachedBgPic() override { return 6; }
    std::shared_ptr<HallLog> log;
};

struct LogMap final : MapDefinePort {
    explicit LogMap(std::shared_ptr<HallLog> l) : log(std::move(l)) {}
    void Dispose() override { log->lines.push_back("dispose"); }
    void InitHostMap(bool hostMap) override { log->lines.push_back(hostMap ? "host map" : "map"); }
    void EnableMapAIBehaviour(bool enable) override { log->lines.push_back(enable ? "ai on" : "ai off"); }
    void SetNavGrid() override { log->lines.push_back("grid"); }
    std::shared_ptr<HallLog> log;
};

struct LogSea final : SeaMapMgrPort {
    explicit LogSea(std::shared_ptr<HallLog> l) : log(std::move(l)) {}
    void SetSeaMapCameraType(int32_t type) override { log->lines.push_back("camera " + std::to_string(type)); }
    void SetUIBackToSeaMap(bool back) override { log->lines.push_back(back ? "back to sea" : "back home"); }
    std::shared_ptr<HallLog> log;
};

struct LogAudio final : AudioPort {
    std::vector<std::string> bgms;
    void SetBgm(const std::string& key) override { bgms.push_back(key); }
};

// HallMainStateTest.cpp has a FakeGuide of its own. The unnamed namespaces keep the two types
// apart as long as the files are compiled separately.
struct FakeGuide final : GuideMgrPort {
    bool newPlayer = false;
    bool IsNewPlayerGuide() override { return newPlayer; }
};

struct FakeActivity final : ActivityMgrPort {
    // One entry per request with its showCenter value, so the size gives the number of requests.
    std::vector<bool> requests;
    void ReqActivityConfig(bool showCenter) override { requests.push_back(showCenter); }
};

struct FakeBattles final : BattleMgrPort {
    int32_t mode = 0;
    // Leaves its argument alone: the reference the tests pass has no real BattleCreateInfo behind
    // it, so reading through it would be undefined. The mode comes from the field a test sets.
    int32_t ModeOf(const BattleCreateInfo&) override { return mode; }
    std::string ModeName(int32_t m) override { return "mode" + std::to_string(m); }
};

struct FakeAllianceMgr final : AlliancePort {
    // When a test gives this a name, the hall takes id and name from here; with none it goes by
    // the player record.
    std::optional<std::string> baseName;  ///< the base record's name; none: not loaded
    int64_t id = 0;
    std::shared_ptr<CJsonAllianceInfo> info;
    int updates = 0;
    std::optional<std::string> GetAllianceBaseName() override { return baseName; }
    int64_t GetAllianceID() override { return id; }
    std::shared_ptr<CJsonAllianceInfo> GetAllianceInfo() override { return info; }
    void UpdateAllianceData() override { ++updates; }
};

struct FakeWar final : AllianceWarGatePort {
    bool war = false;
    bool IsHaveAllianceWar() override { return war; }
};

struct FakeBattleLists final : BattlePlayerListMgrPort {
    // Reappears as the function id that the campaign window jumps to.
    int32_t GetUnlockPvE() override { return 10061; }
};

struct CountVoices final : UnitVoicePort {
    int stops = 0;
    void StopAll() override { ++stops; }
};

class HallStateTest : public ::testing::Test {
protected:
    // Ports and host come first and the machine last, so that states already find the fakes when
    // they are entered. Tests that need the alliance, war, battle list or voice ports install
    // those themselves.
    void SetUp() override {
        DialogsPort::Install(dialogs_);
        FunctionMgrPort::Install(functions_);
        SceneMgrPort::Install(std::make_shared<LogScene>(log_));
        MapDefinePort::Install(std::make_shared<LogMap>(log_));
        SeaMapMgrPort::Install(std::make_shared<LogSea>(log_));
        AudioPort::Install(audio_);
        GuideMgrPort::Install(guide_);
        ActivityMgrPort::Install(activity_);
        BattleMgrPort::Install(battles_);
        eng::Host::Install(h_.GetEngine(), host_);
        // Gives the analytics call a prepared Ok reply. The calls are still recorded, and Events()
        // reads them back.
        host_->Respond("addCustomEvent", eng::HostResult::Ok());
        online_ = CreateOnlineSubFsm();
    }
    // The machine is destroyed while the ports still have their fakes, since its states may call
    // them on the way out. Then every port set in SetUp is emptied, so a port added there needs
    // its line here too.
    void TearDown() override {
        online_.reset();
        DialogsPort::Install(nullptr);
        FunctionMgrPort::Install(nullptr);
        SceneMgrPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        SeaMapMgrPort::Install(nullptr);
        AudioPort::Install(nullptr);
        GuideMgrPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
        BattleMgrPort::Install(nullptr);
    }
    /// The analytics events sent, as "name k v ...".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& c : host_->Calls()) {
            // Other host calls are skipped, and so are calls with fewer than two arguments,
            // because both args[0] and args[1] are read below.
            if (c.method != "addCustomEvent" || c.args.size() < 2) {
                continue;
            }
            std::string line = std::get<std::string>(c.args[0]);
            // The second argument is a flat list of keys and values. Name "battleGame" with
            // {"mode", "mode7"} becomes "battleGame mode mode7".
            for (const std::string& d : std::get<std::vector<std::string>>(c.args[1])) {
                line += " " + d;
            }
            out.push_back(line);
        }
        return out;
    }
    /// Stands for the battle's creation data, whose class the battle declares.
    std::shared_ptr<BattleCreateInfo> CreateInfo() {
        // Uses the aliasing constructor on an empty pointer: the result is not null, so it passes
        // as creation data, yet it owns nothing and never deletes anything. It points at token_,
        // which is only an int, so it may be passed around and compared but never dereferenced.
        return std::shared_ptr<BattleCreateInfo>(std::shared_ptr<int>(), reinterpret_cast<BattleCreateInfo*>(&token_));
    }
    // A template over the event type, so one helper serves all events, with the fixture as their
    // sender.
    void Fire(const auto& e) { CEventManager::FireEvent(EventSender(this), e); }
    /// The names of the dialogs opened by name, in order.
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs_->calls) {
            if (c.kind == "open") {
                out.push_back(c.texts.at(0));
            }
        }
        return out;
    }

    // Declared first, so the harness is destroyed after all other members.
    eng::test::EngineHarness h_;
    std::shared_ptr<HallLog> log_ = std::make_shared<HallLog>();
    std::shared_ptr<LogAudio> audio_ = std::make_shared<LogAudio>();
    std::shared_ptr<FakeGuide> guide_ = std::make_shared<FakeGuide>();
    std::shared_ptr<FakeActivity> activity_ = std::make_shared<FakeActivity>();
    std::shared_ptr<FakeBattles> battles_ = std::make_shared<FakeBattles>();
    std::shared_ptr<eng::FakeHost> host_ = std::make_shared<eng::FakeHost>();
    // Only its address matters, as a non-null stand for the creation data; the value is never
    // used.
    int token_ = 0;
    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::shared_ptr<LogFunctions> functions_ = std::make_shared<LogFunctions>();
    std::unique_ptr<StackFsm> online_;
};

TEST_F(HallStateTest, EnteringTheHallEntersItsMainViewWhichOpensTheHallMainScreenAndLeavingEmptiesIt) {
    online_->EnterState(HallState::Name());
    // The pointer is used again after the hall has been left, so the test relies on the instance
    // outliving its time as the current state.
    HallState* hall = HallState::Instance();
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(hall->Fsm(), nullptr) << "the hall builds its sub-machine once made";
    EXPECT_TRUE(HallMainState::IsInstanceActive());
    // The main view is entered within the same EnterState call; no frame has been run.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHallMain"}));
    EXPECT_TRUE(HallMainState::havePopupShow());

    online_->EnterState(BattleState::Name());
    EXPECT_FALSE(HallState::IsInstanceActive());
    EXPECT_FALSE(HallMainState::IsInstanceActive()) << "the hall's leave empties its sub-machine";
    // The sub-machine itself stays and merely has no current state, so it can be filled again on
    // the next arrival.
    EXPECT_EQ(hall->Fsm()->CurrentState(), nullptr);
    EXPECT_FALSE(HallMainState::havePopupShow()) << "leaving clears the flag";
    ASSERT_EQ(dialogs_->Of("dispose").size(), 1u);
    EXPECT_EQ(dialogs_->Of("dispose")[0].texts, std::vector<std::string>{"UIHallMain"})
        << "leaving disposes the hall main screen";

    // Asked while another online state is current, the default state is not entered.
    hall->EnterDefaultState();
    EXPECT_FALSE(HallMainState::IsInstanceActive());
    EXPECT_EQ(Opened().size(), 1u);

    online_->EnterState(HallState::Name());
    EXPECT_TRUE(HallMainState::IsInstanceActive()) << "coming back enters the main view again";
    EXPECT_TRUE(HallMainState::havePopupShow());
    // The list was not cleared in between, so the two names are one opening for each arrival.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHallMain", "UIHallMain"}));
}

TEST_F(HallStateTest, TheHallMainScreenReopensTheRememberedWindowOnce) {
    struct Case {
        const char* name;
        int32_t window;
        std::vector<std::string> opened;  ///< dialogs opened by name, besides the hall main screen
        std::vector<int32_t> jumps;       ///< functions jumped to
        int32_t left;                     ///< the window still remembered afterwards
    };
    // The last row jumps to 0 because no battle list fake is installed in this test. With
    // FakeBattleLists in place the same window 3 jumps to 10061, as the alliance test shows.
    const Case cases[] = {
        {"none", 0, {}, {}, 0},
        {"hero battle ground", 1, {"UINewHeroBattle"}, {}, 0},
        {"normal campaign", 4, {}, {HallState::PvENormalFuncID}, 0},
        {"an unknown window is forgotten", 9, {}, {}, 0},
        {"the campaign jumps to the battle lists' campaign", 3, {}, {0}, 0},
    };
    online_->EnterState(HallState::Name());
    HallState& hall = *HallState::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hall and its lists are shared by all rows, so the records of the row before are
        // dropped first.
        dialogs_->calls.clear();
        functions_->jumps.clear();
        functions_->argCounts.clear();
        hall.SetOpenWindow(c.window);
        hall.OpenHallWindow();
        EXPECT_EQ(Opened(), c.opened);
        EXPECT_EQ(functions_->jumps, c.jumps);
        for (size_t n : functions_->argCounts) {
            EXPECT_EQ(n, 0u) << "the jump carries no arguments";
        }
        EXPECT_EQ(hall.CurOpenWindow(), c.left);
        // A second showing opens nothing more for a window that was reset.
        hall.OpenHallWindow();
        // A window that was reset adds nothing the second time, so the count keeps its factor of
        // 1: for window 1 it stays at one dialog. The factor 2 is for a row whose window remains
        // remembered, which would open its dialog again.
        EXPECT_EQ(Opened().size(), c.opened.size() * (c.left == 0 ? 1 : 2));
        hall.SetOpenWindow(0);
    }
}

TEST_F(HallStateTest, ArrivingBuildsTheOwnBaseAfterTheMainViewAndOpensTheOverlayTwoSecondsLater) {
    online_->EnterState(HallState::Name());
    // 6 is the answer of CachedBgPic, and the suffix proves that the main view was entered before
    // the background was switched. The map is then set up, its grid after it and the camera last.
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"switch 0 6 (main view in)", "host map", "grid", "camera 1"}));
    EXPECT_EQ(audio_->bgms, std::vector<std::string>{HallState::kBgm});
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHallMain"}));
    // 90 frames make 1.5 s, so a frame is 1/60 s. The 40 frames that follow bring the total to
    // 130, about 2.17 s, just past the 2 s delay.
    h_.RunFrames(90);  // 1.5 s
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHallMain"})) << "the overlay waits 2 s";
    h_.RunFrames(40);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHallMain", "MapSceneUI"}));

    // Leaving disposes the map and sets no music; coming back from the sea view switches the behaviours off.
    log_->lines.clear();
    online_->EnterState(BattleState::Name());
    EXPECT_EQ(log_->lines, std::vector<std::string>{"dispose"});
    EXPECT_EQ(audio_->bgms, (std::vector<std::string>{HallState::kBgm, ""}));
    log_->lines.clear();
    // Set on the instance while the battle is the current state; the hall keeps it and reads it on
    // the next entry.
    HallState::Instance()->CurState = EMainState::Sea;
    online_->EnterState(HallState::Name());
    // Only the last line is checked, as the map is built the usual way before it.
    EXPECT_EQ(log_->lines.back(), "ai off");
}

TEST_F(HallStateTest, ANewPlayerGoesToTheTutorialAFrameLaterAndNoMapIsBuilt) {
    guide_->newPlayer = true;
    online_->EnterState(HallState::Name());
    // The hall does become the current state. It holds back its main view, and the move to the
    // tutorial follows in a later frame.
    EXPECT_TRUE(HallState::IsInstanceActive());
    EXPECT_FALSE(HallMainState::IsInstanceActive());
    EXPECT_FALSE(NewPlayerGuideState::IsInstanceActive()) << "not in the same frame";
    h_.RunFrames(2);
    EXPECT_TRUE(NewPlayerGuideState::IsInstanceActive());
    EXPECT_TRUE(log_->lines.empty()) << "no map is built, so none is disposed";
    EXPECT_TRUE(Opened().empty());
}

TEST_F(HallStateTest, ALevelUpAtHomeOpensThePopUpAndAsksForTheActivitiesAndElsewhereDoesNeither) {
    online_->EnterState(HallState::Name());
    HallState& hall = *HallState::Instance();
    // The new level travels as the dialog's tabIndex, so 12 comes back below.
    Fire(CEvent::PlayerLvUpdate{12});
    ASSERT_EQ(dialogs_->Of("open").back().texts, std::vector<std::string>{"UIPopupLevelUp"});
    ASSERT_TRUE(dialogs_->Of("open").back().context);
    EXPECT_EQ(dialogs_->Of("open").back().context->tabIndex, 12);
    EXPECT_TRUE(dialogs_->Of("open").back().needwait);
    // Exactly one request, made with showCenter false.
    EXPECT_EQ(activity_->requests, std::vector<bool>{false});

    const size_t opened = Opened().size();
    // Two conditions are tested one at a time. First the hall is current but its view is not Home;
    // then the view is Home but the battle is current. Either one alone must keep the pop-up and
    // the request away.
    hall.CurState = EMainState::SlgMap;
    Fire(CEvent::PlayerLvUpdate{13});
    hall.CurState = EMainState::Home;
    online_->EnterState(BattleState::Name());
    Fire(CEvent::PlayerLvUpdate{14});
    EXPECT_EQ(Opened().size(), opened);
    EXPECT_EQ(activity_->requests.size(), 1u);
}

TEST_F(HallStateTest, AFightRemembersItsWindowReportsItsModeAndEntersTheBattleBehindTheClouds) {
    // Mode, the window remembered for the return, and whether analytics hears of it. The last two
    // are independent: mode 1 is reported but leaves window 0, while 1111 does neither.
    struct Case {
        int32_t mode;
        int32_t window;
        bool reported;
    } cases[] = {{7, 3, true}, {2, 3, true}, {6, 4, true}, {20512, 5, true}, {1111, 0, false}, {1, 0, true}};
    online_->EnterState(HallState::Name());
    HallState& hall = *HallState::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The previous row ended in the battle, so each row has to come back to the hall before it
        // can start a fight.
        online_->EnterState(HallState::Name());
        hall.SetOpenWindow(0);
        // Cleared after the entry, so that only what the fight itself sends is compared.
        host_->ClearCalls();
        dialogs_->calls.clear();
        battles_->mode = c.mode;
        // The lambda is called on the spot, because createInfo has to be assigned before the event
        // is fired.
        Fire([&] {
            CEvent::BattleEvt::GoFightEvent e;
            e.createInfo = CreateInfo();
            return e;
        }());
        EXPECT_EQ(hall.CurOpenWindow(), c.window);
        EXPECT_EQ(Events(), c.reported ? std::vector<std::string>{"battleGame mode mode" + std::to_string(c.mode)}
                                       : std::vector<std::string>{});
        ASSERT_EQ(dialogs_->Of("clouds").size(), 1u);
        EXPECT_TRUE(HallState::IsInstanceActive()) << "the battle waits for the clouds";
        // The fake only stores the callback. Calling it plays the part of the closed clouds, and
        // only then does the machine change state.
        dialogs_->Of("clouds")[0].done();
        EXPECT_TRUE(BattleState::IsInstanceActive());
    }

    // From the sea view the battle's return goes back to the sea.
    online_->EnterState(HallState::Name());
    hall.CurState = EMainState::Sea;
    log_->lines.clear();
    CEvent::BattleEvt::GoFightEvent fromSea;
    fromSea.createInfo = CreateInfo();
    Fire(fromSea);
    EXPECT_EQ(log_->lines, std::vector<std::string>{"back to sea"});
    // Already back at Home when the event returns, although the clouds of this fight have not
    // closed. The return to the sea is left to the sea map manager, which was told "back to sea".
    EXPECT_EQ(hall.CurState, EMainState::Home);

    // Without creation data the fight is dropped before the clouds close.
    dialogs_->calls.clear();
    // The sea fight's clouds were never finished, so the hall is still current and the missing
    // creation data is the only reason for the drop.
    Fire(CEvent::BattleEvt::GoFightEvent{});
    EXPECT_TRUE(dialogs_->Of("clouds").empty());
}

TEST_F(HallStateTest, TheHallsHandlersMoveTheOnlineMachineWhateverStateIsCurrent) {
    online_->EnterState(HallState::Name());
    HallState& hall = *HallState::Instance();
    auto player = std::make_shared<CJsonPlayer>();

    Fire(CEvent::GoBattleEditorMap{});
    EXPECT_TRUE(BattleEditorState::IsInstanceActive());
    // Fired while the battle editor is current: the hall's handlers keep listening after the hall
    // has been left.
    Fire(CEvent::GoDeployHeroArenaMap{});
    EXPECT_TRUE(DeployHeroArenaState::IsInstanceActive());

    // Group type 20512 would set window 5, so the 0 checked below shows that the player is tested
    // before anything is remembered.
    Fire(CEvent::VisitPlayerEvent{nullptr, static_cast<EBattleGroupType>(20512)});
    EXPECT_TRUE(DeployHeroArenaState::IsInstanceActive()) << "a visit without a player is ignored";
    EXPECT_EQ(hall.CurOpenWindow(), 0);
    Fire(CEvent::VisitPlayerEvent{player, static_cast<EBattleGroupType>(20512)});
    EXPECT_TRUE(VisitPlayerState::IsInstanceActive());
    EXPECT_EQ(hall.CurOpenWindow(), 5) << "the alliance war's window comes back after the visit";

    CEvent::GoAllianceCityEvent city;
    city.type = CEvent::GoAllianceCityEvent::eType::Out;
    city.cityInfo = std::make_shared<CJsonAllianceInfo>();
    Fire(city);
    EXPECT_TRUE(HallState::IsInstanceActive()) << "the city state's own Out handler goes to the hall from anywhere";
    // The same event object is sent again with only its type changed, so the city record goes
    // along both times.
    city.type = CEvent::GoAllianceCityEvent::eType::In;
    Fire(city);
    EXPECT_TRUE(AllianceCityState::IsInstanceActive());

    // Drops earlier records, so the clouds counted below belong to the world map alone.
    dialogs_->calls.clear();
    CEvent::GoSLGMapEvent slg;
    slg.type = CEvent::GoSLGMapEvent::eType::In;
    Fire(slg);
    EXPECT_TRUE(AllianceCityState::IsInstanceActive()) << "the world map waits for the clouds";
    ASSERT_EQ(dialogs_->Of("clouds").size(), 1u);
    dialogs_->Of("clouds")[0].done();
    EXPECT_TRUE(SLGState::IsInstanceActive());
}

TEST_F(HallStateTest, TheAllianceWindowsOpenOnTheOwnAllianceAndStayRememberedWithoutOne) {
    auto alliance = std::make_shared<FakeAllianceMgr>();
    auto war = std::make_shared<FakeWar>();
    std::shared_ptr<FakePlayerModel> player = FakePlayerModel::Install();
    AlliancePort::Install(alliance);
    AllianceWarGatePort::Install(war);
    BattlePlayerListMgrPort::Install(std::make_shared<FakeBattleLists>());
    // A guard rather than plain calls at the end, because a failing ASSERT returns from the test
    // at once and the ports would keep their fakes. It is declared after the fakes and so runs
    // before those locals go, and also before TearDown. The player model is included, as
    // FakePlayerModel::Install set that port.
    struct Reset {
        ~Reset() {
            AlliancePort::Install(nullptr);
            AllianceWarGatePort::Install(nullptr);
            BattlePlayerListMgrPort::Install(nullptr);
            PlayerModelPort::Install(nullptr);
        }
    } reset;
    online_->EnterState(HallState::Name());
    HallState& hall = *HallState::Instance();
    const auto record = std::make_shared<CJsonAllianceInfo>();
    // The same pointer is kept in the test, so the war window's context can be checked for
    // identity and not just for equal contents.
    alliance->info = record;

    struct Case {
        const char* name;
        int32_t window;
        bool war;
        std::optional<std::string> baseName;  ///< the alliance manager's loaded base record
        int64_t playerUnion;                  ///< the player record's alliance id (named "own")
        std::string opened;                   ///< the dialog opened; "" none
        bool needwait;
        int64_t id;  ///< the parameter's alliance id and name, and tab
        std::string allianceName;
        int32_t tab;
        int32_t left;  ///< the window still remembered
        bool error;    ///< "[Union]union data error" logged
    };
    // A loaded base record wins over the player record: with player union 9 and the base "loaded",
    // the dialog gets 77 and "loaded" instead of 9 and "own". The war window opens even with union
    // 0, since a running war is enough for it. Where no dialog opens, the window stays remembered
    // and the error is logged.
    const Case cases[] = {
        {"boss without an alliance", 2, false, std::nullopt, 0, "", false, 0, "", 0, 2, true},
        {"boss from the player record", 2, false, std::nullopt, 9, "UIAlliance", true, 9, "own", 2, 0, false},
        {"boss from the loaded alliance", 2, false, std::string("loaded"), 9, "UIAlliance", true, 77, "loaded", 2, 0,
         false},
        {"war window while a war runs", 5, true, std::nullopt, 0, "UIAllianceWar", false, 0, "", 0, 0, false},
        {"alliance on its war tab without a war", 5, false, std::nullopt, 9, "UIAlliance", true, 9, "own", 3, 0, false},
        {"gvg without a war or an alliance", 5, false, std::nullopt, 0, "", false, 0, "", 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_->calls.clear();
        war->war = c.war;
        alliance->baseName = c.baseName;
        // The id goes with the base record: 77 when the row has a base name, otherwise 0.
        alliance->id = c.baseName ? 77 : 0;
        player->unionId = c.playerUnion;
        player->unionName = "own";
        // Made anew in each pass and before the window is opened, so the messages belong to this
        // row only.
        eng::test::LogCapture logs;
        hall.SetOpenWindow(c.window);
        hall.OpenHallWindow();
        EXPECT_EQ(hall.CurOpenWindow(), c.left);
        const auto messages = logs.Messages();
        // Looks for the one error among all messages, so other log lines do not disturb the
        // result.
        const bool logged = std::any_of(messages.begin(), messages.end(), [](const auto& m) {
            return m.first == eng::LogType::Error && m.second == "[Union]union data error";
        });
        EXPECT_EQ(logged, c.error);
        const auto opened = dialogs_->Of("open");
        // Nothing was opened, so there is no opened[0] to look at. The window that is still
        // remembered is cleared and the row ends here.
        if (c.opened.empty()) {
            EXPECT_TRUE(opened.empty());
            hall.SetOpenWindow(0);
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].texts.at(0), c.opened);
        EXPECT_EQ(opened[0].needwait, c.needwait);
        // Has to be an ASSERT, because the context is dereferenced in the next step.
        ASSERT_TRUE(opened[0].context.has_value());
        const DialogContext& context = *opened[0].context;
        // The two dialogs put different types into customContex, and any_cast throws on the wrong
        // one, so the war window is handled apart.
        if (c.opened == "UIAllianceWar") {
            EXPECT_EQ(std::any_cast<std::shared_ptr<CJsonAllianceInfo>>(context.customContex), record)
                << "the war window gets the own alliance's record";
            ASSERT_EQ(context.args.size(), 1u);
            EXPECT_TRUE(std::any_cast<bool>(context.args[0]));
            continue;
        }
        // Cast to a reference, so the parameter is read in place. It stays valid because the local
        // list of opened dialogs lives until the end of the pass.
        const auto& param = std::any_cast<const UIAllianceOpenParam&>(context.customContex);
        EXPECT_EQ(param.allianceID, c.id);
        EXPECT_EQ(param.allianceName, c.allianceName);
        EXPECT_EQ(param.outSelectTabIndex, c.tab);
    }

    // The campaign window jumps to the function the battle lists name, once.
    functions_->jumps.clear();
    hall.SetOpenWindow(3);
    hall.OpenHallWindow();
    // The first call forgot the window, so this one adds no second jump and the list holds a
    // single 10061.
    hall.OpenHallWindow();
    EXPECT_EQ(functions_->jumps, std::vector<int32_t>{10061});
}

TEST_F(HallStateTest, EnteringAndLeavingTheHallStopTheUnitVoices) {
    auto voices = std::make_shared<CountVoices>();
    // Installed before the first EnterState, so the count covers the arrival: 1 after entering the
    // hall and 2 after leaving it, one stop for each change.
    UnitVoicePort::Install(voices);
    online_->EnterState(HallState::Name());
    EXPECT_EQ(voices->stops, 1);
    online_->EnterState(BattleState::Name());
    EXPECT_EQ(voices->stops, 2);
    UnitVoicePort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
