// The level-up sparkle: placement, play and the self-closing life.
#include "base/ui/BuildingTwinkle.h"

#include "base/ui/IMapUICtrl.h"
#include "engine/core/Engine.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace wendle {

// Plays a sparkle over its holder for a limited time and then closes the widget. Initialize caches
// the particle system and leaves the timer stopped; Play starts both, and Update runs the timer
// down by frame time. A widget that is never played therefore does not close itself.
void BuildingTwinkle::Initialize(IMapUICtrl* holder, eng::Transform* parent) {
    MapSceneChildUI::Initialize(holder, parent);
    _twinkle = twinkle ? twinkle->GetComponentInChildren<eng::ParticleSystem>(true) : nullptr;
    _startPlay = false;
}

void BuildingTwinkle::UpdatePosition() {
    if (!Holder()) {
        return;
    }
    const eng::Vector2 p = Holder()->VPosition();
    eng::Transform& t = GameObject().transform();
    t.SetPosition(eng::Vector3{p.x, p.y, 0});
    const eng::Vector3 local = t.LocalPosition();
    t.SetLocalPosition(eng::Vector3{local.x, local.y, 0});
}

void BuildingTwinkle::Play() {
    if (twinkle) {
        twinkle->SetActive(true);
    }
    if (_twinkle) {
        _twinkle->Play();
    }
    _curLifeTime = _lifeLimit;
    _startPlay = true;
}

void BuildingTwinkle::Update() {
    if (!_startPlay) {
        return;
    }
    _curLifeTime -= static_cast<float>(eng::Time::deltaTime());
    if (_curLifeTime <= 0) {
        // Cleared before closing, so a further Update returns early instead of closing the widget
        // again.
        _startPlay = false;
        CloseUI();
    }
}

}  // namespace wendle
