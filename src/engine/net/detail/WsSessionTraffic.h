// Internal to the network module: an open WebSocket session's reads, writes, watch and close.
#pragma once

#include "engine/net/detail/WsSession.h"

namespace eng::net_detail {

// Starts the asynchronous steps of an open session, namely the watch timer, one read into the
// buffer, one write from the front of the outbox and the close, with each handler capturing Self()
// and handing control on when its operation completes.
template <bool Secure>
void WsSession<Secure>::Watch() {
    watch_.expires_after(kWatchPeriod);
    watch_.async_wait([self = Self()](beast::error_code ec) {
        if (!ec) {
            self->OnWatch();
        }
    });
}

template <bool Secure>
void WsSession<Secure>::Read() {
    ws_->async_read(buffer_, [self = Self()](beast::error_code e, size_t) { self->OnRead(e); });
}

template <bool Secure>
void WsSession<Secure>::WriteNext() {
    writing_ = true;
    ws_->text(outbox_.front().text);
    // asio::buffer only refers to the bytes, so the front message must stay in the outbox,
    // unchanged, until the write completes.
    ws_->async_write(asio::buffer(outbox_.front().bytes),
                     [self = Self()](beast::error_code e, size_t) { self->OnWrite(e); });
}

template <bool Secure>
void WsSession<Secure>::StartClose() {
    step_ = Step::Closing;
    if (accounted_) {
        TrafficLedger::SetClientQueued(ledgerLink_, 1);  // the close frame, until the close ends
    }
    websocket::close_reason why(static_cast<websocket::close_code>(closeCode_), closeReason_);
    // The error is dropped, so the session finishes with the stored code and reason however the
    // close ends.
    ws_->async_close(why, [self = Self()](beast::error_code) {
        self->Finish([&self] { self->PostClosed(self->closeCode_, self->closeReason_); });
    });
}

}  // namespace eng::net_detail
