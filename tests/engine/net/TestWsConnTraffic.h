// An open connection of the scripted WebSocket server: its reads, writes and close.
#pragma once

#include "TestWsConn.h"

namespace eng::test::detail {

// The outbox includes the message being written, so a size of one after the push means nothing was
// in flight. Three sends in a row start one write; the other two wait for Write() to reach them,
// because Beast allows a single write at a time.
template <bool Secure>
void TestWsConn<Secure>::Send(std::string data, bool text) {
    outbox_.push_back({std::move(data), text});
    if (outbox_.size() == 1) {
        Write();
    }
}

template <bool Secure>
void TestWsConn<Secure>::Close(uint16_t code, std::string reason) {
    ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                    [self = this->shared_from_this()](beast::error_code) {});
}

// Writes below the WebSocket layer, so the bytes get no framing. Nothing orders them against the
// outbox, so no queued message should be in flight.
template <bool Secure>
void TestWsConn<Secure>::SendRaw(std::string bytes) {
    auto held = std::make_shared<std::string>(std::move(bytes));
    asio::async_write(ws_.next_layer(), asio::buffer(*held),
                      [self = this->shared_from_this(), held](beast::error_code, size_t) {});
}

template <bool Secure>
void TestWsConn<Secure>::Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
        if (ec) {
            // Only a close handshake records a code; a lost connection just ends the reading.
            if (ec == websocket::error::closed) {
                std::lock_guard lock(self->server_.mutex);
                self->server_.closeCodes.push_back(static_cast<uint16_t>(self->ws_.reason().code));
                self->server_.cv.notify_all();
            }
            return;
        }
        std::string data = beast::buffers_to_string(self->buffer_.data());
        // Beast appends to the buffer, so without this the next message would begin with this one.
        self->buffer_.consume(self->buffer_.size());
        bool text = self->ws_.got_text();
        if (self->server_.options.onMessage) {
            self->server_.options.onMessage(*self, data, text);
        } else {
            self->Send(std::move(data), text);
        }
        self->Read();
    });
}

template <bool Secure>
void TestWsConn<Secure>::Write() {
    // The outbox must not be empty here. The kind is set for each message because the stream
    // remembers the last one. The written string stays in the deque until completion, and a
    // push_back meanwhile does not move it.
    ws_.text(outbox_.front().second);
    ws_.async_write(asio::buffer(outbox_.front().first),
                    [self = this->shared_from_this()](beast::error_code ec, size_t) {
                        self->outbox_.pop_front();
                        if (!ec && !self->outbox_.empty()) {
                            self->Write();
                        }
                    });
}

}  // namespace eng::test::detail
