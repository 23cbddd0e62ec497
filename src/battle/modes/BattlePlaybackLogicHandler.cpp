// A replay's phase logic: observation, the recorded inputs by frame, the end frame and the speed.
#include "battle/modes/BattlePlaybackLogicHandler.h"

#include <chrono>
#include <string>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/GLogicSysGroup.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/routine/Routine.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

GLogicSysGroup* LogicGroup() {
    eng::ecs::World* world = ECSHelper::World();
    return world ? world->GetExistingSystem<GLogicSysGroup>() : nullptr;
}

// Gives the logic group its pacing on game time back when it goes, however the headless run
// ends (done, out of steps, its battle gone, or the routine stopped): an unpaced group would run
// one step per frame whatever the frame's time.
struct PacingBack {
    PacingBack() = default;
    PacingBack(const PacingBack&) = delete;
    PacingBack& operator=(const PacingBack&) = delete;
    ~PacingBack() {
        if (GLogicSysGroup* logic = LogicGroup(); logic && !logic->Paced()) {
            logic->SetPacing(GlobalSetting::LOGIC_ELAPSE);
        }
    }
};

eng::Routine FightNextFrame(std::weak_ptr<int> battle) {
    co_await eng::NextFrame{};
    if (battle.expired()) {
        co_return;  // that replay is over; whatever runs now is another battle
    }
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->SimulatePhaseChange(BattlePhase::Fighting);
    }
}

bool Running(BattlePhase phase) {
    return phase == BattlePhase::BeReady || phase == BattlePhase::Observe || phase == BattlePhase::Fighting;
}

// The headless run (see BattlePlaybackLogicHandler::DelayRun). `self` is valid while `battle` lives.
eng::Routine HeadlessRun(std::weak_ptr<int> battle, BattlePlaybackLogicHandler* self, int budget, int* steps) {
    while (!battle.expired() && self->Phase() != BattlePhase::Fighting) {
        co_await eng::NextFrame{};
    }
    GLogicSysGroup* logic = LogicGroup();
    if (battle.expired() || !logic) {
        co_return;
    }
    PacingBack pacing;
    logic->RemovePacing();
    co_await eng::NextFrame{};
    const auto start = std::chrono::steady_clock::now();
    int taken = 0;
    // The phase notices of the end come through the steps themselves, so the world (and with it
    // this handler) may go inside one: the token is asked before the handler.
    while (taken < budget && !battle.expired() && Running(self->Phase())) {
        if (!(logic = LogicGroup())) {
            break;
        }
        logic->Update();
        ++taken;
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    DebugLogger::LogError("回放耗时：" + std::to_string(elapsed.count()));
    if (battle.expired()) {
        co_return;
    }
    *steps = taken;
    if (Running(self->Phase())) {
        eng::Logger::Write(eng::LogType::Error, "the headless replay did not end within " + std::to_string(budget) +
                                                    " logic steps; it goes on at its pace");
    }
}

template <class List>
void PushFrame(BattleCommandSystem& command, const List& inputs, int frameCount) {
    for (const auto& input : inputs) {
        if (input.frameCount == frameCount) {
            command.PushInputData(input.data);
        }
    }
}

}  // namespace

BattlePlaybackLogicHandler::BattlePlaybackLogicHandler(EBattleGroupType mode) : BattleLogicHandler(mode) {
    CEventManager::RegEventHandler<CEvent::BattleEvt::CommonOperationEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::CommonOperationEvent& e) {
            OnBattleCommonEventHandler(e);
        });
}

void BattlePlaybackLogicHandler::SetCreateInfo(const BattleCreateInfo& info) {
    BattleLogicHandler::SetCreateInfo(info);
    __ignoreProcess = info.ignoreProcessIsPlayback;
    __playInput = info.playbackInput;
    __endFrameCount = __playInput ? __playInput->frameTotal : 0;
    ended_ = false;
    handlerPhase_ = BattlePhase::BeReady;
    headlessSteps_ = 0;
}

void BattlePlaybackLogicHandler::OnPhaseChange() {
    if (Phase() == BattlePhase::Observe && __ignoreProcess) {
        DelayRun();
    }
}

void BattlePlaybackLogicHandler::DelayRun() {
    const int budget = (__endFrameCount > 0 ? __endFrameCount : 0) + kHeadlessStepMargin;
    if (Scheduler* scheduler = Scheduler::Instance()) {
        scheduler->StartCoroutine(HeadlessRun(battle_, this, budget, &headlessSteps_), headless_);
    } else {
        eng::Logger::Write(eng::LogType::Error, "the headless replay has no scheduler to run on; it runs at its pace");
    }
}

void BattlePlaybackLogicHandler::Tick(float deltaTime, int frameCount) {
    BattleSessionPort* session = BattleSessionPort::Current();
    if (handlerPhase_ != BattlePhase::Exit) {
        handlerPhase_ = Phase();
    }
    switch (handlerPhase_) {
        case BattlePhase::Observe:
            CountDownObserve(deltaTime);
            if (ObserveCD() <= 0) {
                // Set far ahead so that it cannot run out again before the fight starts.
                SetObserveCD(10);
                if (Scheduler* scheduler = Scheduler::Instance()) {
                    eng::RoutineHandle handle;  // not kept: the token, not the handle, decides whether it acts
                    scheduler->StartCoroutine(FightNextFrame(battle_), handle);
                } else if (session) {
                    session->SimulatePhaseChange(BattlePhase::Fighting);
                }
            }
            break;
        case BattlePhase::Fighting:
            CountDownFight(deltaTime);
            if (frameCount < __endFrameCount) {
                TryPlayback(frameCount);
            } else if (!ended_) {
                ended_ = true;
                if (BattleClearSystem* clear = BattleClearSystem::Instance()) {
                    clear->ClearAll();
                }
                if (session) {
                    session->SimulatePhaseChange(BattlePhase::Over);
                }
            }
            break;
        case BattlePhase::Over:
            OnPlaybackEnd();
            handlerPhase_ = BattlePhase::Exit;
            break;
        default:
            break;
    }
}

void BattlePlaybackLogicHandler::TryPlayback(int frameCount) {
    BattleCommandSystem* command = BattleCommandSystem::Instance();
    if (!command || !__playInput) {
        return;
    }
    PushFrame(*command, __playInput->placeUnitInputs, frameCount);
    PushFrame(*command, __playInput->placeWeaponInputs, frameCount);
    PushFrame(*command, __playInput->placeReinforceInputs, frameCount);
    PushFrame(*command, __playInput->moveToInputs, frameCount);
    PushFrame(*command, __playInput->attackToInputs, frameCount);
    PushFrame(*command, __playInput->switchAutoInputs, frameCount);
}

void BattlePlaybackLogicHandler::OnBattleCommonEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) {
    using Type = CEvent::BattleEvt::CommonOperationEvent::eType;
    if (e.type == Type::Replayback) {
        ECSHelper::SetTimeScale(1, 1);
        if (BattleSessionPort* session = BattleSessionPort::Current()) {
            session->Replayback();
        }
    } else if (e.type == Type::SetSpeed) {
        switch (e.intValue) {
            case 1:
                ECSHelper::SetTimeScale(1, 1);
                break;
            case 2:
                ECSHelper::SetTimeScale(1, 1.5f);
                break;
            case 4:
                ECSHelper::SetTimeScale(1, 3);
                break;
            default:
                break;  // other speeds are not offered
        }
    }
}

void BattlePlaybackLogicHandler::Dispose() {
    BattleLogicHandler::Dispose();
    __playInput.reset();
    battle_.reset();
}

}  // namespace wendle
