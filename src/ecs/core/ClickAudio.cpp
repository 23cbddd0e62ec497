// Playing a UI element's click sound.
#include "ecs/core/ClickAudio.h"

#include "app/ports/AudioPort.h"

namespace wendle {

void ClickAudio::OnPointerClick(eng::PointerEventData& e) {
    (void)e;
    const auto audio = AudioPort::Current();
    audio->PlaySound(AudioName, audioGroup, audio->ListenerNode(), Volume);
}

}  // namespace wendle
