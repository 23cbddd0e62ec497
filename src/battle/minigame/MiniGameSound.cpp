// The mini game's sounds: a clip in the mixer group of its voice kind.
#include "battle/minigame/MiniGameSound.h"

#include "config/Extends.h"
#include "launcher/AudioManager.h"

namespace wendle {

void MiniGameSound::Play(EVoiceType kind, const std::string& clip, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(Extends::ToGroup(kind), clip, volume);
    }
}

}  // namespace wendle
