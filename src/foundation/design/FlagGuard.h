// Sets a re-entrancy flag for the length of a scope and clears it however the scope is left.
#pragma once

namespace wendle {

/// `FlagGuard guard(_isProcessing);` A hook or task that throws cannot leave the flag set,
/// which would make every later request wait for a loop that no longer runs.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(&flag) { *flag_ = true; }
    ~FlagGuard() { Release(); }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;
    /// Clears the flag now (once).
    void Release() {
        if (flag_) {
            *flag_ = false;
            flag_ = nullptr;
        }
    }

private:
    bool* flag_;
};

}  // namespace wendle
