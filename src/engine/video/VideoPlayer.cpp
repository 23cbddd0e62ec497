// The video player stand-in's state machine: preparing, playing, seeking, looping and its reports.
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiFields.h"
#include "engine/video/VideoPlayerRegistry.h"
#include "engine/video/VideoSources.h"

namespace eng {
namespace {

// Simulates playback on the engine's clock instead of decoding anything. Play, Prepare, Pause,
// Stop and the seek calls change flags and times and may queue reports, but call no handler
// themselves. Update does the timed work in a fixed order: it finishes a due preparation,
// completes a seek, advances the time and then lets Deliver call the handlers. FinishPreparing
// copies the playback values from the source table entry found by SourceKey, so later edits to the
// table leave a prepared player as it was.
void RegisterTypes(UiTypeTable& table) {
    using namespace fields;
    using T = VideoPlayer;
    table.Register<T>(
        "VideoPlayer",
        {Enum<T>(
             "source", {"VideoClip", "Url"}, [](const T& p) { return static_cast<int>(p.source); },
             [](T& p, int v) { p.source = static_cast<VideoSource>(v); }),
         String<T>(
             "url", [](const T& p) { return p.url; }, [](T& p, const std::string& v) { p.url = v; }),
         Flag<T>(
             "isLooping", [](const T& p) { return p.isLooping; }, [](T& p, bool v) { p.isLooping = v; }),
         Flag<T>(
             "playOnAwake", [](const T& p) { return p.playOnAwake; }, [](T& p, bool v) { p.playOnAwake = v; }),
         Enum<T>(
             "renderMode", {"RenderTexture", "CameraNearPlane"},
             [](const T& p) { return static_cast<int>(p.renderMode); },
             [](T& p, int v) { p.renderMode = static_cast<VideoRenderMode>(v); }),
         Enum<T>(
             "aspectRatio", {"NoScaling", "FitInside", "FitOutside", "Stretch"},
             [](const T& p) { return static_cast<int>(p.aspectRatio); },
             [](T& p, int v) { p.aspectRatio = static_cast<VideoAspectRatio>(v); })});
}

// The lambda runs during static initialisation; the constant exists only to trigger it.
[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

// Without an engine the frame stays 0, so the "later frame" tests in Update cannot pass and
// nothing advances.
int64_t FrameNow() {
    Engine* e = Engine::Current();
    return e ? e->GetClock().FrameCount() : 0;
}

double StepNow() {
    Engine* e = Engine::Current();
    return e ? e->GetClock().UnscaledDeltaTime() : 0;
}

}  // namespace

// Worked out from the current fields on each call, which is how Prepare notices a source changed
// after it was opened.
std::string VideoPlayer::SourceKey() const {
    if (source == VideoSource::Url) {
        return url;
    }
    return clip ? clip->name : std::string();
}

// The flags overlap: a playing or paused player usually has prepared_ set too, so the more
// specific states are tested first.
const char* VideoPlayer::StateName() const {
    if (playing_) {
        return "playing";
    }
    if (paused_) {
        return "paused";
    }
    if (prepared_) {
        return "prepared";
    }
    return preparing_ ? "preparing" : "stopped";
}

double VideoPlayer::length() const { return prepared_ ? length_ : 0; }

double VideoPlayer::frameRate() const { return prepared_ ? rate_ : 0; }

int64_t VideoPlayer::frame() const {
    // Without a rate a time has no frame number, so the frame asked for by SetFrame is given back
    // until it can be applied.
    if (!prepared_ || rate_ <= 0) {
        return pendingFrame_ >= 0 ? pendingFrame_ : 0;
    }
    // The small allowance keeps a time that is a whole frame in decimal (61.5 s at 30 per second)
    // on that frame although its binary sum of frame steps falls a hair short.
    return static_cast<int64_t>(std::floor(time_ * rate_ + 1e-6));
}

void VideoPlayer::Prepare() {
    if (prepared_ && preparedKey_ != SourceKey()) {
        Stop();  // the source changed since: the old one goes and the new one is opened
    }
    if (prepared_) {
        Queue(Report::Prepared);  // ready already: said again in the next update
        return;
    }
    // Asking again for the same source keeps the running preparation and its due frame; another
    // source restarts it below.
    if (preparing_ && preparingKey_ == SourceKey()) {
        return;
    }
    preparingKey_ = SourceKey();
    const FakeVideoSource* found = VideoSources::Current().Find(preparingKey_);
    preparing_ = true;
    preparingNever_ = found && found->neverPrepares;
    // With prepareFrames 3, a start in frame 10 is due in frame 13. An unknown key is due one
    // frame later, and its error is raised then, not here.
    prepareDueFrame_ = FrameNow() + (found ? std::max(found->prepareFrames, 0) : 1);
}

void VideoPlayer::FinishPreparing(const FakeVideoSource* found, const std::string& key) {
    preparing_ = false;
    if (!found) {
        // The play request is dropped on failure, or a later plain Prepare that succeeds would
        // start playing.
        playRequested_ = false;
        Queue(Report::Error, "cannot open the video '" + key + "'");
        return;
    }
    if (!found->prepareError.empty()) {
        playRequested_ = false;
        Queue(Report::Error, found->prepareError);
        return;
    }
    prepared_ = true;
    preparedKey_ = key;
    length_ = found->length > 0 ? found->length : 0;
    rate_ = found->frameRate > 0 ? found->frameRate : 0;
    width_ = found->width > 0 ? found->width : 0;
    height_ = found->height > 0 ? found->height : 0;
    errorAt_ = found->errorAtTime;
    playError_ = found->playError;
    output_ = Texture::Create(width_, height_, key);
    // A frame asked for before the rate was known becomes a time now: frame 90 at 30 per second
    // gives 3 s. The clamp below also covers a time set before the length was known.
    if (pendingFrame_ >= 0) {
        time_ = rate_ > 0 ? static_cast<double>(pendingFrame_) / rate_ : 0;
        pendingFrame_ = -1;
    }
    if (time_ > length_) {
        time_ = length_;
    }
    // Queued before BeginPlaying queues Started, so handlers hear of the preparation first.
    Queue(Report::Prepared);
    if (playRequested_) {
        playRequested_ = false;
        BeginPlaying();
    }
}

void VideoPlayer::Play() {
    if (playing_) {
        return;
    }
    if (!prepared_) {
        // Only remembered here; FinishPreparing starts the playback once the source is ready.
        playRequested_ = true;
        paused_ = false;
        Prepare();
        return;
    }
    BeginPlaying();
}

void VideoPlayer::BeginPlaying() {
    if (time_ >= length_) {
        time_ = 0;  // played to its end: a new play starts over
    }
    playing_ = true;
    paused_ = false;
    // The starting frame adds no time: playback begun in frame 10 takes its first step in frame
    // 11, even when Update itself started it.
    playFromFrame_ = FrameNow();
    Queue(Report::Started);
}

// Keeps time_, so Play resumes from there. During a preparation it cancels the waiting play
// request but lets the preparation finish.
void VideoPlayer::Pause() {
    if (playing_ || playRequested_ || prepared_) {
        playing_ = false;
        playRequested_ = false;
        paused_ = true;
    }
}

// Reports already queued stay in pending_ and are still delivered, but an unfinished seek is
// forgotten and never reported.
void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    prepared_ = false;
    preparing_ = false;
    playRequested_ = false;
    time_ = 0;
    pendingFrame_ = -1;
    seekFrame_ = -1;
    output_.reset();
}

void VideoPlayer::SetTime(double seconds) {
    if (!(seconds >= 0)) {
        seconds = 0;  // negative or not a number
    }
    if (prepared_ && seconds > length_) {
        seconds = length_;
    }
    time_ = seconds;
    pendingFrame_ = -1;
    // One field holds the latest seek, so several seeks in one frame give a single SeekCompleted
    // in a later frame.
    seekFrame_ = FrameNow();
}

void VideoPlayer::SetFrame(int64_t index) {
    if (index < 0) {
        index = 0;
    }
    if (prepared_ && rate_ > 0) {
        // Frame 45 at 30 per second becomes 1.5 s, and SetTime then limits it to the length.
        SetTime(static_cast<double>(index) / rate_);
        return;
    }
    pendingFrame_ = index;
    seekFrame_ = FrameNow();
}

void VideoPlayer::SetDirectAudioVolume(uint16_t track, float volume) {
    volumes_[track] = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
}

float VideoPlayer::GetDirectAudioVolume(uint16_t track) const {
    auto it = volumes_.find(track);
    return it == volumes_.end() ? 1.0f : it->second;
}

// The Inject calls only queue a report for the next delivery; time and state stay unchanged.
void VideoPlayer::InjectFrameDropped() { Queue(Report::FrameDropped); }
void VideoPlayer::InjectClockResync(double seconds) { Queue(Report::ClockResync, {}, seconds); }
void VideoPlayer::InjectSeekCompleted() { Queue(Report::SeekCompleted); }
void VideoPlayer::InjectFrameReady(int64_t index) { Queue(Report::FrameReady, {}, 0, index); }

void VideoPlayer::Awake() {
    if (VideoPlayerRegistry* r = VideoPlayerRegistry::Current()) {
        r->Add(this);
    }
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && !SourceKey().empty()) {
        Play();
    }
}

void VideoPlayer::OnDestroy() {
    pending_.clear();
    output_.reset();
}

void VideoPlayer::Update() {
    const int64_t now = FrameNow();
    // Comes first so that the outcome is delivered in this same update.
    if (preparing_ && !preparingNever_ && now >= prepareDueFrame_) {
        FinishPreparing(VideoSources::Current().Find(preparingKey_), preparingKey_);
    }
    if (seekFrame_ >= 0 && now > seekFrame_) {
        seekFrame_ = -1;
        Queue(Report::SeekCompleted);
    }
    if (playing_ && now > playFromFrame_) {
        Advance(StepNow());
    }
    Deliver();
}

void VideoPlayer::Advance(double dt) {
    time_ += dt;
    // Tested before the end, so a failure set exactly at the length wins over the loop point. A
    // negative errorAt_ turns it off.
    if (errorAt_ >= 0 && time_ >= errorAt_) {
        time_ = errorAt_;
        playing_ = false;
        Queue(Report::Error, playError_);
        return;
    }
    if (time_ < length_) {
        return;
    }
    Queue(Report::LoopPoint);
    if (isLooping) {
        // The overshoot is dropped: at length 10, a step from 9.99 to 10.01 restarts at 0, not
        // 0.01.
        time_ = 0;
        return;
    }
    time_ = length_;
    playing_ = false;
}

void VideoPlayer::Queue(Report report, std::string message, double seconds, int64_t index) {
    pending_.push_back(Pending{report, std::move(message), seconds, index});
}

void VideoPlayer::Deliver() {
    // A handler may destroy this player: its token tells, and then nothing of it is touched.
    const std::shared_ptr<LifeToken> life = Life();
    std::deque<Pending> due;
    // Reports queued by a handler land in the emptied pending_ and wait for the next update, so a
    // handler that calls Prepare again cannot loop here forever.
    due.swap(pending_);
    while (!due.empty()) {
        Pending p = std::move(due.front());
        due.pop_front();
        switch (p.report) {
            case Report::Prepared:
                prepareCompleted.Invoke(this);
                break;
            case Report::Error:
                errorReceived.Invoke(this, p.message);
                break;
            case Report::LoopPoint:
                loopPointReached.Invoke(this);
                break;
            case Report::Started:
                started.Invoke(this);
                break;
            case Report::FrameDropped:
                frameDropped.Invoke(this);
                break;
            case Report::ClockResync:
                clockResyncOccurred.Invoke(this, p.seconds);
                break;
            case Report::SeekCompleted:
                seekCompleted.Invoke(this);
                break;
            case Report::FrameReady:
                frameReady.Invoke(this, p.index);
                break;
        }
        if (!life->IsAlive()) {
            return;
        }
    }
}

}  // namespace eng
