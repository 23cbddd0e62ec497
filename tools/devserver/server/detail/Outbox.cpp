// The messages waiting to be written to one client.
#include "devserver/server/detail/Outbox.h"

#include <utility>

#include "engine/net/TrafficLedger.h"

namespace wendle::devserver::detail {

namespace {

eng::TrafficLedger::Link LinkOf(uint16_t clientPort, uint16_t serverPort) {
    return eng::TrafficLedger::Link{clientPort, serverPort};
}

}  // namespace

void Outbox::Push(OutMessage out) {
    // The size is added before the move below, because the move empties the byte vector and the
    // total would then not grow.
    bytes_ += out.bytes.size();
    messages_.push_back(std::move(out));
    WaitingAll();
}

// Needs a non-empty queue whose front is the message just written, since front and pop_front on an
// empty deque are undefined.
void Outbox::Written(bool whole) {
    if (whole) {
        eng::TrafficLedger::ServerWrote(LinkOf(clientPort_, serverPort_));  // before the queue shrinks: never a gap
    }
    // The full size comes off even when only part was written, so the total stays the sum over the
    // messages still queued.
    bytes_ -= messages_.front().bytes.size();
    messages_.pop_front();
    WaitingAll();
}

void Outbox::Clear() {
    messages_.clear();
    bytes_ = 0;
}

void Outbox::Waiting(size_t waiting) const {
    eng::TrafficLedger::SetServerQueued(LinkOf(clientPort_, serverPort_), waiting);
}

void Outbox::LedgerOpened() const { eng::TrafficLedger::ServerOpened(LinkOf(clientPort_, serverPort_)); }

void Outbox::LedgerRead() const { eng::TrafficLedger::ServerRead(LinkOf(clientPort_, serverPort_)); }

void Outbox::LedgerClosed() {
    // The flag lets several ending paths call this while the ledger hears of one close.
    if (!ledgerClosed_) {
        ledgerClosed_ = true;
        eng::TrafficLedger::ServerClosed(LinkOf(clientPort_, serverPort_));
    }
}

}  // namespace wendle::devserver::detail
