// The video player stand-in: a player's state machine on the engine clock over fake sources.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/core/Life.h"
#include "engine/core/UiEvent.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Texture.h"
#include "engine/video/VideoClip.h"

namespace eng {

class Camera;
struct FakeVideoSource;

/// Where a player reads its video from.
enum class VideoSource : uint8_t {
    VideoClip,  ///< `clip`
    Url,        ///< `url`: a path or an address
};

/// Where a player draws its pictures.
enum class VideoRenderMode : uint8_t {
    RenderTexture,    ///< into `targetTexture`
    CameraNearPlane,  ///< over `targetCamera`'s view, in front of everything
};

/// How the picture is fitted into its target.
enum class VideoAspectRatio : uint8_t {
    NoScaling,   ///< pixel for pixel
    FitInside,   ///< the whole picture shows, bars where the shapes differ
    FitOutside,  ///< the target is covered, the picture cut where the shapes differ
    Stretch,     ///< the picture takes the target's shape
};

/// Plays one video. Headless nothing is decoded: the source's entry in `VideoSources` gives its
/// length, frame rate, size and behaviour, and the player runs its clock on the frames' unscaled
/// time, so every report comes at a known frame. Reports are queued as they happen and handed
/// to the handlers in the player's update; a handler may destroy the player or its object.
/// While its object is inactive the player holds still and keeps its state.
class VideoPlayer : public Component {
public:
    VideoSource source = VideoSource::VideoClip;                  ///< which of the two below plays
    VideoClipPtr clip;                                            ///< the clip source
    std::string url;                                              ///< the URL source
    bool isLooping = false;                                       ///< start again at the end
    bool playOnAwake = true;                                      ///< play as soon as it is enabled
    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;  ///< where pictures go
    Ref<Camera> targetCamera;                                     ///< the camera of the near-plane mode
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitInside;   ///< how pictures fit their target
    RenderTexturePtr targetTexture;                               ///< the target of the render-texture mode

    UiEvent<VideoPlayer*> prepareCompleted;                   ///< the source is open, its size known
    UiEvent<VideoPlayer*, const std::string&> errorReceived;  ///< opening or playing failed
    UiEvent<VideoPlayer*> loopPointReached;                   ///< the end of the video (of each pass)
    UiEvent<VideoPlayer*> started;                            ///< playback began
    UiEvent<VideoPlayer*> frameDropped;                       ///< a frame was skipped
    UiEvent<VideoPlayer*, double> clockResyncOccurred;        ///< the clock jumped to these seconds
    UiEvent<VideoPlayer*> seekCompleted;                      ///< a move of time or frame is done
    UiEvent<VideoPlayer*, int64_t> frameReady;                ///< this frame is ready to show

    /// Opens the current source; the outcome comes as `prepareCompleted` or `errorReceived`.
    /// Nothing while the same source is being opened; a player already prepared on it reports
    /// `prepareCompleted` again in the next update; on another source it stops and opens that.
    void Prepare();
    /// Plays from the current time, preparing first when needed.
    void Play();
    /// Holds the picture; `Play` goes on from here.
    void Pause();
    /// Stops, goes back to the start and lets the source go (prepared again on the next play).
    void Stop();

    [[nodiscard]] bool isPrepared() const { return prepared_; }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    /// Seconds of the prepared source (0 before).
    [[nodiscard]] double length() const;
    /// Frames per second of the prepared source (0 before).
    [[nodiscard]] double frameRate() const;
    /// Pixels of the prepared source (0 before).
    [[nodiscard]] int width() const { return prepared_ ? width_ : 0; }
    [[nodiscard]] int height() const { return prepared_ ? height_ : 0; }
    /// Seconds into the video.
    [[nodiscard]] double time() const { return time_; }
    /// Moves to `seconds` at once (within the video once prepared); `seekCompleted` follows next frame.
    void SetTime(double seconds);
    /// The frame shown: the time times the frame rate, rounded down (the frame set, before preparing).
    [[nodiscard]] int64_t frame() const;
    /// Moves to `index` at once; `seekCompleted` follows next frame.
    void SetFrame(int64_t index);
    /// The picture of the video's size, made once prepared; null before.
    [[nodiscard]] const TexturePtr& texture() const { return output_; }

    /// Sets the volume of audio track `track` (0..1, recorded).
    void SetDirectAudioVolume(uint16_t track, float volume);
    /// The volume of audio track `track` (1 unless set).
    [[nodiscard]] float GetDirectAudioVolume(uint16_t track) const;
    /// Audio tracks the player controls (one).
    [[nodiscard]] uint16_t controlledAudioTrackCount() const { return 1; }

    /// The clip's name or the URL, whichever `source` names.
    [[nodiscard]] std::string SourceKey() const;
    /// "stopped", "preparing", "prepared", "playing" or "paused".
    [[nodiscard]] const char* StateName() const;

    // Reports a decoder would make that a fake source cannot: tests inject them; they are handed
    // out in the next update like the others.
    void InjectFrameDropped();
    void InjectClockResync(double seconds);
    void InjectSeekCompleted();
    void InjectFrameReady(int64_t index);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Report : uint8_t {
        Prepared,
        Error,
        LoopPoint,
        Started,
        FrameDropped,
        ClockResync,
        SeekCompleted,
        FrameReady
    };
    struct Pending {
        Report report;
        std::string message;  // an error's
        double seconds = 0;   // a resync's
        int64_t index = 0;    // a ready frame's
    };

    void Queue(Report report, std::string message = {}, double seconds = 0, int64_t index = 0);
    void Deliver();
    void FinishPreparing(const FakeVideoSource* found, const std::string& key);
    void BeginPlaying();
    void Advance(double dt);

    std::deque<Pending> pending_;        // reports waiting for the next update
    TexturePtr output_;                  // the picture of the video's size
    std::map<uint16_t, float> volumes_;  // audio track -> volume
    std::string preparingKey_;           // the source being opened
    std::string preparedKey_;            // the source opened
    int64_t prepareDueFrame_ = 0;        // the engine frame whose update ends the preparation
    int64_t playFromFrame_ = 0;          // time moves from the updates after this engine frame
    int64_t seekFrame_ = -1;             // the engine frame of the last move; -1: none waits
    int64_t pendingFrame_ = -1;          // a frame set before the rate was known
    double time_ = 0;                    // seconds into the video
    double length_ = 0;                  // seconds of the prepared source
    double rate_ = 0;                    // its frames per second
    int width_ = 0;                      // its pixels across
    int height_ = 0;                     // its pixels up
    double errorAt_ = -1;                // playback fails at this time
    std::string playError_;              // the message of that failure
    bool preparing_ = false;             // a preparation runs
    bool preparingNever_ = false;        // the source never ends its preparation
    bool prepared_ = false;              // the source is open
    bool playing_ = false;               // time runs
    bool paused_ = false;                // held by Pause
    bool playRequested_ = false;         // play once the preparation ends
};

}  // namespace eng
