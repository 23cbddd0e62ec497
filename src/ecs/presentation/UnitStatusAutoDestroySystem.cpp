// Releasing the selection markers of gone or hidden units and buildings.
#include "ecs/presentation/UnitStatusAutoDestroySystem.h"

#include <vector>

#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"

namespace wendle {
namespace {

// Records the destruction of each entity's marker and clears its handle. A marker that is
// already gone is only forgotten.
void ReleaseMarkers(eng::ecs::EntityManager& em, const std::vector<eng::ecs::Entity>& entities,
                    eng::ecs::Recorder& buffer) {
    for (eng::ecs::Entity e : entities) {
        const eng::ecs::Entity marker = em.GetComponent<UnitStatus>(e).selectedEntity;
        if (marker.IsNull()) {
            continue;
        }
        if (em.Exists(marker)) {
            buffer.DestroyEntity(marker);
        }
        em.WriteComponent<UnitStatus>(e).selectedEntity = eng::ecs::Entity::Null();
    }
}

}  // namespace

void UnitStatusAutoDestroySystem::OnCreate() {
    gone_ = &GetQuery(eng::ecs::QueryDesc{}.With<UnitStatus>().Without<PerformerType>());
    hidden_ = &GetQuery(eng::ecs::QueryDesc{}.With<PerformerType, UnitStatus>().Without<VisibleState>());
}

void UnitStatusAutoDestroySystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    if (!gone_->IsEmpty()) {
        const std::vector<eng::ecs::Entity> gone = gone_->ToEntityArray();
        eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("UnitStatusAutoDestroySystem");
        ReleaseMarkers(em, gone, buffer);
        buffer.Playback(em);
        for (eng::ecs::Entity e : gone) {
            em.RemoveComponent<UnitStatus>(e);
        }
    }
    if (!hidden_->IsEmpty()) {
        eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("UnitStatusAutoDestroySystem");
        ReleaseMarkers(em, hidden_->ToEntityArray(), buffer);
        buffer.Playback(em);
    }
}

}  // namespace wendle
