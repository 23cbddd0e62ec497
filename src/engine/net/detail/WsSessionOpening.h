// Internal to the network module: how a WebSocket session opens: resolve, connect, secure and handshake.
#pragma once

#include "engine/net/detail/WsSession.h"

namespace eng::net_detail {

template <bool Secure>
void WsSession<Secure>::Start() {
    // Until the socket opens to a server of this process, its end cannot be foreseen.
    unaccounted_ = TrafficLedger::Unaccounted();
    step_ = Step::Resolving;
    resolver_.async_resolve(url_.ResolverHost(), std::to_string(url_.port),
                            [self = Self()](beast::error_code ec, tcp::resolver::results_type results) {
                                self->OnResolve(ec, std::move(results));
                            });
}

template <bool Secure>
void WsSession<Secure>::OnResolve(beast::error_code ec, tcp::resolver::results_type results) {
    if (step_ == Step::Done || AbandonedWhileConnecting()) {
        return;
    }
    if (ec) {
        return Fail("cannot resolve " + url_.host + ": " + ec.message());
    }
    step_ = Step::Connecting;
    beast::get_lowest_layer(*ws_).expires_after(kConnectLimit);
    beast::get_lowest_layer(*ws_).async_connect(
        results, [self = Self()](beast::error_code e, const tcp::endpoint&) { self->OnConnect(e); });
}

template <bool Secure>
void WsSession<Secure>::OnConnect(beast::error_code ec) {
    if (step_ == Step::Done || AbandonedWhileConnecting()) {
        return;
    }
    if (ec) {
        return Fail("cannot connect to " + url_.HostHeader() + ": " + ec.message());
    }
    beast::error_code ignored;
    beast::get_lowest_layer(*ws_).socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (Secure) {
        step_ = Step::Securing;
        auto& tls = ws_->next_layer();
        PrepareClientTls(tls, url_.host);
        tls.async_handshake(asio::ssl::stream_base::client,
                            [self = Self()](beast::error_code e) { self->OnSecured(e); });
    } else {
        Handshake();
    }
}

template <bool Secure>
void WsSession<Secure>::OnSecured(beast::error_code ec) {
    if (step_ == Step::Done || AbandonedWhileConnecting()) {
        return;
    }
    if (ec) {
        return Fail("TLS handshake with " + url_.HostHeader() + " failed: " + ec.message());
    }
    Handshake();
}

template <bool Secure>
void WsSession<Secure>::Handshake() {
    step_ = Step::Handshaking;
    // The WebSocket layer keeps its own time limits from here on.
    beast::get_lowest_layer(*ws_).expires_never();
    ws_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    ws_->set_option(websocket::stream_base::decorator(
        [](websocket::request_type& req) { req.set(beast::http::field::user_agent, "wendle"); }));
    ws_->read_message_max(options_.maxMessageBytes);
    // A close frame from the peer is reported as it arrives: the peer may never end TCP.
    ws_->control_callback([this](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::close) {
            OnPeerClose();
        }
    });
    ws_->async_handshake(url_.HostHeader(), url_.target,
                         [self = Self()](beast::error_code e) { self->OnHandshake(e); });
}

template <bool Secure>
void WsSession<Secure>::OnHandshake(beast::error_code ec) {
    if (step_ == Step::Done || AbandonedWhileConnecting()) {
        return;
    }
    if (ec) {
        return Fail("WebSocket handshake with " + url_.HostHeader() + " failed: " + ec.message());
    }
    step_ = Step::Open;
    PostOpened();  // before the ledger hears of it: the opening is never out of its sight
    JoinLedger();
    Watch();
    Read();
}

}  // namespace eng::net_detail
