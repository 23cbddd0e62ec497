// The engine's clocks: scaled game time, unscaled real time since start, frame count, wall clock.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace eng {

/// Where real time and wall-clock time come from. Tests use the virtual source; the
/// binary installs the system source. Nothing else reads the machine's clocks.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    /// Monotonic seconds since the source was made; never follows changes of the device date.
    [[nodiscard]] virtual double RealSeconds() const = 0;
    /// Wall-clock UTC in microseconds since the Unix epoch.
    [[nodiscard]] virtual int64_t WallUtcMicros() const = 0;
    /// Called once per frame with the frame's step; virtual sources advance by it.
    virtual void OnFrame(double dt) { (void)dt; }
};

/// A source that only moves when frames are stepped (or when told to).
class VirtualTimeSource final : public TimeSource {
public:
    explicit VirtualTimeSource(int64_t wallUtcMicros = 1'700'000'000'000'000) : wallStart_(wallUtcMicros) {}
    [[nodiscard]] double RealSeconds() const override { return real_; }
    [[nodiscard]] int64_t WallUtcMicros() const override { return wallStart_ + static_cast<int64_t>(real_ * 1e6); }
    void OnFrame(double dt) override { real_ += dt; }
    /// Moves real time on without a frame (e.g. a hitch between frames).
    void Advance(double seconds) { real_ += seconds; }
    /// Sets the wall clock so that it reads `wallUtcMicros` now.
    void SetWallUtcMicros(int64_t wallUtcMicros) { wallStart_ = wallUtcMicros - static_cast<int64_t>(real_ * 1e6); }

private:
    double real_ = 0;
    int64_t wallStart_;
};

/// The machine's monotonic and system clocks.
class SystemTimeSource final : public TimeSource {
public:
    SystemTimeSource();
    [[nodiscard]] double RealSeconds() const override;
    [[nodiscard]] int64_t WallUtcMicros() const override;

private:
    int64_t startNanos_;
};

/// Per-engine clocks, advanced once at the start of every frame.
class Clock {
public:
    Clock();
    explicit Clock(std::shared_ptr<TimeSource> source);

    /// Replaces the time source (real time continues from the new source's reading).
    void SetSource(std::shared_ptr<TimeSource> source);
    [[nodiscard]] TimeSource& Source() const { return *source_; }

    /// Starts a new frame of step `dt` seconds (negative steps count as 0).
    void BeginFrame(double dt);

    [[nodiscard]] double Time() const { return time_; }                        ///< scaled game seconds since start
    [[nodiscard]] double DeltaTime() const { return delta_; }                  ///< scaled step of this frame
    [[nodiscard]] double UnscaledTime() const { return unscaled_; }            ///< unscaled sum of the frame steps
    [[nodiscard]] double UnscaledDeltaTime() const { return unscaledDelta_; }  ///< unscaled step of this frame
    /// The scaled step smoothed over recent frames: the mean of the scaled steps of the last
    /// `kSmoothFrames` frames (of every frame so far while fewer have run; 0 before the first), so
    /// one long frame moves it by only a share of its length.
    [[nodiscard]] double SmoothDeltaTime() const;
    static constexpr int kSmoothFrames = 8;                       ///< frames the smoothed step averages
    [[nodiscard]] double RealtimeSinceStartup() const;            ///< real seconds since the engine started
    [[nodiscard]] int64_t FrameCount() const { return frames_; }  ///< frames begun so far
    [[nodiscard]] int64_t WallUtcMicros() const { return source_->WallUtcMicros(); }  ///< wall clock, UTC

    [[nodiscard]] double TimeScale() const { return scale_; }
    void SetTimeScale(double scale) { scale_ = scale < 0 ? 0 : scale; }
    /// Length of one fixed step in scaled game seconds (0.02 unless set).
    [[nodiscard]] double FixedDeltaTime() const { return fixedDelta_; }
    /// Sets the fixed step; values that are not positive are ignored.
    void SetFixedDeltaTime(double seconds) {
        if (seconds > 0) {
            fixedDelta_ = seconds;
        }
    }
    /// Fixed steps begun so far: each frame runs as many as its scaled game time covers.
    [[nodiscard]] int64_t FixedStepCount() const { return fixedSteps_; }

private:
    std::shared_ptr<TimeSource> source_;
    double realOrigin_ = 0;  // source reading at engine start
    double time_ = 0;
    double delta_ = 0;
    double unscaled_ = 0;
    double unscaledDelta_ = 0;
    double scale_ = 1;
    int64_t frames_ = 0;
    double fixedDelta_ = 0.02;                    // length of a fixed step
    double fixedAccum_ = 0;                       // scaled time not yet covered by fixed steps
    int64_t fixedSteps_ = 0;                      // fixed steps so far
    std::array<double, kSmoothFrames> recent_{};  // the last scaled steps, a ring by frame count
};

}  // namespace eng
