// The engine's clocks.
#include "engine/core/Clock.h"

#include <chrono>

namespace eng {

SystemTimeSource::SystemTimeSource()
    : startNanos_(
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count()) {}

double SystemTimeSource::RealSeconds() const {
    int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    return static_cast<double>(now - startNanos_) * 1e-9;
}

int64_t SystemTimeSource::WallUtcMicros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Clock::Clock() : Clock(std::make_shared<VirtualTimeSource>()) {}

Clock::Clock(std::shared_ptr<TimeSource> source) : source_(std::move(source)) { realOrigin_ = source_->RealSeconds(); }

void Clock::SetSource(std::shared_ptr<TimeSource> source) {
    double elapsed = RealtimeSinceStartup();
    source_ = std::move(source);
    realOrigin_ = source_->RealSeconds() - elapsed;
}

void Clock::BeginFrame(double dt) {
    if (!(dt > 0)) {
        dt = 0;
    }
    source_->OnFrame(dt);
    ++frames_;
    unscaledDelta_ = dt;
    unscaled_ += dt;
    delta_ = dt * scale_;
    time_ += delta_;
    recent_[static_cast<size_t>((frames_ - 1) % kSmoothFrames)] = delta_;
    // A sum of frame steps must not miss a step by rounding (0.02 x 50 is not 1.0 exactly).
    constexpr double kEpsilon = 1e-9;
    fixedAccum_ += delta_;
    while (fixedAccum_ + kEpsilon >= fixedDelta_) {
        fixedAccum_ -= fixedDelta_;
        ++fixedSteps_;
    }
}

double Clock::SmoothDeltaTime() const {
    const int64_t n = frames_ < kSmoothFrames ? frames_ : kSmoothFrames;
    if (n == 0) {
        return 0;
    }
    double sum = 0;
    for (int64_t i = 0; i < n; ++i) {
        sum += recent_[static_cast<size_t>(i)];
    }
    return sum / static_cast<double>(n);
}

double Clock::RealtimeSinceStartup() const { return source_->RealSeconds() - realOrigin_; }

}  // namespace eng
