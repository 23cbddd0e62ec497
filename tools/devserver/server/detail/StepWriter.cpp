// What one step of a plan sends, as the messages a connection queues.
#include "devserver/server/detail/StepWriter.h"

#include <climits>
#include <string_view>
#include <utility>

#include "devserver/server/detail/ServerState.h"

namespace wendle::devserver::detail {

namespace {

using eng::json::JsonTree;

constexpr std::string_view kEnterBattle = "game.enterBattle";
constexpr std::string_view kBattleLogs = "game.getBattleLogHandler";

}  // namespace

StepWriter::StepWriter(ServerState& server, uint64_t session, ServerWire& wire, const ReplyBodies& bodies,
                       const ReplayKeeper& replays, StepOutput& output)
    : server_(server), session_(session), wire_(wire), bodies_(bodies), replays_(replays), output_(output) {}

FrameRecord StepWriter::Record(uint64_t seq, std::string command, size_t bodyBytes, uint8_t flags,
                               std::string note) const {
    FrameRecord r;
    r.session = session_;
    r.direction = Direction::Out;
    r.seq = seq;
    r.command = std::move(command);
    r.bodyBytes = bodyBytes;
    r.flags = flags;
    r.note = std::move(note);
    return r;
}

void StepWriter::Send(ServerWire::Frame frame, uint64_t seq, std::string command, std::string note) {
    if (frame.bytes.empty()) {
        server_.records.ProtocolError(session_, "cannot build a frame for " + command);
        return;
    }
    OutMessage out;
    out.bytes = std::move(frame.bytes);
    output_.Queue(std::move(out), Record(seq, std::move(command), frame.bodyBytes, frame.flags, std::move(note)));
}

void StepWriter::Reply(const Step& step, const RequestInfo& info, const std::string& command) {
    uint64_t seq = step.seq.value_or(info.seq);
    const JsonTree::Value* request = info.body ? &info.body->Root() : nullptr;
    if (bodies_.WorldAnswers(step, command, request)) {
        const auto body = server_.world->Reply(command, request, server_.ServerSeconds());
        if (const std::string push = server_.world->PushBefore(command, request); body && !push.empty()) {
            Send(wire_.WriteReply(0, "ntf.dirty", push, false), 0, "ntf.dirty", "world push");
        }
        if (body) {
            Send(wire_.WriteGzippedReply(seq, command, *body), seq, command, "world");
            return;
        }
    }
    const bool replays = server_.scenario.replayStore && step.code == 0;
    if (replays && command == kBattleLogs) {
        // The stored replays of the asked group, whatever "data" the script gives.
        const Step listed = replays_.Listing(step, request);
        std::string json = bodies_.Body(listed, info, command);
        Send(wire_.WriteReply(seq, command, json, bodies_.Compress(listed, json)), seq, command, "replays");
        return;
    }
    std::string json = bodies_.Body(step, info, command);
    if (replays && command == kEnterBattle) {
        server_.replays.KeepEnterReply(json);
    }
    Send(wire_.WriteReply(seq, command, json, bodies_.Compress(step, json)), seq, command, {});
}

// A cut frame or a trickle: the frame's bytes under the WebSocket layer, half of them then an abort, or a byte at a
// time.
void StepWriter::Raw(const Step& step, const RequestInfo& info) {
    std::string json = bodies_.Body(step, info, step.command);
    uint64_t seq = step.seq.value_or(0);
    ServerWire::Frame frame = wire_.WriteReply(seq, step.command, json, bodies_.Compress(step, json));
    if (frame.bytes.empty()) {
        server_.records.ProtocolError(session_, "cannot build a frame for " + step.command);
        return;
    }
    OutMessage out;
    out.kind = OutMessage::Kind::Raw;
    out.bytes = WsFrameHeader(frame.bytes.size());
    const bool cut = step.action == StepAction::CutFrame;
    const size_t sent = cut ? frame.bytes.size() / 2 : frame.bytes.size();
    out.bytes.insert(out.bytes.end(), frame.bytes.begin(), frame.bytes.begin() + sent);
    out.byteMs = cut ? 0 : step.byteMs;
    out.thenAbort = cut;
    if (cut) {
        output_.Closing();
    }
    output_.Queue(std::move(out), Record(seq, step.command, frame.bodyBytes, frame.flags,
                                         cut ? "cut frame: " + std::to_string(sent) + " of " +
                                                   std::to_string(frame.bytes.size()) + " bytes, then abort"
                                             : "trickle, a byte every " + std::to_string(step.byteMs) + " ms"));
}

void StepWriter::Write(const Step& step, const RequestInfo& info) {
    const std::string command = !step.command.empty() ? step.command : info.command;
    switch (step.action) {
        case StepAction::Reply:
            Reply(step, info, command);
            break;
        case StepAction::Drop:
            break;
        case StepAction::Push: {
            std::string json = bodies_.Body(step, info, step.command);
            uint64_t seq = step.seq.value_or(0);
            Send(wire_.WriteReply(seq, step.command, json, bodies_.Compress(step, json)), seq, step.command, "push");
            break;
        }
        case StepAction::Burst: {
            std::string json = bodies_.Body(step, info, step.command);
            uint64_t seq = step.seq.value_or(0);
            // Every push of a burst has the same sequence number and body, so one frame serves them all.
            const ServerWire::Frame frame = wire_.WriteReply(seq, step.command, json, bodies_.Compress(step, json));
            for (uint32_t i = 0; i < step.count; ++i) {
                Send(frame, seq, step.command, "burst");
            }
            break;
        }
        case StepAction::NtfClose: {
            Step base;
            base.code = step.code;
            base.expireTime = step.expireTime;
            std::string json = bodies_.Body(base, RequestInfo{}, "ntf.close");
            Send(wire_.WriteReply(step.seq.value_or(0), "ntf.close", json, false), step.seq.value_or(0), "ntf.close",
                 "push");
            break;
        }
        case StepAction::Malformed: {
            std::string cmd = command.empty() ? std::string("ntf.dirty") : command;
            std::string json = bodies_.Body(step, info, cmd);
            uint64_t seq = step.seq.value_or(info.seq);
            Send(wire_.WriteMalformed(step.shape, seq, cmd, json), seq, cmd,
                 "malformed: " + std::string(FrameShapeName(step.shape)));
            break;
        }
        case StepAction::Text: {
            OutMessage out;
            out.kind = OutMessage::Kind::Text;
            out.bytes.assign(step.text.begin(), step.text.end());
            output_.Queue(std::move(out), Record(0, {}, step.text.size(), 0, "text message"));
            break;
        }
        case StepAction::Close: {
            OutMessage out;
            out.kind = OutMessage::Kind::Close;
            out.code = step.closeCode;
            out.reason = step.reason;
            output_.Closing();
            output_.Queue(std::move(out), Record(0, {}, 0, 0, "close, code " + std::to_string(step.closeCode)));
            break;
        }
        case StepAction::Abort: {
            OutMessage out;
            out.kind = OutMessage::Kind::Abort;
            output_.Closing();
            output_.Queue(std::move(out), Record(0, {}, 0, 0, "abort"));
            break;
        }
        case StepAction::CutFrame:
        case StepAction::Trickle:
            Raw(step, info);
            break;
        case StepAction::HugeLength: {
            OutMessage out;
            out.kind = OutMessage::Kind::Raw;
            out.bytes = WsFrameHeader(uint64_t{INT64_MAX});
            out.bytes.resize(out.bytes.size() + 16, 'x');
            output_.Queue(std::move(out), Record(0, {}, 0, 0, "WebSocket length field 2^63 - 1"));
            break;
        }
    }
}

std::vector<uint8_t> StepWriter::WsFrameHeader(uint64_t length) {
    std::vector<uint8_t> h{0x82};
    if (length < 126) {
        h.push_back(static_cast<uint8_t>(length));
    } else if (length <= 0xFFFF) {
        h.push_back(126);
        h.push_back(static_cast<uint8_t>(length >> 8));
        h.push_back(static_cast<uint8_t>(length));
    } else {
        h.push_back(127);
        for (int i = 7; i >= 0; --i) {
            h.push_back(static_cast<uint8_t>(length >> (8 * i)));
        }
    }
    return h;
}

}  // namespace wendle::devserver::detail
