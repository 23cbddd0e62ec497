// A sound source: a clip played once or looping at the object's position, through a mixer group.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioMixerGroup;

/// Headless, a source only keeps time: a one-shot play ends when the clip's length (over the
/// pitch) has passed on the engine's real clock; a looping play goes on until stopped. Its
/// position is its object's.
class AudioSource : public Component {
public:
    AudioClipPtr clip;                                 ///< what plays; none: Play does nothing
    bool loop = false;                                 ///< play again from the start at the end
    float volume = 1;                                  ///< 0..1
    float pitch = 1;                                   ///< speed factor; at most 0 never ends a one-shot play
    float spatialBlend = 0;                            ///< 0 two-dimensional, 1 three-dimensional
    bool playOnAwake = false;                          ///< start on Awake when a clip is set
    AudioMixerGroup* outputAudioMixerGroup = nullptr;  ///< where the sound goes; null: straight out

    /// Plays the clip from its start (restarts a playing one). Without a clip, nothing.
    void Play();
    /// Stops playing.
    void Stop();
    /// True from Play until Stop, or for a one-shot play until its length has passed.
    [[nodiscard]] bool isPlaying() const;
    /// Seconds of the clip played, on the real clock (wrapped to the length when looping).
    [[nodiscard]] double time() const;

protected:
    void Awake() override;

private:
    [[nodiscard]] static double Now();

    bool playing_ = false;
    double startedAt_ = 0;  ///< real seconds at Play
};

}  // namespace eng
