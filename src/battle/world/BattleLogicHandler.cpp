// The base phase logic: following the announced phases, counting their time down, and the
// observation and fight time-outs.
#include "battle/world/BattleLogicHandler.h"

#include <cmath>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle {

// Runs a battle's clock: announced phases arrive as events and are stored, and each step then
// counts down the time of the current phase. When a countdown runs out, the time-out methods act
// through the current session, if there is one. Two fighting countdowns start equal and fall
// together with the steps, but only one of them is also charged for an application pause. The
// create info has to be set before the first step, as the countdowns start at 0.
BattleLogicHandler::BattleLogicHandler(EBattleGroupType mode) : __mode(mode) {
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            __phase = e.phase;
            OnPhaseChange();
        });
    CEventManager::RegEventHandler<CEvent::ApplicationPause>(
        this, [this](const EventSender&, const CEvent::ApplicationPause& e) {
            OnApplicationPause(e.pause, static_cast<float>(eng::Time::RealtimeSinceStartup()));
        });
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnEnemyPlayerChange>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnEnemyPlayerChange&) {
            if (__phase == BattlePhase::Observe) {
                // A new enemy gets the full observation time again; a change in another phase
                // leaves the countdown as it is.
                __observeCD = createObserveCD_;
            }
        });
}

BattleLogicHandler::~BattleLogicHandler() { CEventManager::UnregEventHandler(this); }

void BattleLogicHandler::SetCreateInfo(const BattleCreateInfo& info) {
    __phase = BattlePhase::BeReady;
    createObserveCD_ = static_cast<float>(info.observeCD());
    __observeCD = createObserveCD_;
    __fightCD = static_cast<float>(info.fightingCD());
    stepFightCD_ = __fightCD;
}

void BattleLogicHandler::OnObserveTimeout() {
    if (!BattleModeExtension::IsOffLine(__mode)) {
        return;  // the server announces the fight
    }
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->SimulatePhaseChange(BattlePhase::Fighting);
    }
}

void BattleLogicHandler::OnFightTimeout() {
    BattleSessionPort* session = BattleSessionPort::Current();
    if (__mode == EBattleGroupType::AlliancePK || __mode == EBattleGroupType::Exercise) {
        // In these two modes the phase is moved to Over before the finish is requested, and the
        // method returns without clearing the battle entities.
        if (session) {
            session->SimulatePhaseChange(BattlePhase::Over);
            session->ReqBeFinish(false);
        }
        return;
    }
    if (session) {
        session->ReqBeFinish(false);
    }
    if (BattleClearSystem* clear = BattleClearSystem::Instance()) {
        clear->ClearAll();
    }
    // A time-out is a normal end of a battle: plain information, not an error line.
    eng::Logger::Write(eng::LogType::Log, "xxxx 战斗结束：时间到了");
}

void BattleLogicHandler::Tick(float deltaTime, int frameCount) {
    (void)frameCount;
    if (__phase == BattlePhase::Fighting) {
        __fightCD -= deltaTime;
        stepFightCD_ -= deltaTime;
        // The countdown keeps falling below 0 while the phase stays Fighting, so the flag is what
        // holds the time-out to a single call.
        if (__fightCD <= 0 && !__timeOutTrigger) {
            OnFightTimeout();
            __timeOutTrigger = true;
        }
    } else if (__phase == BattlePhase::Observe) {
        __observeCD -= deltaTime;
        if (__observeCD <= 0) {
            OnObserveTimeout();
        }
    }
}

// The subscribed lambdas capture `this`, so they must be gone before the object is. The destructor
// unregisters as well, for an owner that never calls this.
void BattleLogicHandler::Dispose() { CEventManager::UnregEventHandler(this); }

void BattleLogicHandler::OnApplicationPause(bool pause, float realTime) {
    if (pause) {
        __pauseTimestamp = realTime;
        return;
    }
    const float paused = realTime - __pauseTimestamp;
    if (__phase == BattlePhase::Fighting) {
        // `stepFightCD_` is left out on purpose of the step-only clock: real time must not reach
        // it.
        __fightCD -= paused;
    } else if (__phase == BattlePhase::Observe) {
        __observeCD -= paused;
        if (__observeCD <= 0) {
            // With 5 seconds of observation left and a pause of 8, the observation stands at -3
            // and the fight loses those 3 seconds. The phase itself changes later, through the
            // next step's time-out.
            __fightCD -= std::fabs(__observeCD);  // the pause overshot the observation
        }
    }
}

}  // namespace wendle
