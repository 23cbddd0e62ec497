// A replay's phase logic: observation, the recorded inputs by frame, the end frame and the speed.
#include "battle/modes/BattlePlaybackLogicHandler.h"

#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/core/ECSHelper.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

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
    fightPending_ = false;
    ended_ = false;
    handlerPhase_ = BattlePhase::BeReady;
}

void BattlePlaybackLogicHandler::Tick(float deltaTime, int frameCount) {
    BattleSessionPort* session = BattleSessionPort::Current();
    if (handlerPhase_ != BattlePhase::Exit) {
        handlerPhase_ = Phase();
    }
    switch (handlerPhase_) {
        case BattlePhase::Observe:
            if (fightPending_) {
                fightPending_ = false;
                if (session) {
                    session->SimulatePhaseChange(BattlePhase::Fighting);
                }
                break;
            }
            CountDownObserve(deltaTime);
            if (ObserveCD() <= 0) {
                // Set far ahead so that it cannot run out again before the fight starts.
                SetObserveCD(10);
                fightPending_ = true;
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
}

}  // namespace wendle
