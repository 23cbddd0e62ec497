// The frame codec of the game-server connection: request envelopes to frames, frames to response records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ResultFwd.h"
#include "net/fwd.h"
#include "net/ReceivedBody.h"
#include "net/WireSettings.h"

namespace wendle {

/// The codec of the one game-server connection. Static, as the connection is one per process:
/// it holds the per-connection secret, the server's compression switch and the work buffers
/// (global state: a reset drops them, and the next use starts from the defaults).
/// Writing and reading both run on the main thread; the two sides keep separate buffers and
/// cipher transforms. Bodies, secrets, tickets and sessions are never logged.
class CSTcpMsgProc {
public:
    static constexpr int UnpackBufferLength = 3145728;  ///< receive work buffer (3 MiB): larger bodies are dropped
    static constexpr int packBufferLength = 1048576;    ///< send work buffer (1 MiB); grows for a larger body

    /// The server accepts compressed request bodies (sic); set from the key-handshake reply and
    /// kept until the next one. False in a fresh process.
    [[nodiscard]] static bool& SvrSuportZip();

    /// Compression threshold in bytes (1024, or the settings' value).
    [[nodiscard]] static int CompressMinSize();
    /// Sets the threshold; values of 1024 and below are ignored.
    static void SetCompressMinSize(int value);

    /// The write-only `Secret`: an empty value clears the secret and drops the transforms. A
    /// value that is not 32 ASCII characters is rejected (false, the secret unchanged); the
    /// connection treats that as a failed handshake.
    static bool SetSecret(std::string_view secret);
    /// SetSecret from a copy that must not outlive the handshake: on success `secret` is
    /// overwritten and emptied, and so are the receive side's work buffers and the JSON
    /// reader's, which held the reply it came in. False (and nothing wiped) when it is rejected.
    static bool TakeSecret(std::string& secret);
    /// The handshake mask, the inflate cap and the compression threshold; the local server uses
    /// the same defaults.
    static void Configure(const WireSettings& settings);
    [[nodiscard]] static const WireSettings& Settings();

    /// The largest frame the receive side reads: the longest command, a body of
    /// UnpackBufferLength bytes and the layout's fields. A transport refuses larger messages.
    [[nodiscard]] static size_t MaxFrameBytes();
    /// Bytes the receive side's work buffers hold now: at most UnpackBufferLength and one cipher
    /// block, and the inflate cap of the settings and one byte.
    [[nodiscard]] static size_t ReceiveBufferBytes();

    /// The frame of `msg.Req`; empty when there is no request or it cannot be framed (logged).
    [[nodiscard]] static std::vector<uint8_t> Package(const CSTcpMsg& msg);
    /// The frame of a request record; empty when it cannot be framed (logged, not sent).
    [[nodiscard]] static std::vector<uint8_t> Package(const CSTcpMsgReq& req);
    /// The body enciphered (or copied when there is no secret) into `output` from `outputOffset`;
    /// the number of bytes written, or -1 when it does not fit or does not encipher.
    static int Package2(std::span<const uint8_t> orgD, std::span<uint8_t> output, size_t outputOffset);
    /// A received body unmasked (`bApply`), deciphered (secret set) or copied into `outPut` from
    /// `outOffSet`; the number of bytes written, or -1 when it does not fit or does not decipher.
    static int Package3(std::span<const uint8_t> orgD, bool bApply, std::span<uint8_t> outPut, size_t outOffSet);
    /// The body copied unchanged into `outPut` from `outOffSet`; its length, or -1 when it does not fit.
    static int Package4(std::span<const uint8_t> orgD, std::span<uint8_t> outPut, size_t outOffSet);

    /// The response record of a received frame, its MsgSeqNum taken from the header; null when
    /// the frame is dropped (malformed, does not decipher or decompress within the inflate cap,
    /// or no response class). A body that does not map (no JSON object, past the settings'
    /// element or byte bound) gives an error reply (CSTcpMsgRsp::IsErrorReply) in its place, so
    /// that the request it answers can fail at once.
    [[nodiscard]] static std::shared_ptr<CSTcpMsgRsp> Unpackage(std::span<const uint8_t> msgBuffer);
    /// A received frame read as far as its text: checked, deciphered and inflated as Unpackage
    /// does, not mapped. A dropped frame (logged) gives why, with its header's sequence number
    /// and command when the header reads, so that the request it answers can fail at once.
    [[nodiscard]] static eng::Result<ReceivedBody, DroppedFrame> UnpackageBody(std::span<const uint8_t> msgBuffer);
    /// The envelope of an error reply (CSTcpMsgRsp::IsErrorReply) in place of a dropped frame
    /// whose header reads, with its sequence number; null when the header does not read or its
    /// command has no response class.
    [[nodiscard]] static std::shared_ptr<CSTcpMsg> ErrorReplyFor(const DroppedFrame& dropped);
    /// The envelope of a body read by UnpackageBody, its record mapped as Unpackage maps it (an
    /// error reply for a text that does not map); null when the command has no response class.
    [[nodiscard]] static std::shared_ptr<CSTcpMsg> MapBody(ReceivedBody&& body);
    /// A new envelope whose Rsp is Unpackage's record (and whose Req is empty); null when dropped.
    [[nodiscard]] static std::shared_ptr<CSTcpMsg> UnpackageToMsg(std::span<const uint8_t> msgbuff);

    /// Reverses `data` in place on a little-endian machine, so that numbers read with the
    /// machine's byte order come out big-endian; nothing on a big-endian machine.
    static void ByteBigEndianReverse(std::span<uint8_t> data);
};

}  // namespace wendle
