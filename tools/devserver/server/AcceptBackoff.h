// The wait of the local server's listening ports between accepts after one failed.
#pragma once

#include <algorithm>
#include <chrono>

namespace wendle::devserver {

/// How long a port waits before accepting again after an accept failed. Out of file
/// descriptors, say, the connection stays in the backlog, so accepting again at once fails
/// again at once and the server's thread would spin: the wait starts at 10 ms and doubles with
/// each failure in a row, up to a second; an accept that succeeds ends it.
class AcceptBackoff {
public:
    static constexpr std::chrono::milliseconds kFirst{10};   ///< the wait after the first failure
    static constexpr std::chrono::milliseconds kMost{1000};  ///< the longest wait

    /// One more failure in a row: the wait before the next accept.
    std::chrono::milliseconds Failed() {
        wait_ = wait_ < kFirst ? kFirst : std::min(wait_ * 2, kMost);
        return wait_;
    }
    /// An accept succeeded: the next failure waits the first wait again.
    void Succeeded() { wait_ = std::chrono::milliseconds(0); }

private:
    std::chrono::milliseconds wait_{0};  ///< the last wait; 0 after a success
};

}  // namespace wendle::devserver
