// Playing a dialog's one-shot effect again.
#include "heroes/ui/effects/EffectReplay.h"

#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace wendle::effect_replay {

void Replay(eng::SceneObject* effect) {
    if (!effect) {
        return;
    }
    if (auto* ps = effect->GetComponent<eng::ParticleSystem>()) {
        ps->Play();
        // The particle path ends here and leaves the object's active state as it was.
        return;
    }
    // Activating an object that is already active changes nothing, so it is switched off first.
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace wendle::effect_replay
