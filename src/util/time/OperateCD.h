// A per-key cool-down guard against repeated actions.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {

/// A per-key cool-down against repeated actions (double clicks, repeated refreshes and requests),
/// keyed by free text, on `GameTimer::mtime`. Global state: a reset forgets every key.
class OperateCD {
public:
    static constexpr int OPERATE_INTERVAL = 500;  ///< default cool-down, milliseconds

    /// True for a key seen the first time, or when at least `time` ms passed since its record
    /// (the record then moves to now); false otherwise, the record unchanged.
    static bool IsOperate(const std::string& key, int64_t time = OPERATE_INTERVAL);
    /// Records now for the key, starting a new cool-down.
    static void SetOperate(const std::string& key);
    /// Forgets the key; true when it was recorded.
    static bool RemoveOperate(const std::string& key);
};

}  // namespace wendle
