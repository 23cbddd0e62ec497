// The building smoke: placement and the two looks.
#include "base/ui/BuildingSmoke.h"

#include <stdexcept>

#include "base/ui/IMapUICtrl.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace wendle {

namespace {

// Keeps a smoke widget over its holder and switches between two particle looks. Initialize runs
// the base set-up first and then caches one particle system from under each smoke object.
// SetSmokeType restarts the cached system of the look it turns on, so it has to come after
// Initialize for the particles to play. A missing object or particle system is skipped.
eng::ParticleSystem* ParticleOf(const eng::Ref<eng::SceneObject>& object) {
    return object ? object->GetComponentInChildren<eng::ParticleSystem>(true) : nullptr;
}

// At the holder's view position plus `offset`, on the parent's plane.
void Place(MapSceneChildUI& ui, eng::Vector2 offset) {
    const eng::Vector2 p = ui.Holder()->VPosition() + offset;
    eng::Transform& t = ui.GameObject().transform();
    t.SetPosition(eng::Vector3{p.x, p.y, 0});
    const eng::Vector3 local = t.LocalPosition();
    // Local z is cleared after the world position is set, because a parent away from z = 0 would
    // leave an offset: under an unrotated, unscaled parent at z = 5, world z 0 is local z -5.
    t.SetLocalPosition(eng::Vector3{local.x, local.y, 0});
}

}  // namespace

void BuildingSmoke::Initialize(IMapUICtrl* holder, eng::Transform* parent) {
    MapSceneChildUI::Initialize(holder, parent);
    _redParticle = ParticleOf(_red);
    _normalParticle = ParticleOf(_normal);
}

void BuildingSmoke::UpdatePosition() {
    if (Holder()) {
        Place(*this, Offset());
    }
}

void BuildingSmoke::SetSmokeType(SmokeType type) {
    switch (type) {
        case SmokeType::red:
            if (_red) {
                _red->SetActive(true);
            }
            if (_normal) {
                _normal->SetActive(false);
            }
            if (_redParticle) {
                _redParticle->Play();
            }
            break;
        case SmokeType::normal:
            if (_red) {
                _red->SetActive(false);
            }
            if (_normal) {
                _normal->SetActive(true);
            }
            if (_normalParticle) {
                _normalParticle->Play();
            }
            break;
        default:
            throw std::out_of_range("smokeType");
    }
}

}  // namespace wendle
