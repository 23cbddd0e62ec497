// Safe destruction and activation of scene objects.
#include "util/game/UtilityScene.h"

#include "engine/scene/SceneObject.h"

namespace wendle::Utility {

void SafeDestroy(eng::SceneObject* obj) {
    if (obj && obj->IsAlive()) {
        eng::Destroy(obj);
    }
}

void SafeDestroy(eng::Component* component) {
    if (component && component->IsAlive()) {
        eng::Destroy(component);
    }
}

bool TrySetActive(eng::SceneObject* go, bool state) {
    if (!go || !go->IsAlive() || go->activeSelf() == state) {
        return false;
    }
    go->SetActive(state);
    return true;
}

}  // namespace wendle::Utility
