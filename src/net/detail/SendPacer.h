// The connection's send queue and its pacing: queued requests leave one at a time, at least an interval apart.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/datatype/IndexedQueue.h"
#include "net/MsgSendInfo.h"

namespace wendle::detail {

/// The requests waiting to be written, oldest first, and when the last of them left. Entries
/// come from an object pool and are numbered by one process-wide counter. Main thread only.
class SendPacer {
public:
    explicit SendPacer(double interval) : interval_(interval) {}
    /// The entries go back to their pool, their envelopes let go.
    ~SendPacer();
    SendPacer(const SendPacer&) = delete;
    SendPacer& operator=(const SendPacer&) = delete;

    /// Appends `msg`, made `now`, under the next entry number.
    MsgSendInfo* Push(std::shared_ptr<CSTcpMsg> msg, double now);
    /// The oldest entry (callers check Count first).
    [[nodiscard]] MsgSendInfo* Head() const { return _sendQueue.Peek(); }
    /// Removes the oldest entry.
    void PopHead();
    /// Removes the entry numbered `messageNum`, when one is queued (0 names none).
    void Remove(uint64_t messageNum);
    /// Removes every entry, unsent.
    void Clear();

    /// True when the next queued request may leave at `now`.
    [[nodiscard]] bool Due(double now) const { return now - _preSendMessageTime >= interval_; }
    /// A queued request left at `now`.
    void Sent(double now) { _preSendMessageTime = now; }

    [[nodiscard]] int Count() const { return _sendQueue.Count(); }  ///< requests queued

    /// The entry number after `last`: never 0, starting over at 1 before 2^64 - 1001.
    [[nodiscard]] static uint64_t NextMessageNum(uint64_t last);

private:
    IndexedQueue<MsgSendInfo*> _sendQueue{8};  ///< requests waiting to be written, oldest first
    double _preSendMessageTime = -1;           ///< when the last queued request was written
    double interval_;                          ///< least time between two queued requests
};

}  // namespace wendle::detail
