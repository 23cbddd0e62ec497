// The connection's frame codec: the static state around one frame encoder and one frame decoder.
#include "net/CSTcpMsgProc.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/WireCodec.h"

namespace wendle {
namespace {

/// The codec's process-wide state, made on first use. The send side and the receive side
/// never share a buffer or a transform.
struct ProcState {
    bool svrSuportZip = false;  // SvrSuportZip
    WireSettings settings;
    wire::FrameEncoder encoder{static_cast<size_t>(CSTcpMsgProc::packBufferLength)};
    eng::json::RecordWriteBuffer json;  // the request's JSON text, reused
    wire::FrameDecoder decoder{wire::FrameSender::Server, static_cast<size_t>(CSTcpMsgProc::UnpackBufferLength)};
};

ProcState& State() { return eng::Global<ProcState>(); }

void LogError(std::string_view text) { eng::Logger::Write(eng::LogType::Error, text); }

}  // namespace

bool& CSTcpMsgProc::SvrSuportZip() { return State().svrSuportZip; }

int CSTcpMsgProc::CompressMinSize() { return State().settings.compressMinSize; }

void CSTcpMsgProc::SetCompressMinSize(int value) {
    if (value > 1024) {
        State().settings.compressMinSize = value;
    }
}

bool CSTcpMsgProc::SetSecret(std::string_view secret) {
    // Each side keeps its own transform; an unchanged secret keeps both. Both sides judge a
    // secret alike, so one the encoder rejects never reaches the decoder: neither changes.
    ProcState& s = State();
    return s.encoder.Cipher().SetSecret(secret) && s.decoder.Cipher().SetSecret(secret);
}

bool CSTcpMsgProc::TakeSecret(std::string& secret) {
    if (secret.empty() || !SetSecret(secret)) {
        return false;
    }
    volatile char* p = secret.data();  // volatile: the stores are not dropped as dead
    for (size_t i = 0; i < secret.size(); ++i) {
        p[i] = '\0';
    }
    secret.clear();
    State().decoder.WipeBuffers();
    eng::json::WipeReadBuffers();
    return true;
}

void CSTcpMsgProc::Configure(const WireSettings& settings) {
    ProcState& s = State();
    s.settings = settings;
    s.encoder.SetSettings(settings);
    s.decoder.SetSettings(settings);
}

const WireSettings& CSTcpMsgProc::Settings() { return State().settings; }

size_t CSTcpMsgProc::MaxFrameBytes() { return State().decoder.MaxFrameBytes(); }

size_t CSTcpMsgProc::ReceiveBufferBytes() { return State().decoder.HeldBytes(); }

std::vector<uint8_t> CSTcpMsgProc::Package(const CSTcpMsg& msg) {
    if (!msg.Req) {
        LogError("CSTcpMsgProc.Package: the envelope holds no request");
        return {};
    }
    return Package(*msg.Req);
}

std::vector<uint8_t> CSTcpMsgProc::Package(const CSTcpMsgReq& req) {
    ProcState& s = State();
    const eng::json::RecordInfo& info = req.GetSchema();
    const std::string_view command = req.GetCommand();
    if (command.empty()) {
        LogError("CSTcpMsgProc.Package: request class " + std::string(info.name) + " has no command");
        return {};
    }
    if (eng::Status written = s.json.Write(info, dynamic_cast<const void*>(&req)); !written) {
        LogError("CSTcpMsgProc.Package: " + written.error());
        return {};
    }
    const std::string_view text = s.json.Text();
    const std::span<const uint8_t> body(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // The login request is always compressed when the server allows it, whatever its size.
    // The login command is bound to the login request class alone, so the command tells it.
    const bool login = command == wire::kLoginCommand;
    const bool compress = s.svrSuportZip && (login || body.size() >= static_cast<size_t>(s.settings.compressMinSize));
    const auto form = wire::BodyFormOf(wire::FrameSender::Client, command, s.encoder.Cipher().HasSecret());
    std::vector<uint8_t> frame;
    if (!s.encoder.Encode(req.MsgSeqNum, command, body, compress, form, frame)) {
        LogError("CSTcpMsgProc.Package: request " + std::string(info.name) + " cannot be framed");
        return {};
    }
    return frame;
}

int CSTcpMsgProc::Package2(std::span<const uint8_t> orgD, std::span<uint8_t> output, size_t outputOffset) {
    if (outputOffset > output.size()) {
        return -1;
    }
    std::span<uint8_t> out = output.subspan(outputOffset);
    wire::WireCipher& cipher = State().encoder.Cipher();
    if (!cipher.HasSecret()) {
        return Package4(orgD, output, outputOffset);
    }
    auto n = cipher.Encipher(orgD, out);
    return n ? static_cast<int>(*n) : -1;
}

int CSTcpMsgProc::Package3(std::span<const uint8_t> orgD, bool bApply, std::span<uint8_t> outPut, size_t outOffSet) {
    if (outOffSet > outPut.size()) {
        return -1;
    }
    std::span<uint8_t> out = outPut.subspan(outOffSet);
    if (bApply) {
        if (out.size() < orgD.size()) {
            return -1;
        }
        wire::ApplyMask(orgD, out, State().settings.handshakeMask);
        return static_cast<int>(orgD.size());
    }
    wire::WireCipher& cipher = State().decoder.Cipher();
    if (!cipher.HasSecret()) {
        return Package4(orgD, outPut, outOffSet);
    }
    auto n = cipher.Decipher(orgD, out);
    return n ? static_cast<int>(*n) : -1;
}

int CSTcpMsgProc::Package4(std::span<const uint8_t> orgD, std::span<uint8_t> outPut, size_t outOffSet) {
    if (outOffSet > outPut.size() || outPut.size() - outOffSet < orgD.size()) {
        return -1;
    }
    if (!orgD.empty()) {
        std::memcpy(outPut.data() + outOffSet, orgD.data(), orgD.size());
    }
    return static_cast<int>(orgD.size());
}

namespace {

// The record of a received text, mapped within the settings' bounds; the header's number wins
// over any "MsgSeqNum" in the JSON.
std::shared_ptr<CSTcpMsgRsp> MapText(uint64_t seq, std::string_view command, std::string&& json,
                                     const WireSettings& settings) {
    eng::json::ReadLimits limits;
    limits.maxElements = settings.maxReplyElements;
    limits.maxBytes = settings.maxReplyBytes;
    std::shared_ptr<CSTcpMsgRsp> rsp = CSTcpMsgRsp::CreateReceived(command, std::move(json), limits);
    if (rsp) {
        rsp->MsgSeqNum = seq;
    }
    return rsp;
}

std::shared_ptr<CSTcpMsg> Envelope(std::shared_ptr<CSTcpMsgRsp> rsp) {
    if (!rsp) {
        return nullptr;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = std::move(rsp);
    return msg;
}

}  // namespace

std::shared_ptr<CSTcpMsgRsp> CSTcpMsgProc::Unpackage(std::span<const uint8_t> msgBuffer) {
    ProcState& s = State();
    auto decoded = s.decoder.Decode(msgBuffer);
    if (!decoded) {
        LogError("CSTcpMsgProc: dropped a received frame of " + std::to_string(msgBuffer.size()) +
                 " bytes: " + std::string(decoded.error().Text()));
        return nullptr;
    }
    return MapText(decoded->seq, decoded->command, std::move(decoded->json), s.settings);
}

eng::Result<ReceivedBody, DroppedFrame> CSTcpMsgProc::UnpackageBody(std::span<const uint8_t> msgBuffer) {
    ProcState& s = State();
    auto decoded = s.decoder.Decode(msgBuffer);
    if (!decoded) {
        DroppedFrame dropped;
        dropped.reason = std::string(decoded.error().Text());
        LogError("CSTcpMsgProc: dropped a received frame of " + std::to_string(msgBuffer.size()) +
                 " bytes: " + dropped.reason);
        // A body that does not decipher or inflate still came with a header that names its
        // request: the caller can fail that request now instead of at its time-out.
        if (auto view = wire::ParseFrame(msgBuffer)) {
            dropped.headerRead = true;
            dropped.seq = view->seq;
            dropped.command = std::string(view->command);
        }
        return eng::Fail(std::move(dropped));
    }
    return ReceivedBody{decoded->seq, std::string(decoded->command), std::move(decoded->json)};
}

std::shared_ptr<CSTcpMsg> CSTcpMsgProc::ErrorReplyFor(const DroppedFrame& dropped) {
    if (!dropped.headerRead) {
        return nullptr;
    }
    std::shared_ptr<CSTcpMsgRsp> rsp = CSTcpMsgRsp::MakeErrorReply(dropped.command);
    if (rsp) {
        rsp->MsgSeqNum = dropped.seq;
    }
    return Envelope(std::move(rsp));
}

std::shared_ptr<CSTcpMsg> CSTcpMsgProc::MapBody(ReceivedBody&& body) {
    return Envelope(MapText(body.seq, body.command, std::move(body.json), State().settings));
}

std::shared_ptr<CSTcpMsg> CSTcpMsgProc::UnpackageToMsg(std::span<const uint8_t> msgbuff) {
    return Envelope(Unpackage(msgbuff));
}

void CSTcpMsgProc::ByteBigEndianReverse(std::span<uint8_t> data) {
    if constexpr (std::endian::native == std::endian::little) {
        std::reverse(data.begin(), data.end());
    }
}

}  // namespace wendle
