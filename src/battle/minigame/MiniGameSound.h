// The one way the mini game plays its sounds: a clip in the mixer group of its voice kind.
#pragma once

#include <string>

#include "config/tables/JCArtEffect.gen.h"

namespace wendle {

/// Plays the mini game's one-shot sounds through the audio manager, in the group `Extends.ToGroup`
/// gives for the kind; nothing without an audio manager.
class MiniGameSound {
public:
    static void Play(EVoiceType kind, const std::string& clip, float volume);
};

}  // namespace wendle
