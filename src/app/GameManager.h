// The process-wide routine host of the game module's own flows (the asset patch operation).
#pragma once

#include "engine/assets/EventGroup.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Runs routines on a host component, which the boot sets to itself. Made on the first use of
/// `Instance` and kept for the process (a reset of the global state makes a new one).
class GameManager {
public:
    GameManager();

    [[nodiscard]] static GameManager& Instance();

    /// Runs `routine` on `Behaviour`; without a live host the routine is logged and dropped.
    eng::RoutineHandle StartCoroutine(eng::Routine routine);

    eng::Ref<eng::Component> Behaviour;  ///< the host component (the boot)

private:
    /// The scene messages' handler: nothing to do yet.
    static void OnHandleEventMessage(const eng::IEventMessage& message);

    eng::EventGroup _eventGroup;
};

}  // namespace wendle
