// Integer ids handed out from 1 upwards, with returned ids reused first (newest first).
#pragma once

#include <cstdint>
#include <vector>

namespace wendle {

/// Hands out ids 1, 2, 3, ... and reuses returned ids, most recently returned first. An id is
/// never with two users at once: returning an id twice, or one never handed out, trips a debug
/// assertion and is otherwise logged and ignored.
class IdGenerator {
public:
    IdGenerator() = default;

    /// The most recently returned id, or the next new one.
    [[nodiscard]] uint32_t Get();
    /// Takes an id back for reuse.
    void Return(uint32_t id);
    /// Forgets the returned ids and starts again from 1; the free array keeps its size.
    void Reset();

    [[nodiscard]] uint32_t MaxId() const { return maxId_; }
    [[nodiscard]] int32_t FreeCount() const { return static_cast<int32_t>(freeIdArray_.size()); }

private:
    std::vector<uint32_t> freeIdArray_;  // returned ids; the back is the most recently returned
    std::vector<bool> isFree_;           // by id: currently returned (catches double returns)
    uint32_t maxId_ = 0;                 // the highest id ever issued
};

}  // namespace wendle
