// The connection's wait table.
#include "net/detail/WaitTable.h"

#include <limits>
#include <utility>
#include <vector>

#include "foundation/design/ObjectPool.h"
#include "net/CSTcpMsgReq.h"

namespace wendle::detail {
namespace {

using WaitPool = ObjectPool<MsgWaitInfo>;

}  // namespace

WaitTable::~WaitTable() { DropAll(); }

void WaitTable::DropAll() {
    // The callbacks are destroyed once the table is empty: what they capture may reach back
    // into the connection as it goes.
    std::vector<CSTcpMsg::Callback> dropped;
    dropped.reserve(static_cast<size_t>(_waitQueue.Count()));
    while (_waitQueue.Count() > 0) {
        MsgWaitInfo* w = _waitQueue.Pop();
        dropped.push_back(std::move(w->Callback));
        // The pool keeps the entry for reuse, so the callback is cleared first; a moved-from one
        // could keep its captures alive there.
        w->Callback = nullptr;
        WaitPool::DefaultRecycle(w);
    }
}

MsgWaitInfo* WaitTable::Add(CSTcpMsgReq& req, CSTcpMsg::Callback callback, float timeout, bool autoDiscernError,
                            double now) {
    // Counting starts at 1 and the wrap draws from 1 up, so no request gets 0, which Match reads
    // as no number.
    lastSeq_ = NextSeq(lastSeq_, random_);
    req.MsgSeqNum = lastSeq_;
    MsgWaitInfo* w = WaitPool::DefaultAlloc();
    w->MsgCommand = req.GetCommand();
    w->SeqID = lastSeq_;
    w->Callback = std::move(callback);
    // The pool can hand back a used entry, so what its last request left is overwritten before the
    // table holds it.
    w->Send = false;
    w->TimeOut = timeout;
    w->SendTime = now;
    w->autoDiscernError = autoDiscernError;
    w->MessageSendNum = 0;
    w->WaitSend = false;
    w->StartWaitSendTime = 0;
    // Each add takes a new serial, so a reused entry at the same address differs from its earlier
    // self.
    w->Serial = nextSerial_++;
    _waitQueue.Push(w);
    return w;
}

// Callback and send time leave in the result, since the entry may serve another request once
// recycled. The callback is handed over uncalled, with the request already out of the table.
WaitTable::Taken WaitTable::Take(MsgWaitInfo* entry) {
    _waitQueue.Remove(entry);
    Taken taken{std::move(entry->Callback), entry->SendTime};
    entry->Callback = nullptr;
    WaitPool::DefaultRecycle(entry);
    return taken;
}

MsgWaitInfo* WaitTable::Match(uint64_t seq, std::string_view command) const {
    if (seq == 0) {
        return FindByCommand(command);
    }
    return _waitQueue.FindFirst(
        [seq, command](const MsgWaitInfo* w) { return w->SeqID == seq && w->MsgCommand == command; });
}

MsgWaitInfo* WaitTable::FindBySeq(uint64_t seq) const {
    return _waitQueue.FindFirst([seq](const MsgWaitInfo* w) { return w->SeqID == seq; });
}

MsgWaitInfo* WaitTable::FindByCommand(std::string_view command) const {
    return _waitQueue.FindFirst([command](const MsgWaitInfo* w) { return w->MsgCommand == command; });
}

MsgWaitInfo* WaitTable::FindBySendNum(uint64_t messageNum) const {
    return _waitQueue.FindFirst([messageNum](const MsgWaitInfo* w) { return w->MessageSendNum == messageNum; });
}

bool WaitTable::StillWaiting(const MsgWaitInfo* entry, uint64_t serial) const {
    // The address is looked up before the entry is read, since the caller's pointer may be stale.
    // If serial 7 was picked and the entry now carries 12, the address is found but the serials
    // differ, so the answer is false.
    return _waitQueue.FindFirst([entry](const MsgWaitInfo* w) { return w == entry; }) && entry->Serial == serial;
}

std::vector<WaitTable::Picked> WaitTable::Pick(const std::function<bool(const MsgWaitInfo&)>& pred) const {
    std::vector<Picked> picked;
    for (int i = 0; i < _waitQueue.Count(); ++i) {
        if (pred(*_waitQueue[i])) {
            picked.push_back({_waitQueue[i], _waitQueue[i]->Serial});
        }
    }
    return picked;
}

void WaitTable::EachPicked(const std::function<bool(const MsgWaitInfo&)>& pred,
                           const std::function<void(MsgWaitInfo*)>& act) {
    if (_waitQueue.Count() == 0) {
        return;
    }
    // Pick returns its own list, so `act` may add or take entries without upsetting this loop; an
    // entry an earlier `act` took is skipped.
    for (const Picked& p : Pick(pred)) {
        if (StillWaiting(p.entry, p.serial)) {
            act(p.entry);
        }
    }
}

uint64_t WaitTable::NextSeq(uint64_t last, std::minstd_rand& random) {
    constexpr uint64_t kWrapFrom = std::numeric_limits<uint64_t>::max() - 2000;  // 2^64 - 2001
    // 2^64 - 2002 still counts on to 2^64 - 2001; the call after that draws.
    if (last >= kWrapFrom) {
        return std::uniform_int_distribution<uint64_t>(1, 199999)(random);
    }
    return last + 1;
}

}  // namespace wendle::detail
