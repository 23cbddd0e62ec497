// The headless video player.
#include "engine/video/VideoPlayer.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace eng {
namespace {

double Now() { return Engine::Current() ? Engine::Current()->GetClock().Time() : 0; }

}  // namespace

void VideoPlayer::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::Prepare() {
    if (!prepared_) {
        preparing_ = true;
    }
}

void VideoPlayer::Play() {
    if (!prepared_) {
        Prepare();
    } else if (!playing_) {
        startedAt_ = Now();
    }
    playing_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    preparing_ = false;
}

void VideoPlayer::Update() {
    if (preparing_) {
        preparing_ = false;
        std::error_code ec;
        if (url.empty() || !std::filesystem::is_regular_file(url, ec)) {
            playing_ = false;
            if (errorReceived) {
                errorReceived(*this, "cannot open " + url);  // may destroy this player
            }
            return;
        }
        prepared_ = true;
        const bool wasPlaying = playing_;
        if (prepareCompleted) {
            prepareCompleted(*this);  // may destroy this player or start it
        }
        if (!IsAlive()) {
            return;
        }
        if (wasPlaying && playing_) {
            startedAt_ = Now();  // asked to play before it was prepared: the clip starts now
        }
        return;
    }
    if (playing_ && prepared_ && length > 0 && Now() - startedAt_ >= length) {
        playing_ = false;
        if (loopPointReached) {
            loopPointReached(*this);
        }
    }
}

}  // namespace eng
