// Fuzz target: a received frame to a response record, through the connection's codec and the
// command table, onto a reply of nested lists and maps. The mode byte says whether the codec
// holds a secret and whether the reply bounds are tight. A record takes its sequence number and
// command from the header; one that maps stays within the bounds and, written out and sent again
// as the server sends it, maps to the same record; one that does not is an error reply. A frame
// dropped before its text names the header's sequence number and command when the header reads.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/RecordMapper.h"
#include "FuzzRecords.gen.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgProc.h"
#include "net/CSTcpMsgRsp.h"
#include "net/MsgCommandTable.h"
#include "net/WireCodec.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

constexpr std::string_view kSecret = "0123456789abcdef0123456789abcdef";

std::string JsonOf(const CSTcpMsgRsp& rsp) {
    std::string out;
    fuzz::Check(eng::json::WriteRecord(rsp.GetSchema(), dynamic_cast<const void*>(&rsp), out).ok(),
                "a mapped reply can be written");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // The fuzz records, bound to their command for the whole run.
    static ScopedCommandRows rows{fuzz::FuzzCommandRows()};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, frame] = fuzz::SplitMode(data, size);
    const bool secret = (mode & 1) != 0;
    fuzz::Check(CSTcpMsgProc::SetSecret(secret ? kSecret : std::string_view()), "the secret is taken");
    WireSettings settings;
    if (mode & 2) {
        settings.maxReplyElements = 200;
        settings.maxReplyBytes = 8192;
    }
    CSTcpMsgProc::Configure(settings);

    std::shared_ptr<CSTcpMsg> msg = CSTcpMsgProc::UnpackageToMsg(frame);
    auto view = wire::ParseFrame(frame);
    if (!msg) {
        auto body = CSTcpMsgProc::UnpackageBody(frame);
        if (body) {
            return 0;  // it reads, and its command has no record
        }
        const DroppedFrame& dropped = body.error();
        fuzz::Check(dropped.headerRead == view.ok(), "a dropped frame names its header exactly when it reads");
        fuzz::Check(!dropped.reason.empty(), "a dropped frame says why");
        if (view) {
            fuzz::Check(dropped.seq == view->seq && dropped.command == view->command,
                        "a dropped frame names the header's sequence number and command");
        }
        if (std::shared_ptr<CSTcpMsg> error = CSTcpMsgProc::ErrorReplyFor(dropped)) {
            fuzz::Check(error->Rsp && !error->Req && error->Rsp->IsErrorReply() && view.ok() &&
                            error->Rsp->MsgSeqNum == view->seq && error->Rsp->Command() == view->command,
                        "the error reply for a dropped frame answers the request its header names");
        }
        return 0;
    }
    fuzz::Check(msg->Rsp && !msg->Req, "a received envelope holds a response only");
    const CSTcpMsgRsp& rsp = *msg->Rsp;
    fuzz::Check(view.ok(), "a frame that maps reads");
    fuzz::Check(rsp.MsgSeqNum == view->seq, "the header's sequence number wins");
    fuzz::Check(rsp.Command() == view->command, "the record knows its command");
    if (rsp.IsErrorReply()) {
        fuzz::Check(rsp.code == CSTcpMsgRsp::ErrorReplyCode && rsp.OrginJson().empty() && rsp.MappedBytes() == 0,
                    "an error reply carries its code and nothing of the text");
        return 0;
    }
    fuzz::Check(rsp.MappedBytes() <= settings.maxReplyBytes, "a reply maps within the byte bound");
    const std::string& problem = rsp.CodeProblem();
    fuzz::Check(problem.empty() || problem == "code is missing" || problem == "code is not an integer" ||
                    problem == "code is out of range",
                "a code that is no result code is said to be missing, no integer or out of range");
    CSTcpMsgProc::Configure(WireSettings{});  // written out, the record may hold more elements

    const std::string first = JsonOf(rsp);
    wire::FrameEncoder encoder(1 << 20, CSTcpMsgProc::Settings());
    if (secret) {
        fuzz::Check(encoder.Cipher().SetSecret(kSecret), "the test secret is taken");
    }
    std::vector<uint8_t> again;
    const auto form = wire::BodyFormOf(wire::FrameSender::Server, view->command, secret);
    const auto body = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(first.data()), first.size());
    if (!encoder.Encode(view->seq, view->command, body, view->Compressed(), form, again)) {
        return 0;  // a reply too large for one frame once written out
    }
    std::shared_ptr<CSTcpMsgRsp> back = CSTcpMsgProc::Unpackage(again);
    if (!back && again.size() - view->command.size() > static_cast<size_t>(CSTcpMsgProc::UnpackBufferLength)) {
        return 0;  // written out it no longer fits the receive buffer
    }
    fuzz::Check(back != nullptr, "a written reply maps again");
    fuzz::Check(JsonOf(*back) == first, "a written reply maps to the same record");
    return 0;
}
