// The local server's clocks and its timers on a frame loop's clock.
#include "devserver/server/detail/ServerClock.h"

#include <algorithm>
#include <cmath>

namespace wendle::devserver::detail {

void ServerClock::Start() {
    start_ = std::chrono::steady_clock::now();
    if (timerClock_) {
        timerClockLast_ = timerClock_();
        timerWallStartMs_ = timerWall_ ? timerWall_()
                                       : std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count();
    }
}

void ServerClock::AddTimer(uint32_t ms, std::function<void()> task) {
    timers_.emplace(std::make_pair(timerNowMs_.load() + ms, nextTimer_++), std::move(task));
}

std::optional<int64_t> ServerClock::Advance() {
    // Only the clock's moves forward count: a loop that starts its clock again (a new engine) neither stops the
    // timers nor runs them early.
    const double clockNow = timerClock_();
    timerElapsed_ += std::max(0.0, clockNow - timerClockLast_);
    timerClockLast_ = clockNow;
    const auto nowMs = static_cast<int64_t>(std::floor(timerElapsed_ * 1000.0 + 1e-6));
    if (nowMs <= tickedMs_) {
        return std::nullopt;
    }
    tickedMs_ = nowMs;
    return nowMs;
}

void ServerClock::RunDue(int64_t nowMs) {
    timerNowMs_ = nowMs;
    while (!timers_.empty() && timers_.begin()->first.first <= nowMs) {
        auto task = std::move(timers_.begin()->second);
        timers_.erase(timers_.begin());
        task();
    }
}

int64_t ServerClock::NowMs() const {
    if (timerClock_) {
        return timerNowMs_.load();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

int64_t ServerClock::ServerSeconds(const std::optional<int64_t>& fixed) const {
    if (fixed) {
        return *fixed;
    }
    if (serverSeconds_) {
        return serverSeconds_();
    }
    if (timerClock_) {
        // The wall at the start moved on by the timer clock, so the built-in replies' times keep pace with a client
        // on the same clock, however fast its frames go.
        return (timerWallStartMs_ + timerNowMs_.load()) / 1000;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace wendle::devserver::detail
