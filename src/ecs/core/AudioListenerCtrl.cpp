// Moving the sound manager's listener along with this object.
#include "ecs/core/AudioListenerCtrl.h"

#include "app/ports/AudioPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace wendle {

void AudioListenerCtrl::Update() {
    eng::SceneObject* listener = AudioPort::Current()->ListenerNode();
    if (listener == nullptr) {
        return;
    }
    listener->transform().SetPosition(transform().position());
    listener->transform().SetRotation(transform().rotation());
}

}  // namespace wendle
