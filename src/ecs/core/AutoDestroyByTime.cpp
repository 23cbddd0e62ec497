// Timed destruction of a scene object.
#include "ecs/core/AutoDestroyByTime.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace wendle {

void AutoDestroyByTime::Start() {
    if (life == 0) {
        life = 5;
    }
}

void AutoDestroyByTime::Update() {
    if (destroying_) {
        return;  // destruction happens at the end of the frame
    }
    eng::Engine* engine = eng::Engine::Current();
    elapsed_ += engine ? engine->GetClock().DeltaTime() : 0.0;
    if (elapsed_ >= life) {
        destroying_ = true;
        eng::Destroy(&GameObject());
    }
}

}  // namespace wendle
