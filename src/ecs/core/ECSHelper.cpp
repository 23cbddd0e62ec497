// The game's door to the default entity world.
#include "ecs/core/ECSHelper.h"

#include "ecs/core/EndOfFrameSystem.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/GLogicSysGroup.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ecs/WorldService.h"

namespace wendle {

// Reaches the default world through the world service and passes on null when either is absent, so
// the calls below work before the engine has set up its entities. Each call looks the world up
// afresh and keeps no pointer to it.
eng::ecs::World* ECSHelper::World() {
    eng::ecs::WorldService* service = eng::ecs::WorldService::Find();
    return service ? service->DefaultWorld() : nullptr;
}

eng::ecs::EntityManager* ECSHelper::EntityManager() {
    eng::ecs::World* world = World();
    return world ? &world->Entities() : nullptr;
}

void ECSHelper::SetTimeScale(float logicScale, float timeScale) {
    if (eng::ecs::World* world = World()) {
        // The group is created if the world lacks it, so the step is not lost; a logicScale of 2
        // gives steps of 0.0666 s.
        world->GetOrCreateSystem<GLogicSysGroup>().SetTimeStep(logicScale * GlobalSetting::LOGIC_ELAPSE);
    } else {
        eng::Logger::Write(eng::LogType::Warning, "ECSHelper.SetTimeScale: no entity world yet; the logic step stays");
    }
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->GetClock().SetTimeScale(timeScale);
    }
}

void ECSHelper::SetPresentationGroupEnable(bool enabled) {
    eng::ecs::World* world = World();
    if (!world) {
        return;
    }
    if (auto* group = world->GetExistingSystem<GPresentationSysGroup>()) {
        group->SetEnabled(enabled);
    }
    // The stage is switched even when the group does not exist; it holds the sprite registration
    // and drawing.
    world->Presentation().SetEnabled(enabled);
}

eng::ecs::Recorder ECSHelper::CreateEndOfFrameCmdBuffer() {
    EndOfFrameSystem* system = EndOfFrameSystem::Instance();
    if (!World() || !system) {
        // Callers get a recorder in either case and need no null test.
        return eng::ecs::Recorder::Unusable("the end-of-step recorder (made before the entity world)");
    }
    return system->CreateRecorder();
}

}  // namespace wendle
