// Session: one connection of the local server - its WebSocket stream, its secret, its turns and timers - reading
// the client's requests, answering the key handshake, running plans and writing its outbox.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "devserver/server/detail/CommandTurns.h"
#include "devserver/server/detail/Outbox.h"
#include "devserver/server/detail/ReplayKeeper.h"
#include "devserver/server/detail/ReplyBodies.h"
#include "devserver/server/detail/StepWriter.h"
#include "devserver/server/ServerWire.h"

namespace wendle::devserver::detail {

struct ServerState;

/// Server thread only; kept alive by its own pending operations.
class Session final : public std::enable_shared_from_this<Session>, private StepOutput {
public:
    Session(ServerState& server, uint64_t id, boost::asio::ip::tcp::socket socket);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Accepts the WebSocket upgrade and starts reading.
    void Start();
    /// Runs a step of the server's own now, once the key handshake is answered (before it, the client could not
    /// read the frame yet); false when it is not.
    bool PushNow(const Step& step);
    /// Runs a plan of the server's own now (pushes), with `body` for its "$req" texts, once the key handshake is
    /// answered.
    void RunOwnPlan(const Plan& plan, std::shared_ptr<const eng::json::JsonTree> body);
    /// Ends the connection at once (the server is stopping).
    void Shutdown();

private:
    // Receiving.
    void Read();
    void OnRead(boost::beast::error_code ec);
    void End(std::string why);
    void Handle(std::span<const uint8_t> bytes);

    // The handshake.
    void AnswerHandshake(uint64_t seq);
    void StartTimeline();

    // Plans.
    void RunPlan(const Plan& plan, size_t index, RequestInfo info);
    void RunStep(const Step& step, const RequestInfo& info);

    // Sending.
    void Queue(OutMessage out, FrameRecord record) override;
    void Closing() override { closing_ = true; }
    void Written(bool whole);
    void WriteRaw(size_t at);
    void Pump();

    /// Runs `task` after `ms` milliseconds (at once for 0), unless the connection ended.
    template <class Task>
    void After(uint32_t ms, Task task);

    ServerState& server_;
    uint64_t id_;
    Outbox outbox_;  // before the stream, which takes the socket the outbox reads its ports from
    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    ServerWire wire_;
    boost::beast::flat_buffer in_;
    ReplyBodies bodies_;
    ReplayKeeper replays_;
    StepWriter writer_;
    CommandTurns turns_;
    std::vector<std::shared_ptr<boost::asio::steady_timer>> timers_;
    bool writing_ = false;
    bool handshakeSeen_ = false;
    bool answered_ = false;  // the handshake reply is sent: frames of the server's own may follow
    bool closing_ = false;   // a close or abort is queued: nothing more is sent
    bool ended_ = false;
};

}  // namespace wendle::devserver::detail
