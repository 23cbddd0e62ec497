// The connection's send queue and its pacing.
#include "net/detail/SendPacer.h"

#include <limits>

#include "engine/core/GlobalState.h"
#include "foundation/design/ObjectPool.h"

namespace wendle::detail {
namespace {

using SendPool = ObjectPool<MsgSendInfo>;

/// Process-wide number of the last send-queue entry (global state: a reset starts it again).
struct SendCounter {
    uint64_t last = 0;
};

// Disposes the entry before the pool gets it back, so a pointer from Push or Head must not be used
// after its entry is removed.
void Recycle(MsgSendInfo* s) {
    s->Dispose();
    SendPool::DefaultRecycle(s);
}

}  // namespace

SendPacer::~SendPacer() { Clear(); }

uint64_t SendPacer::NextMessageNum(uint64_t last) {
    constexpr uint64_t kRestartAt = std::numeric_limits<uint64_t>::max() - 1000;  // 2^64 - 1001
    const uint64_t next = last + 1;
    // After 2^64 - 1002 the next number would reach kRestartAt, so it becomes 1. The test for 0
    // covers a last of 2^64 - 1, where the addition wraps.
    return next >= kRestartAt || next == 0 ? 1 : next;
}

MsgSendInfo* SendPacer::Push(std::shared_ptr<CSTcpMsg> msg, double now) {
    MsgSendInfo* s = SendPool::DefaultAlloc();
    // Held by reference, so the new number is stored for every pacer in the process.
    uint64_t& last = eng::Global<SendCounter>().last;
    last = NextMessageNum(last);
    s->MessageNum = last;
    s->Msg = std::move(msg);
    s->InitTime = now;
    _sendQueue.Push(s);
    return s;
}

void SendPacer::PopHead() { Recycle(_sendQueue.Pop()); }

void SendPacer::Remove(uint64_t messageNum) {
    if (messageNum == 0) {
        return;
    }
    // An entry that has already left the queue is not found, and nothing happens.
    if (MsgSendInfo* s = _sendQueue.FindFirst([=](const MsgSendInfo* e) { return e->MessageNum == messageNum; })) {
        _sendQueue.Remove(s);
        Recycle(s);
    }
}

void SendPacer::Clear() {
    while (_sendQueue.Count() > 0) {
        Recycle(_sendQueue.Pop());
    }
}

}  // namespace wendle::detail
