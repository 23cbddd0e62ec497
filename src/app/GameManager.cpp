// The process-wide routine host of the game module's own flows.
#include "app/GameManager.h"

#include "app/SceneEventDefine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"

namespace wendle {

// Hands routines to the component in Behaviour and subscribes both scene messages to one empty
// static handler, so a message changes nothing here.
GameManager::GameManager() {
    _eventGroup.AddListener<SceneEventDefine::ChangeToHomeScene>(&GameManager::OnHandleEventMessage);
    _eventGroup.AddListener<SceneEventDefine::ChangeToBattleScene>(&GameManager::OnHandleEventMessage);
}

GameManager& GameManager::Instance() { return eng::Global<GameManager>(); }

eng::RoutineHandle GameManager::StartCoroutine(eng::Routine routine) {
    // Without the host the caller gets an empty handle, and the routine is destroyed along with
    // the parameter.
    if (!Behaviour) {
        eng::Logger::Write(eng::LogType::Error, "GameManager: a routine without a host component is dropped");
        return {};
    }
    return Behaviour->StartRoutine(std::move(routine));
}

void GameManager::OnHandleEventMessage(const eng::IEventMessage& /*message*/) {}

}  // namespace wendle
