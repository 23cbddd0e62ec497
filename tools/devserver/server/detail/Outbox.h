// Outbox: the messages waiting to be written to one client, their bytes against the limit, and what the traffic
// ledger hears of this side of the connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace wendle::devserver::detail {

/// One message to write.
struct OutMessage {
    /// Raw: bytes written under the WebSocket layer as they are (a WebSocket frame of the server's own making).
    enum class Kind : uint8_t { Binary, Text, Close, Abort, Raw } kind = Kind::Binary;
    std::vector<uint8_t> bytes;
    uint16_t code = 1000;
    std::string reason;
    uint32_t byteMs = 0;     ///< Raw: 0 writes it at once, else one byte every byteMs
    bool thenAbort = false;  ///< Raw: end the TCP connection once it is written
};

/// Server thread only. The ledger counts the messages waiting, so it never calls the connection quiet while one is
/// on its way.
class Outbox {
public:
    /// The connection by its loopback ports, as the ledger knows it.
    Outbox(uint16_t clientPort, uint16_t serverPort) : clientPort_(clientPort), serverPort_(serverPort) {}

    [[nodiscard]] bool Empty() const { return messages_.empty(); }
    [[nodiscard]] size_t Size() const { return messages_.size(); }
    [[nodiscard]] size_t Bytes() const { return bytes_; }
    [[nodiscard]] OutMessage& Front() { return messages_.front(); }

    /// Queues `out` at the back.
    void Push(OutMessage out);
    /// Takes the message just written off the front; `whole` when all of it went.
    void Written(bool whole);
    /// Forgets every message (a close or abort ends the connection).
    void Clear();
    /// Tells the ledger `waiting` messages are on their way (one fewer while a trickle waits on the clock).
    void Waiting(size_t waiting) const;
    /// Tells the ledger how many messages wait.
    void WaitingAll() const { Waiting(messages_.size()); }
    /// The ledger hears that the connection opened.
    void LedgerOpened() const;
    /// The ledger hears that a message was read (after its replies are queued: never a gap).
    void LedgerRead() const;
    /// The ledger hears once that this side ended.
    void LedgerClosed();

private:
    uint16_t clientPort_;
    uint16_t serverPort_;
    std::deque<OutMessage> messages_;
    size_t bytes_ = 0;  // bytes of the messages waiting
    bool ledgerClosed_ = false;
};

}  // namespace wendle::devserver::detail
