// The video player component: plays a file onto a camera's plane and reports its progress.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace eng {

/// Where a player draws.
enum class VideoRenderMode : uint8_t {
    CameraFarPlane,   ///< behind everything the camera draws
    CameraNearPlane,  ///< in front of everything the camera draws
    RenderTexture,    ///< into a texture
    APIOnly,          ///< nowhere; the frames are read by code
};

/// How a picture of another shape fills the camera.
enum class VideoAspectRatio : uint8_t {
    NoScaling,      ///< its own size
    FitVertically,  ///< full height
    FitInside,      ///< all of it, with bars
    FitOutside,     ///< the whole screen, cropping
    Stretch,        ///< the screen, distorted
};

/// Headless, nothing is decoded or drawn: preparing checks that the file is there, and the
/// notices come on the game clock. Preparing ends in the next frame with `prepareCompleted`
/// (the file exists) or `errorReceived` (it does not). A playing clip ends with
/// `loopPointReached` once `length` seconds of game time have passed; a clip of unknown length
/// (0) never ends. A notice may destroy the player.
class VideoPlayer final : public Component {
public:
    bool playOnAwake = true;                                         ///< start playing when enabled
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;    ///< where it draws
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitVertically;  ///< how it fills the camera
    std::string url;                                                 ///< the file to play
    double length = 0;  ///< the clip's length in seconds, as the file's player would read it; 0: unknown

    std::function<void(VideoPlayer&)> prepareCompleted;                   ///< prepared
    std::function<void(VideoPlayer&)> loopPointReached;                   ///< the end was reached
    std::function<void(VideoPlayer&, const std::string&)> errorReceived;  ///< the clip cannot play

    /// Starts preparing `url`.
    void Prepare();
    /// Plays (preparing first when it is not prepared).
    void Play();
    /// Stops playing.
    void Stop();

    [[nodiscard]] bool isPrepared() const { return prepared_; }
    [[nodiscard]] bool isPlaying() const { return playing_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool preparing_ = false;  // the outcome comes in the next update
    bool prepared_ = false;   // the file was found
    bool playing_ = false;    // playing, or asked to play once prepared
    double startedAt_ = 0;    // game time playing began
};

}  // namespace eng
