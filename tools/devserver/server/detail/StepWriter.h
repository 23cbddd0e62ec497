// StepWriter: what one step of a plan sends - a reply, a push, a burst, a close, a fault of the wire - turned into
// the messages a connection queues, each with its line of the frame log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/server/detail/Outbox.h"
#include "devserver/server/detail/ReplayKeeper.h"
#include "devserver/server/detail/ReplyBodies.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "devserver/server/ServerWire.h"

namespace wendle::devserver::detail {

struct ServerState;

/// Where a step's messages go: the connection that queues and writes them.
class StepOutput {
public:
    /// Queues `out`, logging `record` once it is taken.
    virtual void Queue(OutMessage out, FrameRecord record) = 0;
    /// A close or abort is queued: nothing more is sent.
    virtual void Closing() = 0;

protected:
    ~StepOutput() = default;
};

/// Server thread only; one per connection, writing with its wire (and so its secret).
class StepWriter {
public:
    StepWriter(ServerState& server, uint64_t session, ServerWire& wire, const ReplyBodies& bodies,
               const ReplayKeeper& replays, StepOutput& output);

    /// Sends what `step` says, answering the request `info` (none for the server's own steps).
    void Write(const Step& step, const RequestInfo& info);
    /// Queues a built frame as one binary message; a frame that could not be built is a protocol error.
    void Send(ServerWire::Frame frame, uint64_t seq, std::string command, std::string note);
    /// A line of the frame log of a message to the client.
    [[nodiscard]] FrameRecord Record(uint64_t seq, std::string command, size_t bodyBytes, uint8_t flags,
                                     std::string note) const;
    /// The header of an unmasked binary WebSocket frame of `length` payload bytes, the one frame of its message.
    [[nodiscard]] static std::vector<uint8_t> WsFrameHeader(uint64_t length);

private:
    void Reply(const Step& step, const RequestInfo& info, const std::string& command);
    void Raw(const Step& step, const RequestInfo& info);

    ServerState& server_;
    uint64_t session_;
    ServerWire& wire_;
    const ReplyBodies& bodies_;
    const ReplayKeeper& replays_;
    StepOutput& output_;
};

}  // namespace wendle::devserver::detail
