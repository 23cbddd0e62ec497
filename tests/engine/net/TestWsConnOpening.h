// How a connection of the scripted WebSocket server opens: the TLS handshake, then the upgrade.
#pragma once

#include "TestWsConn.h"

namespace eng::test::detail {

template <bool Secure>
void TestWsConn<Secure>::Start() {
    if constexpr (Secure) {
        ws_.next_layer().async_handshake(asio::ssl::stream_base::server,
                                         [self = this->shared_from_this()](beast::error_code ec) {
                                             if (!ec) {
                                                 self->Upgrade();
                                             }
                                         });
    } else {
        Upgrade();
    }
}

template <bool Secure>
void TestWsConn<Secure>::Upgrade() {
    if (!server_.options.completeHandshake) {
        return;  // hold the socket: this object lives on in the pending read below
    }
    ws_.async_accept([self = this->shared_from_this()](beast::error_code ec) {
        if (ec) {
            return;
        }
        if (self->server_.options.onOpen) {
            self->server_.options.onOpen(*self);
        }
        self->Read();
    });
}

}  // namespace eng::test::detail
