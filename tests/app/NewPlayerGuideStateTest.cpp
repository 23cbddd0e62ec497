// The new-player tutorial state on the online sub-machine: its entry behind the clouds, the tutorial battle it
// builds, the choice it hears and its leave, once per visit.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/NewPlayerGuideState.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/UnitVoicePort.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Lines = std::vector<std::string>;

/// Every call the state makes of the services around it, in one list.
struct Log {
    Lines lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

/// A player record with one building, unit and hero, and `id` as its player id.
std::shared_ptr<CJsonPlayer> Stocked(int64_t id) {
    auto p = std::make_shared<CJsonPlayer>();
    p->player_id = id;
    p->building[1] = std::make_shared<CJsonBuilding>();
    p->units[2] = std::make_shared<CJsonUnit>();
    p->hero[3] = std::make_shared<CJsonHero>();
    return p;
}

// Gives the id and whether anything is left in the record: "7 empty" when buildings, units and
// heroes are all gone, "7 stocked" as soon as one of the three has an entry, "null" for no record.
std::string Describe(const std::shared_ptr<CJsonPlayer>& p) {
    if (!p) {
        return "null";
    }
    return std::to_string(p->player_id) +
           (p->building.empty() && p->units.empty() && p->hero.empty() ? " empty" : " stocked");
}

struct LogDialogs final : DialogsPort {
    explicit LogDialogs(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        log->Add("open " + std::string(name) + (context ? " with context" : "") + (needwait ? " waiting" : ""));
    }
    /// The clouds close when the test lets them.
    void CloudsCLose(std::function<void()> action) override {
        log->Add("clouds close");
        pendingClose = std::move(action);
    }
    void CloudsOpen(std::function<void()> action) override {
        log->Add("clouds open");
        if (action) {
            action();
        }
    }
    std::shared_ptr<Log> log;
    std::function<void()> pendingClose;
};

struct LogMap final : MapDefinePort {
    explicit LogMap(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void Dispose() override { log->Add("map dispose"); }
    std::shared_ptr<Log> log;
};

struct LogScene final : SceneMgrPort {
    explicit LogScene(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void SwitchBackgroundCor(int32_t scene, int32_t mapId, std::function<void()> done) override {
        log->Add("switch " + std::to_string(scene) + " " + std::to_string(mapId));
        if (done) {
            done();
        }
    }
    std::shared_ptr<Log> log;
};

struct LogPlayer final : PlayerModelPort {
    explicit LogPlayer(std::shared_ptr<Log> l) : log(std::move(l)) {}
    int64_t UserId() override { return 5001; }
    std::shared_ptr<CJsonPlayer> CloneInfo(int32_t battleType) override {
        log->Add("clone " + std::to_string(battleType));
        // A fresh stocked record per call, so emptying the attacker's copy cannot empty the
        // defender's. Id 7 sets the player's own base apart from the scripted one, 10001.
        return Stocked(7);
    }
    std::shared_ptr<Log> log;
};

struct LogGuide final : GuideMgrPort {
    explicit LogGuide(std::shared_ptr<Log> l) : log(std::move(l)) {}
    bool IsNewGuideBattle() override { return newBattle; }
    int32_t NewPlayerGuideFlag() override { return flag; }
    // The loaded record appears a frame after the load begins. A caller that asks
    // GuideBattlePlayer without waiting for this routine would still get the earlier value, null
    // at the start of each case.
    eng::Routine LoadGuidePlayerInfo() override {
        log->Add("load scripted");
        co_await eng::NextFrame{};
        loaded = scripted;
    }
    std::shared_ptr<CJsonPlayer> GuideBattlePlayer() override { return loaded; }
    eng::Routine ShowGuide() override {
        log->Add("show guide");
        co_await eng::NextFrame{};
    }
    std::shared_ptr<Log> log;
    bool newBattle = false;
    int32_t flag = 1;
    // What the next load will deliver, set by the test; null plays a load that gives nothing.
    std::shared_ptr<CJsonPlayer> scripted;
    std::shared_ptr<CJsonPlayer> loaded;
};

/// Stands for the battle's creation data, whose class the battle declares: the state hands it on untouched.
struct LogBattles final : BattleMgrPort {
    explicit LogBattles(std::shared_ptr<Log> l) : log(std::move(l)) {}
    std::shared_ptr<BattleCreateInfo> MakeCreateInfo(int32_t mode, uint32_t seed, std::shared_ptr<CJsonPlayer> attack,
                                                     std::shared_ptr<CJsonPlayer> defense) override {
        log->Add("make " + std::to_string(mode) + " seed " + std::to_string(seed) + " attack " + Describe(attack) +
                 " defense " + Describe(defense));
        // The aliasing constructor makes a pointer that owns nothing and holds the address of
        // token. It tests as non-null, which LogWorld::Create checks, and nothing is deleted when
        // it goes. The recorder must outlive it, since token is a member here.
        return std::shared_ptr<BattleCreateInfo>(std::shared_ptr<int>(), reinterpret_cast<BattleCreateInfo*>(&token));
    }
    void ReqEnterGuide() override { log->Add("enter guide"); }
    void InitializeBattleInfo(const BattleCreateInfo& info) override {
        // Just the address is compared; the bytes behind the reference are no BattleCreateInfo and
        // must not be read.
        log->Add(reinterpret_cast<const int*>(&info) == &token ? "init info" : "init other");
    }
    void Clear() override { log->Add("battles clear"); }
    std::shared_ptr<Log> log;
    int token = 0;
};

struct LogWorld final : BattleWorldPort {
    explicit LogWorld(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void Create(const std::shared_ptr<BattleCreateInfo>& info) override { log->Add(info ? "create" : "create null"); }
    void Launch() override { log->Add("launch"); }
    void Destroy() override { log->Add("world destroy"); }
    std::shared_ptr<Log> log;
};

struct LogBuildings final : BuildingGatePort {
    explicit LogBuildings(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void GuideGiveBackAll() override { log->Add("give back all"); }
    std::shared_ptr<Log> log;
};

struct LogVoices final : UnitVoicePort {
    explicit LogVoices(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void StopAll() override { log->Add("voices stop"); }
    std::shared_ptr<Log> log;
};

// The whole build of the tutorial battle when both sides come from the player's own record.
// CloneInfo returns stocked records, so the two "7 empty" show that the state cleared each copy
// before making the battle. The comparison is exact: a swapped, missing or extra call fails it.
const Lines kBattle = {"clone 0",     "clone 0",         "make 9999 seed 1 attack 7 empty defense 7 empty",
                       "enter guide", "init info",       "create",
                       "show guide",  "open MapSceneUI", "launch"};
const Lines kLeave = {"give back all", "world destroy", "battles clear", "voices stop"};

Lines Join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

class NewPlayerGuideStateTest : public ::testing::Test {
protected:
    // The ports are installed globally, so each test puts its own recorders in. Dialogs and guide
    // are kept as members because the tests steer them; the rest are read through the shared log.
    void SetUp() override {
        DialogsPort::Install(dialogs_);
        MapDefinePort::Install(std::make_shared<LogMap>(log_));
        SceneMgrPort::Install(std::make_shared<LogScene>(log_));
        PlayerModelPort::Install(std::make_shared<LogPlayer>(log_));
        GuideMgrPort::Install(guide_);
        BattleMgrPort::Install(std::make_shared<LogBattles>(log_));
        BattleWorldPort::Install(std::make_shared<LogWorld>(log_));
        BuildingGatePort::Install(std::make_shared<LogBuildings>(log_));
        UnitVoicePort::Install(std::make_shared<LogVoices>(log_));
        eng::Host::Install(h_.GetEngine(), host_);
        host_->Respond("addCustomEvent", eng::HostResult::Ok());
        // Settings can hold a choice from an earlier test; a leftover 1 or 2 would let the checks
        // on kKey pass without a write.
        eng::LocalSettings::Get().DeleteKey(kKey);
        online_ = CreateOnlineSubFsm();
    }
    void TearDown() override {
        // The machine goes first, while the ports its states call are still installed.
        online_.reset();
        DialogsPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        SceneMgrPort::Install(nullptr);
        PlayerModelPort::Install(nullptr);
        GuideMgrPort::Install(nullptr);
        BattleMgrPort::Install(nullptr);
        BattleWorldPort::Install(nullptr);
        BuildingGatePort::Install(nullptr);
        UnitVoicePort::Install(nullptr);
    }
    /// The analytics events sent, by name.
    Lines Events() const {
        Lines out;
        for (const auto& c : host_->Calls()) {
            if (c.method == "addCustomEvent" && !c.args.empty()) {
                out.push_back(std::get<std::string>(c.args[0]));
            }
        }
        return out;
    }
    /// Enters the state and lets the clouds close; frames until the entry has opened them again.
    void Enter() {
        online_->EnterState(NewPlayerGuideState::Name());
        ASSERT_TRUE(h_.RunUntil([this] { return static_cast<bool>(dialogs_->pendingClose); }, 10));
        // The callback is taken out and the slot set to null before it runs. A moved-from function
        // has an unspecified state, and without the reset a later wait on pendingClose could be
        // satisfied by this old callback.
        auto close = std::move(dialogs_->pendingClose);
        dialogs_->pendingClose = nullptr;
        close();
        // The back of the log is tested, not a count: the entry has just logged "clouds close", so
        // an older "clouds open" cannot end the wait early.
        ASSERT_TRUE(h_.RunUntil([this] { return !log_->lines.empty() && log_->lines.back() == "clouds open"; }, 60));
        // Building() drops a frame after the clouds open, so these frames bring the entry to its
        // end.
        h_.RunFrames(2);
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log_->lines.begin(), log_->lines.end(), line));
    }
    void Opt(int opt) { CEventManager::FireEvent(EventSender(this), CEvent::GuideSkipOpt{opt}); }

    // GuideSkipSelectKey() with the user id 5001 appended.
    static constexpr const char* kKey = "__guide_skip__5001";
    eng::test::EngineHarness h_;
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::shared_ptr<LogDialogs> dialogs_ = std::make_shared<LogDialogs>(log_);
    std::shared_ptr<LogGuide> guide_ = std::make_shared<LogGuide>(log_);
    std::shared_ptr<eng::FakeHost> host_ = std::make_shared<eng::FakeHost>();
    std::unique_ptr<StackFsm> online_;
};

TEST_F(NewPlayerGuideStateTest, TheEntryHidesTheBaseBehindTheCloudsAndLaunchesTheTutorialBattle) {
    online_->EnterState(NewPlayerGuideState::Name());
    EXPECT_EQ(Events(), Lines{"enterNewPlayerGuide"});
    EXPECT_TRUE(NewPlayerGuideState::Instance()->Building());
    h_.RunFrames(3);
    EXPECT_EQ(log_->lines, Lines{"clouds close"}) << "nothing happens before the clouds have closed";
    auto close = std::move(dialogs_->pendingClose);
    close();
    ASSERT_TRUE(h_.RunUntil([this] { return !log_->lines.empty() && log_->lines.back() == "clouds open"; }, 60));
    // The map is disposed and the background switched before the battle is built, and the clouds
    // open after the launch, so the swap stays hidden.
    EXPECT_EQ(log_->lines, Join({{"clouds close", "map dispose", "switch 0 0"}, kBattle, {"clouds open"}}));
    EXPECT_EQ(NewPlayerGuideState::Instance()->GuideSkipSelectKey(), "__guide_skip__");
    EXPECT_TRUE(h_.RunUntil([] { return !NewPlayerGuideState::Instance()->Building(); }, 3)) << "a frame later";
}

// Two conditions together choose the scripted defender: IsNewGuideBattle and flag 3. The third row
// breaks the flag, the fourth the variant, and both fall back to the own emptied base without a
// load.
TEST_F(NewPlayerGuideStateTest, OnlyTheNewBattleVariantAtItsPhaseFightsTheScriptedBase) {
    struct Case {
        const char* name;
        bool newBattle;
        int32_t flag;
        bool scripted;  ///< the scripted base loads
        Lines battle;
    };
    const Lines own = kBattle;
    // Loading comes between the two clones, and the defence is the scripted record 10001, passed
    // on with its buildings, units and heroes. The attacker is still the player's own record,
    // emptied.
    Lines scripted = {
        "clone 0",         "load scripted", "clone 0", "make 9999 seed 1 attack 7 empty defense 10001 stocked",
        "enter guide",     "init info",     "create",  "show guide",
        "open MapSceneUI", "launch"};
    Lines failed = scripted;
    // Index 3 is the "make" line: clone, load, clone, make. The failed load leaves its "load
    // scripted" line in place and changes just the defence back to 7.
    failed[3] = "make 9999 seed 1 attack 7 empty defense 7 empty";
    const Case cases[] = {
        {"new battle at NewBattle", true, 3, true, scripted},
        {"a load that gives nothing keeps the own emptied base", true, 3, false, failed},
        {"new battle at Building", true, 4, true, own},
        {"recapture at NewBattle", false, 3, true, own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guide_->newBattle = c.newBattle;
        guide_->flag = c.flag;
        guide_->scripted = c.scripted ? Stocked(10001) : nullptr;
        guide_->loaded = nullptr;
        log_->lines.clear();
        Enter();
        EXPECT_EQ(log_->lines, Join({{"clouds close", "map dispose", "switch 0 0"}, c.battle, {"clouds open"}}));
        online_->LeaveCurrentState();
    }
}

TEST_F(NewPlayerGuideStateTest, TheChoiceIsReportedStoredAndActedOn) {
    EventTap<CEvent::GuideCompleteEvent> completions;
    Enter();
    host_->ClearCalls();

    log_->lines.clear();
    // Option 2 goes on with the tutorial: event and setting are written inside the call, while the
    // battle takes frames. The clouds do not close and the map is not switched again; the list is
    // kBattle and the opening alone.
    Opt(2);
    EXPECT_EQ(Events(), Lines{"guide_select2"});
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(kKey), 2);
    ASSERT_TRUE(h_.RunUntil([this] { return !log_->lines.empty() && log_->lines.back() == "clouds open"; }, 60));
    EXPECT_EQ(log_->lines, Join({kBattle, {"clouds open"}})) << "going on builds the battle afresh";
    EXPECT_EQ(completions.Size(), 0u);

    host_->ClearCalls();
    log_->lines.clear();
    // 5 is still reported, but the stored 2 stays and no recorded service is called in the three
    // frames.
    Opt(5);
    h_.RunFrames(3);
    EXPECT_EQ(Events(), Lines{"guide_select5"});
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(kKey), 2) << "another option stores nothing";
    EXPECT_TRUE(log_->lines.empty());

    host_->ClearCalls();
    // Option 1 skips the tutorial. The setting is overwritten at once, and the completion event
    // with key "skipGuide" is checked two frames later. The log is still empty from the clear
    // above, so the single "clouds open" belongs to this choice.
    Opt(1);
    EXPECT_EQ(Events(), Lines{"guide_select1"});
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(kKey), 1);
    h_.RunFrames(2);
    ASSERT_EQ(completions.Size(), 1u);
    EXPECT_EQ(std::any_cast<CEvent::GuideCompleteEvent>(completions.All()[0].payload).key, "skipGuide");
    EXPECT_EQ(completions.All()[0].sender, EventSender(NewPlayerGuideState::Instance()));
    EXPECT_EQ(log_->lines, Lines{"clouds open"});

    // Once the state is left its choice is heard no more.
    online_->EnterState(HallState::Name());
    host_->ClearCalls();
    Opt(1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(NewPlayerGuideStateTest, LeavingGivesBackAndDestroysOncePerVisit) {
    Enter();
    log_->lines.clear();
    // The guest's way to the login leaves the state directly; the logout's state change leaves it again.
    NewPlayerGuideState::Instance()->OnLeaveState();
    EXPECT_EQ(log_->lines, kLeave);
    online_->EnterState(HallState::Name());
    // The lines are counted because the hall's entry may log others in between. "voices stop" is
    // not among them, so this check says nothing about a second one.
    for (const char* line : {"give back all", "world destroy", "battles clear"}) {
        EXPECT_EQ(Count(line), 1) << line << ": the second leave does nothing";
    }

    // A new visit leaves once again.
    online_->EnterState(NewPlayerGuideState::Name());
    log_->lines.clear();
    online_->LeaveCurrentState();
    EXPECT_EQ(log_->lines, kLeave);
    ASSERT_TRUE(dialogs_->pendingClose);
    // Runs the callback after the leave: it must see that its visit is over, or a battle would be
    // built with no leave left to destroy it.
    dialogs_->pendingClose();
    h_.RunFrames(5);
    EXPECT_EQ(log_->lines, kLeave) << "an entry left before the clouds closed builds nothing";
}

}  // namespace
}  // namespace wendle::test
