// IFrameSynchr: what a game context asks of the synchroniser that turns real time into its logic frames.
#pragma once

#include <cstdint>
#include <functional>

namespace wendle::legacy {

class GameContext;

/// A frame synchroniser: it turns the real time that passes between rendered frames into whole
/// logic frames of a fixed length, with a speed factor and a carried-over remainder.
class IFrameSynchr {
public:
    using Action = std::function<void()>;              ///< an action without arguments
    using FrameCallback = std::function<void(float)>;  ///< an action with one float

    virtual ~IFrameSynchr() = default;

    /// Length of one logic frame in milliseconds.
    [[nodiscard]] virtual int32_t MsPerFrame() const = 0;
    /// Length of one logic frame in seconds.
    [[nodiscard]] virtual float SecondPerFrame() const = 0;
    /// Logic frames run so far.
    [[nodiscard]] virtual int32_t CurrentFrame() const = 0;
    /// Frames the synchroniser may still run.
    [[nodiscard]] virtual int32_t FrameLeft() const = 0;
    /// Logic time in milliseconds: frames run times the frame length.
    [[nodiscard]] virtual int64_t CurrentTimeMs() const = 0;
    /// The context it drives, or null.
    [[nodiscard]] virtual GameContext* Context() const = 0;
    /// Speed factor of logic time against real time.
    [[nodiscard]] virtual float FrameScale() const = 0;
    /// Scaled seconds already gathered towards the next frame.
    [[nodiscard]] virtual float FrameOffsetTime() const = 0;
    /// Called before each logic frame.
    [[nodiscard]] virtual const Action& PreFrameAction() const = 0;
    virtual void SetPreFrameAction(Action action) = 0;
    /// Called after each logic frame.
    [[nodiscard]] virtual const FrameCallback& FrameAction() const = 0;
    virtual void SetFrameAction(FrameCallback action) = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    /// The presentation runs sped up.
    [[nodiscard]] virtual bool IsSpeedUpMode() const = 0;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Runs the logic frames that `t` real seconds pay for, at most `maxStep`; returns how many ran.
    virtual int32_t Advance(float t, int32_t maxStep) = 0;
    /// Runs the commands of the current frame.
    virtual void ExecFrameCommands() = 0;
    /// Whether a frame may run now.
    [[nodiscard]] virtual bool CanStep() = 0;
};

}  // namespace wendle::legacy
