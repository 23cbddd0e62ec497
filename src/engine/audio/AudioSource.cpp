// A source's play and stop on the real clock.
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace eng {

// Without a running engine the time is 0, so a source can be used without one.
double AudioSource::Now() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetClock().RealtimeSinceStartup() : 0.0;
}

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Play() {
    if (!clip) {
        return;
    }
    playing_ = true;
    startedAt_ = Now();
}

void AudioSource::Stop() { playing_ = false; }

// The end of a one-shot play is worked out on each call and `playing_` stays set. A clip of 3
// seconds at pitch 2 ends after 1.5 real seconds.
bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) {
        return false;
    }
    if (loop || pitch <= 0) {
        return true;
    }
    return (Now() - startedAt_) * pitch < clip->length();
}

double AudioSource::time() const {
    if (!isPlaying()) {
        return 0;
    }
    const double played = (Now() - startedAt_) * (pitch > 0 ? pitch : 0);
    // A looping clip of 3 seconds reads 1 after 7 seconds played. The length test keeps `fmod`
    // from dividing by zero.
    if (loop && clip->length() > 0) {
        return std::fmod(played, clip->length());
    }
    return played;
}

}  // namespace eng
