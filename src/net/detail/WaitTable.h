// The connection's wait table: the requests that wait for their reply, oldest first.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "foundation/datatype/IndexedQueue.h"
#include "net/CSTcpMsg.h"
#include "net/MsgWaitInfo.h"

namespace wendle::detail {

/// The requests a connection waits on. Each request gets its sequence number here. Entries come
/// from an object pool and carry a serial, so an entry handed to a new request is told apart
/// from the one a caller saw. A reply is matched by its sequence number and command together.
/// Main thread only.
class WaitTable {
public:
    /// What a request leaves when it is taken out of the table.
    struct Taken {
        CSTcpMsg::Callback callback;  ///< the requester's callback, or empty
        double sendTime = 0;          ///< when it was written (or made, when it never was)
    };
    /// An entry and the serial it had when picked.
    struct Picked {
        MsgWaitInfo* entry;
        uint64_t serial;
    };

    /// A table whose numbers after the wrap are drawn from `seed`.
    explicit WaitTable(std::minstd_rand::result_type seed) : random_(seed) {}
    /// The entries go back to their pool; their callbacks are dropped without a call.
    ~WaitTable();
    WaitTable(const WaitTable&) = delete;
    WaitTable& operator=(const WaitTable&) = delete;

    /// Gives `req` the next sequence number and appends it, made `now`.
    MsgWaitInfo* Add(CSTcpMsgReq& req, CSTcpMsg::Callback callback, float timeout, bool autoDiscernError, double now);
    /// Takes `entry` out of the table, back to its pool.
    Taken Take(MsgWaitInfo* entry);
    /// Takes every entry out, back to its pool; their callbacks are dropped without a call.
    void DropAll();

    /// The request a received frame answers: with a sequence number, the request of that
    /// number and of the frame's command (a number alone could name a request of another
    /// command); with 0, the oldest request of the command. Null when none waits.
    [[nodiscard]] MsgWaitInfo* Match(uint64_t seq, std::string_view command) const;
    /// The request of sequence number `seq` whatever its command, or null.
    [[nodiscard]] MsgWaitInfo* FindBySeq(uint64_t seq) const;
    /// The oldest request of `command`, or null.
    [[nodiscard]] MsgWaitInfo* FindByCommand(std::string_view command) const;
    /// The request of send-queue entry `messageNum`, or null.
    [[nodiscard]] MsgWaitInfo* FindBySendNum(uint64_t messageNum) const;
    /// True while `entry` still holds the request it held with `serial`.
    [[nodiscard]] bool StillWaiting(const MsgWaitInfo* entry, uint64_t serial) const;
    /// The entries that match `pred` now, oldest first.
    [[nodiscard]] std::vector<Picked> Pick(const std::function<bool(const MsgWaitInfo&)>& pred) const;
    /// Calls `act`, oldest first, on the entries that match `pred` when the call starts, each
    /// while it still waits (requests `act` adds are left alone).
    void EachPicked(const std::function<bool(const MsgWaitInfo&)>& pred, const std::function<void(MsgWaitInfo*)>& act);

    [[nodiscard]] int Count() const { return _waitQueue.Count(); }  ///< requests waiting
    [[nodiscard]] uint64_t LastSeq() const { return lastSeq_; }     ///< last sequence number handed out

    /// The sequence number after `last`: last + 1, or a random number from 1 to 199,999 once
    /// `last` has reached 2^64 - 2001, so numbers never run out.
    [[nodiscard]] static uint64_t NextSeq(uint64_t last, std::minstd_rand& random);

private:
    IndexedQueue<MsgWaitInfo*> _waitQueue{64};  ///< requests waiting for their reply, oldest first
    uint64_t nextSerial_ = 1;                   ///< serial of the next entry taken from the pool
    uint64_t lastSeq_ = 0;                      ///< last sequence number handed out; never reset
    std::minstd_rand random_;                   ///< picks the sequence number after the wrap
};

}  // namespace wendle::detail
