// The battle state on the online sub-machine: its loading, run and end, the screens of each mode and the tear-down.
#include <any>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattleState.h"
#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/ports/AudioPort.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/EntityWorldPort.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/SLGState.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/records/BattleLogRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

/// Every call the battle makes of the battle layer, the battle manager, the entity world and the music, in order.
struct Log {
    std::vector<std::string> lines;
};

// Stands in for the battle layer. The tests set mode and ignoreFight before entering, and each
// call except the two queries leaves a line in the shared log.
struct FakeWorld final : BattleWorldPort {
    explicit FakeWorld(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void LogRecordingInit() override { log->lines.push_back("trace"); }
    void Create(const std::shared_ptr<BattleCreateInfo>& info) override {
        // A null info gets a line of its own, so an expected "create" also proves that the
        // creation data arrived.
        log->lines.push_back(info ? "create" : "create none");
        created = true;
    }
    void Launch() override { log->lines.push_back("launch"); }
    void Destroy() override { log->lines.push_back("destroy"); }
    // Empty until Create has run, then the mode the test chose. Code that asks for the mode too
    // early therefore gets no answer instead of a plausible 0.
    std::optional<int32_t> CreateInfoMode() override { return created ? std::optional<int32_t>(mode) : std::nullopt; }
    bool IsIgnoreFightProcess() override { return ignoreFight; }
    std::shared_ptr<Log> log;
    int32_t mode = 0;
    bool created = false;
    bool ignoreFight = false;
};

struct FakeMgr final : BattleMgrPort {
    explicit FakeMgr(std::shared_ptr<Log> l) : log(std::move(l)) {}
    int32_t CurrentPhase() override { return phase; }
    void Clear() override { log->lines.push_back("mgr clear"); }
    void ExitBattle() override { log->lines.push_back("exit battle"); }
    std::shared_ptr<Log> log;
    int32_t phase = 0;
};

struct FakeEntities final : EntityWorldPort {
    explicit FakeEntities(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void SetTimeScale(float logicScale, float timeScale) override {
        // The factors are cut to whole numbers: 1.0 and 1.0 become "scale 1 1", while 0.5 would be
        // logged as 0.
        log->lines.push_back("scale " + std::to_string(static_cast<int>(logicScale)) + " " +
                             std::to_string(static_cast<int>(timeScale)));
    }
    std::shared_ptr<Log> log;
};

struct FakeAudio final : AudioPort {
    explicit FakeAudio(std::shared_ptr<Log> l) : log(std::move(l)) {}
    // An empty key leaves the line "bgm " with its trailing space, which the tear-down test
    // expects when the music is stopped.
    void SetBgm(const std::string& key) override { log->lines.push_back("bgm " + key); }
    std::shared_ptr<Log> log;
};

struct FakeGuide final : GuideMgrPort {
    int32_t fightIndex = -1;
    bool heroJJSet = false;
    int32_t GuideFightIndex() override { return fightIndex; }
    bool IsGuideHeroJJSet() override { return heroJJSet; }
};

/// Textures load at once unless named in `never` (never loads) or `failing` (fails).
struct FakeRes final : ResProcessorPort {
    Load AllocateNodeAsync(const std::string& path) override {
        // Every request is noted, repeated ones too, so comparing this list with the state's own
        // list shows both the order and that no texture was asked for twice.
        asked.push_back(path);
        // Checked before `failing`, so a path named in both sets stays in Loading.
        if (never.contains(path)) {
            return Load::Loading;
        }
        return failing.contains(path) ? Load::Failed : Load::Loaded;
    }
    std::vector<std::string> asked;
    std::set<std::string> never;
    std::set<std::string> failing;
};

// Puts fakes behind the ports the battle uses and steps the real states from loading through run
// to end. World, manager, entities and audio share log_, so their order relative to each other can
// be checked; dialogs and events are recorded in lists of their own. The usual path is EnterRun,
// which passes Fight() to the machine and waits for the run state, followed by Settle, which ends
// the battle.
class BattleStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogsPort::Install(dialogs_);
        BattleWorldPort::Install(world_);
        BattleMgrPort::Install(mgr_);
        // This port takes sole ownership through a unique_ptr, so the fixture keeps no pointer to
        // the fake and sees its calls through the log.
        EntityWorldPort::Install(std::make_unique<FakeEntities>(log_));
        AudioPort::Install(std::make_shared<FakeAudio>(log_));
        GuideMgrPort::Install(guide_);
        ResProcessorPort::Install(res_);
        eng::Host::Install(h_.GetEngine(), host_);
        host_->Respond("addCustomEvent", eng::HostResult::Ok());
        CEventManager::RegEventHandler<CEvent::GuideTriggerNext>(
            &owner_, [this](const EventSender&, const CEvent::GuideTriggerNext& e) {
                // The event must carry no step name. The check sits in the handler, so it holds
                // for each test that fires the event.
                EXPECT_TRUE(e.SetpName.empty());
                events_.push_back("guide next");
            });
        CEventManager::RegEventHandler<CEvent::GuideInterrupt>(
            &owner_, [this](const EventSender&, const CEvent::GuideInterrupt&) { events_.push_back("interrupt"); });
        CEventManager::RegEventHandler<CEvent::CloseMapSceneUI>(
            &owner_, [this](const EventSender&, const CEvent::CloseMapSceneUI&) { events_.push_back("close map ui"); });
        // Created last, when the ports, the host and the event handlers are all in place for the
        // states to use.
        online_ = CreateOnlineSubFsm();
    }
    void TearDown() override {
        // The machine is destroyed while the fakes are still installed, because leaving a battle
        // calls the world, the manager and the audio. Emptying the ports afterwards keeps them
        // from leaking into the next test.
        online_.reset();
        CEventManager::UnregEventHandler(&owner_);
        DialogsPort::Install(nullptr);
        BattleWorldPort::Install(nullptr);
        BattleMgrPort::Install(nullptr);
        EntityWorldPort::Install(nullptr);
        AudioPort::Install(nullptr);
        GuideMgrPort::Install(nullptr);
        ResProcessorPort::Install(nullptr);
    }
    /// A fight event holding stand-in creation data, whose class the battle declares.
    AnyRef Fight() {
        auto fight = std::make_shared<CEvent::BattleEvt::GoFightEvent>();
        // The class is only declared, so no object of it can be made. The aliasing constructor
        // pairs an empty owner with the address of token_, which gives a pointer that is not null,
        // owns nothing and deletes nothing. It serves for null checks and for passing on; it must
        // not be dereferenced.
        fight->createInfo =
            std::shared_ptr<BattleCreateInfo>(std::shared_ptr<int>(), reinterpret_cast<BattleCreateInfo*>(&token_));
        return AnyRef(fight);
    }
    /// Enters the battle in `mode` and runs frames until the run state is current.
    void EnterRun(int32_t mode) {
        // Set before the entry, because the states ask the world for the mode as soon as it has
        // been created.
        world_->mode = mode;
        online_->EnterState(BattleState::Name(), Fight());
        ASSERT_TRUE(h_.RunUntil([] { return BattleRunState::IsInstanceActive(); }, 60));
    }
    // Fires the settlement event and returns after it has been handled, so callers can check the
    // end state at once. A null result is allowed and is a case of its own.
    void Settle(std::shared_ptr<CJsonBattleResult> result) {
        CEvent::BattleEvt::OnSettlementEvent e;
        e.result = std::move(result);
        CEventManager::FireEvent(EventSender(this), e);
    }
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs_->Of("open")) {
            out.push_back(c.texts.at(0));
        }
        return out;
    }

    eng::test::EngineHarness h_;
    // Must stay above the world and manager fakes, which copy this pointer in their initializers.
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeWorld> world_ = std::make_shared<FakeWorld>(log_);
    std::shared_ptr<FakeMgr> mgr_ = std::make_shared<FakeMgr>(log_);
    std::shared_ptr<FakeGuide> guide_ = std::make_shared<FakeGuide>();
    std::shared_ptr<FakeRes> res_ = std::make_shared<FakeRes>();
    std::shared_ptr<eng::FakeHost> host_ = std::make_shared<eng::FakeHost>();
    CEventOwner owner_;
    std::vector<std::string> events_;
    // Lends its address to the creation data in Fight(); its value is not used. As a fixture
    // member it outlives each event that points at it.
    int token_ = 0;
    std::unique_ptr<StackFsm> online_;
};

TEST_F(BattleStateTest, EachModeLoadsRunsAndEndsOnItsOwnScreens) {
    struct Case {
        int32_t mode;
        std::vector<std::string> loading;  // dialogs opened by the loading
        const char* run;
        const char* result;
    };
    // Modes 0 and 2 share the ordinary screens. Mode 9 has its own screen while loading and opens
    // MapSceneUI only for the run, and mode 20005 opens nothing during loading.
    const Case cases[] = {
        {0, {"MapSceneUI"}, "UIBattleControl", "UIBattleEndResult"},
        {2, {"MapSceneUI"}, "UIBattleControl", "UIBattleEndResult"},
        {9, {"UIHeroBattleGround"}, "MapSceneUI", "UIHeroArenaResult"},
        {1111, {"MapSceneUI"}, "UIBattleReplay", "UIReplayEnd"},
        {20005, {}, "UIBattleDefense", "UIDefenseEnd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Leaving the previous round's battle writes its own tear-down lines, so the lists are
        // cleared after this call and not before it.
        online_->LeaveCurrentState();
        log_->lines.clear();
        dialogs_->calls.clear();
        res_->asked.clear();
        events_.clear();
        // Without this the world would still answer with a mode from the round before, even though
        // this round has not created it yet.
        world_->created = false;
        world_->mode = c.mode;

        online_->EnterState(BattleState::Name(), Fight());
        ASSERT_TRUE(BattleLoadingState::IsInstanceActive());
        // No frame has run since EnterState, so these four steps belong to the entry itself, in
        // this order.
        EXPECT_EQ(log_->lines,
                  (std::vector<std::string>{"trace", "scale 1 1", "create", "bgm " + std::string(BattleState::kBgm)}));
        EXPECT_EQ(std::string(BattleState::kBgm), "background_music_2");
        ASSERT_TRUE(h_.RunUntil([] { return BattleRunState::IsInstanceActive(); }, 60));
        // For mode 1111, for example, the expected list becomes MapSceneUI, then UIBattleReplay.
        std::vector<std::string> screens = c.loading;
        screens.emplace_back(c.run);
        EXPECT_EQ(Opened(), screens) << "the loading's screens, then the run's";
        // Mode 9's loading screen is told by its context which of its purposes it was opened for;
        // here that is ReadyBattle.
        if (c.mode == 9) {
            const auto ctx = dialogs_->Of("open").at(0).context;
            ASSERT_TRUE(ctx.has_value());
            EXPECT_EQ(std::any_cast<BattleLoadingState::EHeroBattleGroundType>(ctx->customContex),
                      BattleLoadingState::EHeroBattleGroundType::ReadyBattle);
        }
        EXPECT_EQ(res_->asked, BattleLoadingState::Instance()->ResPathList()) << "one pass, in order";
        EXPECT_FALSE(dialogs_->Of("open").back().context.has_value()) << "the run screen has no context";
        EXPECT_EQ(dialogs_->Of("cloudsOpen").size(), 1u);
        // Being the last line also shows that the launch is followed by no further call to the
        // world, the manager or the audio.
        EXPECT_EQ(log_->lines.back(), "launch") << "launched once the clouds are open";

        auto result = std::make_shared<CJsonBattleResult>();
        Settle(result);
        ASSERT_TRUE(BattleEndState::IsInstanceActive());
        EXPECT_EQ(events_, std::vector<std::string>{"close map ui"}) << "the run's leave closes the base overlay";
        EXPECT_EQ(Opened().back(), c.result);
        const auto ctx = dialogs_->Of("open").back().context;
        ASSERT_TRUE(ctx.has_value());
        // Compares pointers: the end screen receives the very result that was settled.
        EXPECT_EQ(std::any_cast<std::shared_ptr<CJsonBattleResult>>(ctx->customContex), result);
    }
}

TEST_F(BattleStateTest, TheTexturesListHasTheFifteenBattleSheetsInOrder) {
    online_->EnterState(BattleState::Name(), Fight());
    // The list can be read right after the entry, before a single texture has finished. The
    // loading test compares the requests against this same list, so the names themselves are
    // pinned down here.
    const std::vector<std::string>& list = BattleLoadingState::Instance()->ResPathList();
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list.front(), "Assets/AbRes/images/plist_effect.png");
    EXPECT_EQ(list[6], "Assets/AbRes/images/activity.png");
    EXPECT_EQ(list.back(), "Assets/AbRes/images/heroes5.png");
}

TEST_F(BattleStateTest, APlaybackThatSkipsTheFightPreloadsNothingAndRunsOneFrameLater) {
    world_->ignoreFight = true;
    world_->mode = 1111;
    online_->EnterState(BattleState::Name(), Fight());
    // The change to the run state does not happen inside EnterState, even with nothing to load; it
    // takes the frame stepped below.
    EXPECT_FALSE(BattleRunState::IsInstanceActive());
    h_.Frame();
    EXPECT_TRUE(BattleRunState::IsInstanceActive());
    EXPECT_TRUE(res_->asked.empty());
}

TEST_F(BattleStateTest, TexturesThatFailOrNeverLoadHoldTheBattleAtMostTheLimit) {
    const std::string never = "Assets/AbRes/images/air.png";
    // A failed load counts as done.
    res_->failing.insert(never);
    online_->EnterState(BattleState::Name(), Fight());
    ASSERT_TRUE(h_.RunUntil([] { return BattleRunState::IsInstanceActive(); }, 3));

    // Going to the hall leaves the first battle, so that the second entry starts a fresh loading
    // with its own time limit.
    online_->EnterState(HallState::Name());
    res_->failing.clear();
    res_->never.insert(never);
    online_->EnterState(BattleState::Name(), Fight());
    // Taken from the current settings, so the test follows a changed limit. It stops half a second
    // short, and the 60 frames below have to cover the rest.
    h_.RunFor(BattleLoadingState::Settings::Current().preloadTimeLimit - 0.5);
    EXPECT_FALSE(BattleRunState::IsInstanceActive()) << "the loading waits for the texture";
    ASSERT_TRUE(h_.RunUntil([] { return BattleRunState::IsInstanceActive(); }, 60))
        << "past the limit the battle runs without it";
}

TEST_F(BattleStateTest, MissingOrWrongCreationDataIsRefusedAndTheCityCanStillBeEntered) {
    {
        StackFsm* battle = BattleState::Instance()->Fsm();
        try {
            // Entered directly on the inner machine and without an argument, the loading state
            // throws. Through BattleState, as in the loop below, the same lack of data must not
            // let an exception out.
            battle->EnterState(BattleLoadingState::Name());
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "BattleLoadingStateOnEnterState Error!!!");
        }
        // Clears whatever the refused entry left on the inner machine, so the cases below begin
        // without a current state.
        battle->LeaveCurrentState();
    }
    // Three ways to lack the data: no argument at all, an argument of another type, and the right
    // event with an empty createInfo.
    const AnyRef args[] = {AnyRef(), AnyRef(std::make_shared<int>(3)),
                           AnyRef(std::make_shared<CEvent::BattleEvt::GoFightEvent>())};
    for (const AnyRef& arg : args) {
        online_->LeaveCurrentState();
        log_->lines.clear();
        online_->EnterState(BattleState::Name(), arg);
        EXPECT_TRUE(BattleState::IsInstanceActive());
        // The outer state is entered while its inner machine stays empty. A battle without data is
        // therefore a legal condition that leaving has to cope with.
        EXPECT_EQ(BattleState::Instance()->Fsm()->CurrentState(), nullptr);
        EXPECT_EQ(log_->lines, (std::vector<std::string>{"trace", "scale 1 1"})) << "no world, no music";
        // Gives a routine started by mistake the chance to show itself; the run state must not
        // appear later either.
        h_.RunFrames(3);
        EXPECT_FALSE(BattleRunState::IsInstanceActive());
        online_->EnterState(HallState::Name());
        EXPECT_TRUE(HallState::IsInstanceActive());
    }
}

TEST_F(BattleStateTest, TheHeroArenaWithoutAResultExitsBehindTheClouds) {
    EnterRun(9);
    // Loading and run have already opened their screens, so the check below compares with this
    // count instead of expecting zero.
    const size_t opened = Opened().size();
    log_->lines.clear();
    Settle(nullptr);
    EXPECT_TRUE(BattleEndState::IsInstanceActive());
    EXPECT_EQ(Opened().size(), opened) << "no result screen";
    ASSERT_EQ(dialogs_->Of("clouds").size(), 1u);
    EXPECT_TRUE(log_->lines.empty()) << "the battle is left only once the clouds are closed";
    // The exit hangs on this callback and happens within it, with no frame needed afterwards.
    dialogs_->Of("clouds")[0].done();
    EXPECT_EQ(log_->lines, std::vector<std::string>{"exit battle"});
}

TEST_F(BattleStateTest, TheFirstDungeonsMoveTheFightGuideOnAtObserveOrAfterFiveSeconds) {
    struct Case {
        int32_t mode;
        int32_t guideIndex;
        bool observe;  // the battle reaches Observe after a second
        bool fires;
    };
    // The guide moves on only when both conditions hold: mode 2 or 7, and fight index 11. The last
    // three rows break one of them each: mode 0, index 10 and mode 9. The third row withholds the
    // phase change to reach the time limit instead.
    const Case cases[] = {
        {2, 11, true, true},  {7, 11, true, true},  {7, 11, false, true},
        {0, 11, true, false}, {2, 10, true, false}, {9, 11, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.guideIndex) + (c.observe ? " observe" : ""));
        online_->LeaveCurrentState();
        events_.clear();
        // Reset before the battle is entered; a phase left at 1 by the previous row would count as
        // Observe from the first frame.
        mgr_->phase = 0;
        guide_->fightIndex = c.guideIndex;
        EnterRun(c.mode);
        h_.RunFor(1.0);
        EXPECT_TRUE(events_.empty());
        if (c.observe) {
            mgr_->phase = 1;
            // One frame is enough, so the phase has to be looked at every frame and not at longer
            // intervals.
            h_.Frame();
            EXPECT_EQ(events_.size(), c.fires ? 1u : 0u) << "at Observe";
        } else {
            // Together with the second above this makes 4.5 s, just under the limit of 5 s; the
            // wait below then has to see the event.
            h_.RunFor(3.5);
            EXPECT_TRUE(events_.empty()) << "still waiting";
            ASSERT_TRUE(h_.RunUntil([this] { return !events_.empty(); }, 120)) << "given up after 5 s";
        }
        // By now more than 5 s have passed in each row. An event fired at Observe must not be
        // followed by a second one from the time limit, and the rows that do not match must stay
        // silent past it as well.
        h_.RunFor(6.0);
        EXPECT_EQ(events_, c.fires ? std::vector<std::string>{"guide next"} : std::vector<std::string>{});
    }
}

TEST_F(BattleStateTest, ExitToCityReturnsToTheWorldMapOrTheHallOnlyFromTheBattle) {
    struct Case {
        EMainState view;
        bool inBattle;
        const char* expect;
    };
    // Only the first row leads to the world map. Sea goes to the hall just as Home does, and the
    // last row stays in the hall despite the SlgMap view, because no battle is active.
    const Case cases[] = {
        {EMainState::SlgMap, true, "SLGState"},
        {EMainState::Home, true, "HallState"},
        {EMainState::Sea, true, "HallState"},
        {EMainState::SlgMap, false, "HallState"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        online_->EnterState(HallState::Name());
        if (c.inBattle) {
            EnterRun(0);
        }
        // Set after the hall has been entered and left, so neither step can change the value that
        // ExitToCity reads.
        HallState::Instance()->CurState = c.view;
        dialogs_->calls.clear();
        BattleState::ExitToCity();
        ASSERT_FALSE(dialogs_->calls.empty());
        EXPECT_EQ(dialogs_->calls.front().kind, "cloudsOpen") << "the clouds open either way";
        EXPECT_EQ(online_->CurrentStateName(), std::string(c.expect));
        // The view lives in the shared hall instance, so it is put back to Home before the next
        // row enters the hall.
        HallState::Instance()->CurState = EMainState::Home;
    }
}

TEST_F(BattleStateTest, LeavingTearsTheBattleDownAndBreaksOffTheArenaLineUpGuide) {
    for (const bool lineUpGuide : {false, true}) {
        SCOPED_TRACE(lineUpGuide);
        online_->EnterState(HallState::Name());
        EnterRun(0);
        // Switched on once the battle is running, so that only the leave sees it.
        guide_->heroJJSet = lineUpGuide;
        log_->lines.clear();
        dialogs_->calls.clear();
        events_.clear();
        online_->EnterState(HallState::Name());
        EXPECT_EQ(BattleState::Instance()->Fsm()->CurrentState(), nullptr);
        // The first four lines are the battle's tear-down. Whatever the hall logs on its entry
        // comes after them and is left out of the comparison.
        const std::vector<std::string> head(log_->lines.begin(), log_->lines.begin() + 4);
        // The music stops first, then the world is destroyed before the manager is cleared, and
        // the time scale returns to normal last. The order is part of what is checked.
        EXPECT_EQ(head, (std::vector<std::string>{"bgm ", "destroy", "mgr clear", "scale 1 1"}));
        ASSERT_FALSE(dialogs_->calls.empty());
        EXPECT_EQ(dialogs_->Of("clearMessages").size(), 1u);
        EXPECT_EQ(dialogs_->Of("closeAll").size(), 1u) << "the run's leave";
        std::vector<std::string> expect{"close map ui"};
        if (lineUpGuide) {
            expect.push_back("interrupt");
        }
        // Compares the beginning of the event list only, as long as the expected one: one event
        // without the guide, two with it. Events fired later by the hall's entry do not disturb
        // it.
        EXPECT_EQ(std::vector<std::string>(events_.begin(), events_.begin() + static_cast<long>(expect.size())),
                  expect);
        guide_->heroJJSet = false;
    }
}

TEST_F(BattleStateTest, RestartRunsTheLoadingAgainWithTheNewData) {
    EnterRun(0);
    Settle(std::make_shared<CJsonBattleResult>());
    ASSERT_TRUE(BattleEndState::IsInstanceActive());
    log_->lines.clear();
    dialogs_->calls.clear();
    // Goes from the end state straight back to loading, without leaving the battle state in
    // between.
    BattleState::Instance()->Restart(Fight());
    EXPECT_TRUE(BattleLoadingState::IsInstanceActive());
    // Shorter than the first entry's log by "trace" and the "bgm" line: a restart resets the time
    // scale and creates the world again, but neither sets up the trace nor sets the music a second
    // time.
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"scale 1 1", "create"}));
    EXPECT_EQ(dialogs_->Of("closeAll").size(), 1u) << "the end's leave";
    EXPECT_TRUE(h_.RunUntil([] { return BattleRunState::IsInstanceActive(); }, 60));
}

}  // namespace
}  // namespace wendle::test
