// The battle state: its sub-machine of loading, run and end, the screens of each battle mode and the tear-down.
#include "app/BattleState.h"

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/ports/AudioPort.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/EntityWorldPort.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/SLGState.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/BattleLogRecords.gen.h"

namespace wendle {
namespace {

// `EBattleGroupType` values the battle states tell apart.
constexpr int32_t kModeDungeon = 2;
// DoEnter treats this mode like kModeDungeon. Neither has a screen of its own, so both take the
// default ones.
constexpr int32_t kModeDungeon2 = 7;
constexpr int32_t kModeHeroArena = 9;
constexpr int32_t kModePlayback = 1111;
constexpr int32_t kModePolishDefense = 20005;
// `BattlePhase.Observe`.
constexpr int32_t kPhaseObserve = 1;
// The fight guide's step at which the first dungeons wait for Observe.
constexpr int32_t kGuideFightObserveStep = 11;
// Real seconds the fight guide waits for Observe at most.
constexpr double kObserveWait = 5.0;

constexpr const char* kLoadingError = "BattleLoadingStateOnEnterState Error!!!";

// When the world reports no mode, 0 stands in. It equals none of the modes above, so the screen
// choices fall to their defaults.
int32_t CurrentMode() { return BattleWorldPort::Current()->CreateInfoMode().value_or(0); }

}  // namespace

// ---- BattleState

void BattleState::Initialize() { fsm_ = CreateBattleSubFsm(); }

void BattleState::OnEnterState(const AnyRef& arg) {
    BattleWorldPort::Current()->LogRecordingInit();
    EntityWorldPort::Get().SetTimeScale(1, 1);
    try {
        fsm_->EnterState(BattleLoadingState::Name(), arg);
    } catch (const std::invalid_argument& e) {
        // The refused loading is not kept as the sub-state: the battle state stays current and empty, so the city
        // can still be entered.
        eng::Logger::Write(eng::LogType::Error, e.what());
        // Only the loading's refusal is caught here; an exception of another type passes on to the
        // caller.
        fsm_->LeaveCurrentState();
        return;
    }
    PlayBgm(true);
}

void BattleState::OnLeaveState() {
    PlayBgm(false);
    // The sub-state is left while the battle world still exists. Its own clean-up, such as the run
    // removing its subscription and closing the dialogs, therefore comes before Destroy and Clear.
    fsm_->LeaveCurrentState();
    DialogsPort::Current()->ClearMessages();
    BattleWorldPort::Current()->Destroy();
    BattleMgrPort::Current()->Clear();
    // Entry, restart and leaving all set the scale back to 1, so a changed battle speed does not
    // carry over into the next state.
    EntityWorldPort::Get().SetTimeScale(1, 1);
    if (GuideMgrPort::Current()->IsGuideHeroJJSet()) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt{});
    }
}

void BattleState::PlayBgm(bool play) { AudioPort::Current()->SetBgm(play ? kBgm : ""); }

void BattleState::Restart(const AnyRef& args) {
    EntityWorldPort::Get().SetTimeScale(1, 1);
    // The argument must be a fight event with creation data. The loading throws otherwise, and
    // unlike OnEnterState nothing here catches it.
    fsm_->EnterState(BattleLoadingState::Name(), args);
}

void BattleState::ExitToCity() {
    DialogsPort::Current()->CloudsOpen([] {
        // The callback may run after the battle has been left. The state is therefore looked up
        // again instead of captured, and nothing happens unless it is still active and has a
        // parent machine.
        BattleState* battle = BattleState::Instance();
        if (!battle || !battle->Active() || !battle->ParentFsm()) {
            return;
        }
        const HallState* hall = HallState::Instance();
        // Without a hall instance this is false, so the way out leads to the hall.
        const bool slg = hall && hall->CurState == EMainState::SlgMap;
        battle->ParentFsm()->EnterState(slg ? SLGState::Name() : HallState::Name());
    });
}

// ---- BattleLoadingState

BattleLoadingState::Settings& BattleLoadingState::Settings::Current() { return eng::Global<Settings>(); }

void BattleLoadingState::Initialize() {
    __resPathList = {
        "Assets/AbRes/images/plist_effect.png",
        "Assets/AbRes/images/plist_effect_extra.png",
        "Assets/AbRes/images/plist_unit.png",
        "Assets/AbRes/images/plist_effect_bottom.png",
        "Assets/AbRes/images/plist_building_bottom.png",
        "Assets/AbRes/images/plist_unit_bottom.png",
        "Assets/AbRes/images/activity.png",
        "Assets/AbRes/images/air.png",
        "Assets/AbRes/images/units.png",
        "Assets/AbRes/images/building.png",
        "Assets/AbRes/images/heroes1.png",
        "Assets/AbRes/images/heroes2.png",
        "Assets/AbRes/images/heroes3.png",
        "Assets/AbRes/images/heroes4.png",
        "Assets/AbRes/images/heroes5.png",
    };
}

void BattleLoadingState::OnEnterState(const AnyRef& arg) {
    const auto* fight = arg.Get<CEvent::BattleEvt::GoFightEvent>();
    // Tested before anything is created, so a refused argument leaves no world, no screen and no
    // routine behind.
    if (!fight || !fight->createInfo) {
        throw std::invalid_argument(kLoadingError);
    }
    // CurrentMode asks the world for its mode, so the world has to be created first.
    BattleWorldPort::Current()->Create(fight->createInfo);
    const int32_t mode = CurrentMode();
    // Three cases: the polish defence opens no screen while loading, the hero arena opens its own
    // in the ready-battle kind, and the other modes, playback included, get the base overlay.
    if (mode != kModePolishDefense) {
        if (mode == kModeHeroArena) {
            // The kind is handed over as a parameter, not captured. A coroutine keeps its
            // parameters in its own frame, while a capture would go away with the temporary
            // lambda.
            Scheduler::Instance()->StartCoroutine(
                [](EHeroBattleGroundType type) -> eng::Routine {
                    DialogContext context;
                    context.customContex = type;
                    DialogsPort::Current()->OpenUI("UIHeroBattleGround", &context, false);
                    co_return;
                }(EHeroBattleGroundType::ReadyBattle),
                deploy_);
        } else {
            DialogsPort::Current()->OpenUI("MapSceneUI", nullptr, false);
        }
    }
    Scheduler::Instance()->StartCoroutine(OnLoadingCmp(), loading_);
}

void BattleLoadingState::OnLeaveState() {}

eng::Routine BattleLoadingState::OnLoadingCmp() {
    if (BattleWorldPort::Current()->IsIgnoreFightProcess()) {
        co_await eng::NextFrame{};
    } else {
        co_await PreloadAsset();
    }
    // Loading takes at least a frame, in which the battle may have been left. The run is entered
    // only if the machine is still there and this is still its active sub-state.
    if (BattleState* battle = BattleState::Instance(); battle && battle->Fsm() && Active()) {
        battle->Fsm()->EnterState(BattleRunState::Name());
    }
}

eng::Routine BattleLoadingState::PreloadAsset() {
    // A texture that never loads must not hold the battle back for good: a failed load counts as done, and past the
    // limit the battle starts with what is there.
    const double start = eng::Time::RealtimeSinceStartup();
    // Read once per preload, so a changed setting takes effect with the next one.
    const double limit = Settings::Current().preloadTimeLimit;
    while (true) {
        // Counted anew on each pass, because the call below both asks for a texture and reports
        // its state. With 15 paths of which 11 are loaded, 1 has failed and 3 are loading, pending
        // is 3 and the wait goes on; once those 3 are loaded or failed it is 0.
        size_t pending = 0;
        for (const std::string& path : __resPathList) {
            if (ResProcessorPort::Current()->AllocateNodeAsync(path) == ResProcessorPort::Load::Loading) {
                ++pending;
            }
        }
        // The wait comes before the test, so even a preload with nothing pending takes one frame,
        // like the skipped preload in OnLoadingCmp.
        co_await eng::NextFrame{};
        if (pending == 0) {
            co_return;
        }
        // With the default limit of 5 s and a start at 100 s, the first pass at 105 s or later
        // gives up. The test for nothing pending comes first, so a preload that completes on that
        // same pass logs no warning.
        if (eng::Time::RealtimeSinceStartup() - start >= limit) {
            eng::Logger::Write(
                eng::LogType::Warning,
                "battle: " + std::to_string(pending) + " textures not loaded in time; the battle starts without them");
            co_return;
        }
    }
}

// ---- BattleRunState

BattleRunState::~BattleRunState() { CEventManager::UnregEventHandler(this); }

const char* BattleRunState::ScreenOf(int32_t mode) {
    switch (mode) {
        // The hero arena gets the base overlay only now, since its loading opened
        // UIHeroBattleGround in its place.
        case kModeHeroArena:
            return "MapSceneUI";
        case kModePlayback:
            return "UIBattleReplay";
        case kModePolishDefense:
            return "UIBattleDefense";
        default:
            return "UIBattleControl";
    }
}

void BattleRunState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    DialogsPort::Current()->OpenUI(ScreenOf(CurrentMode()), nullptr, false);
    Scheduler::Instance()->StartCoroutine(DoEnter(), enter_);
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnSettlementEvent>(
        this, [](const EventSender&, const CEvent::BattleEvt::OnSettlementEvent& e) {
            if (BattleState* battle = BattleState::Instance(); battle && battle->Fsm()) {
                // The result travels as the sub-state's argument; BattleEndState reads it back as
                // a CJsonBattleResult.
                battle->Fsm()->EnterState(BattleEndState::Name(), AnyRef(e.result));
            }
        });
}

void BattleRunState::OnLeaveState() {
    // The handler belongs to this object, so the destructor removes it as well, in case the state
    // goes away without being left.
    CEventManager::UnregEventHandler(this);
    CEventManager::FireEvent(EventSender(this), CEvent::CloseMapSceneUI{});
    DialogsPort::Current()->CloseAll(false);
}

eng::Routine BattleRunState::DoEnter() {
    // The clouds may still be moving after this routine was stopped: the flag outlives it.
    auto open = std::make_shared<bool>(false);
    DialogsPort::Current()->CloudsOpen([open] { *open = true; });
    while (!*open) {
        co_await eng::NextFrame{};
    }
    // Launched only after the clouds have reported that they are open, so the fight does not begin
    // out of the player's sight.
    BattleWorldPort::Current()->Launch();
    const std::optional<int32_t> mode = BattleWorldPort::Current()->CreateInfoMode();
    // The battle is already running here, and only the guide's wait is left. Mode 2 at guide step
    // 11 goes on to it; mode 9, or mode 2 at step 10, ends here.
    if (!mode || (*mode != kModeDungeon && *mode != kModeDungeon2) ||
        GuideMgrPort::Current()->GuideFightIndex() != kGuideFightObserveStep) {
        co_return;
    }
    const double start = eng::Time::RealtimeSinceStartup();
    // Whichever comes first ends the wait, and both ways lead to the event below, so the guide
    // moves on even if Observe is not reached. With a start at 40 s that is at 45 s at the latest,
    // give or take a frame.
    while (BattleMgrPort::Current()->CurrentPhase() != kPhaseObserve &&
           eng::Time::RealtimeSinceStartup() - start < kObserveWait) {
        co_await eng::NextFrame{};
    }
    CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{});
}

// ---- BattleEndState

const char* BattleEndState::ScreenOf(int32_t mode) {
    // Splits the modes as the run's ScreenOf does, so a mode added to one usually needs a look at
    // the other.
    switch (mode) {
        case kModeHeroArena:
            return "UIHeroArenaResult";
        case kModePlayback:
            return "UIReplayEnd";
        case kModePolishDefense:
            return "UIDefenseEnd";
        default:
            return "UIBattleEndResult";
    }
}

void BattleEndState::OnEnterState(const AnyRef& arg) {
    // May be null. Only the hero arena treats that as a case of its own; the other modes open
    // their result screen with a null result as its context.
    const std::shared_ptr<CJsonBattleResult> result = arg.Shared<CJsonBattleResult>();
    const int32_t mode = CurrentMode();
    if (mode == kModeHeroArena && !result) {
        DialogsPort::Current()->CloudsCLose([] { BattleMgrPort::Current()->ExitBattle(); });
        return;
    }
    DialogContext context;
    context.customContex = result;
    DialogsPort::Current()->OpenUI(ScreenOf(mode), &context, false);
}

void BattleEndState::OnLeaveState() { DialogsPort::Current()->CloseAll(false); }

}  // namespace wendle
