// Placing, sorting and ending particle effects.
#include "ecs/presentation/ParticleEffectSystem.h"

#include <cstddef>
#include <vector>

#include "ecs/core/AutoDestroyByTime.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/ResProcessor.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

// A scale that is (0, 0) to four decimals keeps the template's.
bool IsZeroScale(eng::Vector2 s) {
    // The cast cuts towards zero, so 0.00005 gives 0.5 and then 0, while 0.01 gives 100. Both axes
    // must come out as 0: a scale of (0, 1) is applied as it stands.
    return static_cast<int32_t>(s.x * 10000) == 0 && static_cast<int32_t>(s.y * 10000) == 0;
}

}  // namespace

ParticleEffectSystem* ParticleEffectSystem::Instance() { return WorldSystem<ParticleEffectSystem>(); }

void ParticleEffectSystem::OnCreate() {
    SetAlwaysUpdate(true);  // the queue is not entities
    bottomLayer_ = "Background";
    topLayer_ = "Foreground";
}

// Only waiting requests are dropped. Placed effects stay in items_ until OnUpdate finds their
// logic entity gone.
void ParticleEffectSystem::OnExitBattle() { CreateEffectList.clear(); }

void ParticleEffectSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    // Walking backwards lets an item be erased without moving those still to be visited.
    for (size_t i = items_.size(); i-- > 0;) {
        if (!em.Exists(items_[i].logicEntity)) {
            // The reference may already be empty if the object has gone by another way; then only
            // the item is removed.
            if (eng::SceneObject* object = items_[i].object.get()) {
                eng::Destroy(object);
            }
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = CreateEffectList.size(); i-- > 0;) {
        // A copy, because the element is erased below while its values are still needed. The loop
        // also runs backwards for the sake of erasing, so the newest request is placed first.
        const ParticleEffectCreateInfo q = CreateEffectList[i];
        bool failed = false;
        eng::SceneObject* prefab =
            ResProcessor::AllocateTemplateAsync(std::string(__effectPath) + GetStringMapValue(q.pathStrkey), &failed);
        // A null template without the failed flag is still loading, so its request stays queued.
        if (!prefab) {
            if (failed) {
                // A template that can never load would hold its requests for ever (its load is logged).
                CreateEffectList.erase(CreateEffectList.begin() + static_cast<std::ptrdiff_t>(i));
            }
            continue;  // tried again next frame
        }
        eng::SceneObject* object = eng::Instantiate(
            *prefab, eng::Vector3{q.position.x, q.position.y, q.isBottom ? 0.0f : -50.0f}, eng::Quaternion{});
        // Removed before the result is checked, so a copy that could not be made is not tried
        // again every frame.
        CreateEffectList.erase(CreateEffectList.begin() + static_cast<std::ptrdiff_t>(i));
        if (!object) {
            continue;  // logged by the engine
        }
        if (!IsZeroScale(q.scale)) {
            object->transform().SetLocalScale(eng::Vector3{q.scale.x, q.scale.y, 1});
        }
        std::vector<eng::ParticleSystemRenderer*> renderers;
        object->GetComponentsInChildren<eng::ParticleSystemRenderer>(renderers, true);
        // One effect can hold several particle systems, and each renderer found needs the sorting
        // layer.
        for (eng::ParticleSystemRenderer* renderer : renderers) {
            renderer->SetSortingLayerName(q.isBottom ? bottomLayer_ : topLayer_);
        }
        // Without a logic entity the effect is not entered in items_, so nothing in this system
        // would end it. The timer component has to, and is added if the template lacks one. A life
        // of 0 leaves the timer's own value.
        if (q.logicEntity.IsNull()) {
            auto* timer = object->GetComponent<AutoDestroyByTime>();
            if (!timer) {
                eng::Logger::Write(eng::LogType::Error, "The ParticleEffect Have No AutoDestroyByTime");
                timer = object->AddComponent<AutoDestroyByTime>();
            }
            if (timer && q.life > 0) {
                timer->life = q.life;
            }
        } else {
            // No timer is set up here: the first loop of a later update destroys the object once
            // logicEntity no longer exists.
            items_.push_back(ParticleItem{object, q.life, q.logicEntity});
        }
    }
}

}  // namespace wendle
