// ServerClock: the local server's clocks - the frame log's milliseconds, the built-in replies' seconds and the
// timers that run on a frame loop's clock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace wendle::devserver::detail {

/// The wall's clocks, or a frame loop's virtual clock handed over by the traffic ledger's ticks (see
/// DevServer::SetTimerClock). Set before the server starts.
class ServerClock {
public:
    /// Replaces the clock of the built-in replies (seconds since 1970).
    void SetServerSeconds(std::function<int64_t()> seconds) { serverSeconds_ = std::move(seconds); }
    /// Runs the timers, the frame log's times and the built-in replies' clock on `seconds`.
    void SetTimerClock(std::function<double()> seconds) { timerClock_ = std::move(seconds); }
    /// The frame loop's wall clock (milliseconds since 1970), read once at the start beside the timer clock: the
    /// built-in replies' seconds count from it, so their whole seconds fall on the same frames as the loop's own.
    void SetTimerWall(std::function<int64_t()> wallMs) { timerWall_ = std::move(wallMs); }
    /// Whether a frame loop's clock runs the timers.
    [[nodiscard]] bool OnTimerClock() const { return static_cast<bool>(timerClock_); }

    /// The server starts: the frame log counts from here, and a timer clock is read for the first time.
    void Start();
    /// Runs `task` on the server thread once the timer clock reads `ms` later (timer clock only; server thread).
    void AddTimer(uint32_t ms, std::function<void()> task);
    /// The ledger's tick, on the frame loop's thread: the timer clock's new milliseconds when it moved on, for
    /// RunDue on the server thread; none when it did not.
    [[nodiscard]] std::optional<int64_t> Advance();
    /// Takes the clock to `nowMs` and runs the timers that came due, in order (server thread).
    void RunDue(int64_t nowMs);
    /// Drops the timers not run yet (server thread).
    void ClearTimers() { timers_.clear(); }

    /// Milliseconds since the start, on the timer clock when there is one.
    [[nodiscard]] int64_t NowMs() const;
    /// The built-in replies' time in seconds since 1970: `fixed` when the scenario gives one, else the clock set,
    /// else the wall at the start moved on by the timer clock, else the wall's.
    [[nodiscard]] int64_t ServerSeconds(const std::optional<int64_t>& fixed) const;

private:
    std::function<int64_t()> serverSeconds_;
    std::function<double()> timerClock_;
    std::function<int64_t()> timerWall_;
    double timerClockLast_ = 0;           // the ticker's thread only: timerClock_() at the last tick
    double timerElapsed_ = 0;             // the ticker's thread only: seconds the clock moved since the start
    int64_t tickedMs_ = 0;                // the ticker's thread only: the last time handed over
    std::atomic<int64_t> timerNowMs_{0};  // the timer clock as the server thread last saw it
    int64_t timerWallStartMs_ = 0;        // the (loop's) wall clock at the start, in milliseconds since 1970
    uint64_t nextTimer_ = 0;              // server thread only: the order of timers due at once
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> timers_;  // server thread only: by due time
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace wendle::devserver::detail
