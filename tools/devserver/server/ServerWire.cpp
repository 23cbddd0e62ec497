// The server's mirror of the client codec.
#include "devserver/server/ServerWire.h"

#include "engine/codec/Cipher.h"
#include "engine/codec/Compression.h"
#include "net/WireCodec.h"
#include "net/WireFrame.h"

namespace wendle::devserver {
namespace {

using eng::codec::AsBytes;
using eng::codec::Bytes;

// Stores `v` most significant byte first: 4 at offset 10 puts 00 00 00 04 into bytes 10 to 13. It
// overwrites in place without growing the frame, so `at + 3` must already lie inside it.
void PutU32(std::vector<uint8_t>& frame, size_t at, uint32_t v) {
    frame[at] = static_cast<uint8_t>(v >> 24);
    frame[at + 1] = static_cast<uint8_t>(v >> 16);
    frame[at + 2] = static_cast<uint8_t>(v >> 8);
    frame[at + 3] = static_cast<uint8_t>(v);
}

// Text that does not parse and valid JSON with another root, such as `[1]`, both give nullopt, so
// callers report the two cases alike.
std::optional<eng::json::JsonTree> ParseObject(std::span<const uint8_t> text) {
    auto tree = eng::json::JsonTree::Parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!tree || !tree->Root().IsObject()) {
        return std::nullopt;
    }
    return std::move(tree).value();
}

}  // namespace

std::string_view RequestErrorText(RequestError error) {
    switch (error) {
        case RequestError::None:
            return "read";
        case RequestError::Frame:
            return "malformed frame";
        case RequestError::NotEnciphered:
            return "body not enciphered although the connection has a secret";
        case RequestError::Cipher:
            return "body does not decipher with the connection's secret";
        case RequestError::Inflate:
            return "body flagged as gzip does not decompress";
        case RequestError::NotJson:
            return "body is not a JSON object";
    }
    return "unknown";
}

ServerWire::ServerWire(WireSettings settings) : settings_(settings) {}
ServerWire::~ServerWire() = default;

// The new transform is complete before it replaces `aes_`, so both failing exits leave the
// previous secret in use.
bool ServerWire::SetSecret(std::string_view secret) {
    if (secret.empty()) {
        aes_.reset();
        return true;
    }
    if (!wire::WireCipher::IsValidSecret(secret)) {
        return false;
    }
    // The initialisation vector is the first cipher block of the secret itself, so nothing but the
    // secret has to be exchanged. The form check above guarantees that there are enough bytes for
    // `first`.
    auto key = AsBytes(secret);
    auto aes = eng::codec::AesCbc::Create(key, key.first(eng::codec::kAesBlock));
    if (!aes) {
        return false;
    }
    aes_ = std::make_unique<eng::codec::AesCbc>(std::move(aes).value());
    return true;
}

// Looks at the bytes as they travelled, with no deciphering. ReadRequest uses it to tell a body
// sent in the clear from one under a wrong cipher; the inflate cap holds here too.
bool ServerWire::IsJsonText(std::span<const uint8_t> data, bool gzipped) const {
    if (!gzipped) {
        return ParseObject(data).has_value();
    }
    auto inflated = eng::codec::GzipDecompress(data, settings_.maxInflatedBody);
    return inflated && ParseObject(inflated.value()).has_value();
}

// Undoes the sender's steps in reverse order: frame, cipher, gzip, JSON. The first step that fails
// decides the RequestError.
eng::Result<Request, RequestFailure> ServerWire::ReadRequest(std::span<const uint8_t> frame) {
    using Read = eng::Result<Request, RequestFailure>;
    auto fail = [](RequestError why, std::string_view what = {}) -> Read {
        return eng::Fail(RequestFailure{why, what.empty() ? std::string(RequestErrorText(why)) : std::string(what)});
    };
    auto view = wire::ParseFrame(frame);
    if (!view) {
        return fail(RequestError::Frame, wire::FrameErrorText(view.error()));
    }
    const bool gzipped = view->Compressed();
    Bytes plain;
    // `data` views the output of the latest stage, while `plain` and `inflated` own the bytes.
    // Both buffers are therefore declared at function level and must outlive the parse below.
    std::span<const uint8_t> data = view->body;
    if (aes_) {
        auto deciphered = aes_->Decrypt(view->body);
        if (!deciphered) {
            // Tell a client that forgot to encipher from one whose cipher is wrong.
            return fail(IsJsonText(view->body, gzipped) ? RequestError::NotEnciphered : RequestError::Cipher);
        }
        plain = std::move(deciphered).value();
        data = plain;
    }
    // A plain body that happened to decipher still reads as the protocol error it is.
    auto plainError = [&](RequestError otherwise) {
        // Tests `view->body` and not `data`, because by now `data` may hold the meaningless result
        // of deciphering plain text. Without a secret the caller's own error stands.
        return fail(aes_ && IsJsonText(view->body, gzipped) ? RequestError::NotEnciphered : otherwise);
    };
    Bytes inflated;
    if (gzipped) {
        auto out = eng::codec::GzipDecompress(data, settings_.maxInflatedBody);
        if (!out) {
            return plainError(RequestError::Inflate);
        }
        inflated = std::move(out).value();
        data = inflated;
    }
    auto tree = ParseObject(data);
    if (!tree) {
        return plainError(RequestError::NotJson);
    }
    Request req;
    req.seq = view->seq;
    req.flags = view->flags;
    req.command.assign(view->command);
    // This is the length on the wire, before deciphering and inflating, so it can differ from the
    // size of the JSON text.
    req.bodyBytes = view->body.size();
    req.body = std::move(*tree);
    return req;
}

// Needs `aes_` to be set. If the cipher fails, the body comes back empty and no error is reported.
std::vector<uint8_t> ServerWire::Encipher(std::span<const uint8_t> plain) {
    auto out = aes_->Encrypt(plain);
    return out ? std::move(out).value() : Bytes{};
}

// The shared wire rules choose the form from the sender, the command and whether a secret is set.
// Masking keeps the length; enciphering pads to whole blocks.
std::vector<uint8_t> ServerWire::BodyOf(std::string_view command, std::span<const uint8_t> data) {
    switch (wire::BodyFormOf(wire::FrameSender::Server, command, aes_ != nullptr)) {
        case wire::BodyForm::Plain:
            break;
        case wire::BodyForm::Masked: {
            Bytes masked(data.size());
            wire::ApplyMask(data, masked, settings_.handshakeMask);
            return masked;
        }
        case wire::BodyForm::Enciphered:
            return Encipher(data);
    }
    return {data.begin(), data.end()};
}

ServerWire::Frame ServerWire::WriteReply(uint64_t seq, std::string_view command, std::string_view json, bool gzip) {
    uint8_t flags = 0;
    std::span<const uint8_t> data = AsBytes(json);
    Bytes zipped;
    if (gzip) {
        // Compression has to come before masking or enciphering. When it fails, the text goes out
        // uncompressed with flags 0, so the flag still matches the body.
        if (auto z = eng::codec::GzipCompress(data)) {
            zipped = std::move(z).value();
            data = zipped;
            flags = wire::kFlagGzip;
        }
    }
    return FrameOf(seq, flags, command, data);
}

// The flag is set without inspecting the bytes, so `gzipped` must really be gzip data. Masking or
// enciphering still happens here, per connection, which is why one compressed body can serve
// several connections.
ServerWire::Frame ServerWire::WriteGzippedReply(uint64_t seq, std::string_view command,
                                                std::span<const uint8_t> gzipped) {
    return FrameOf(seq, wire::kFlagGzip, command, gzipped);
}

ServerWire::Frame ServerWire::FrameOf(uint64_t seq, uint8_t flags, std::string_view command,
                                      std::span<const uint8_t> data) {
    Frame f;
    f.flags = flags;
    Bytes body = BodyOf(command, data);
    f.bodyBytes = body.size();
    // On failure the bytes are emptied, while `flags` and `bodyBytes` still describe the attempt;
    // callers must test `bytes`.
    if (wire::WriteFrame(seq, f.flags, command, body, f.bytes) != wire::FrameError::None) {
        f.bytes.clear();
    }
    return f;
}

// Wrong length fields are patched into a finished frame so that the other fields stay right.
// Broken bodies are prepared first and then framed by the shared writer, so the layout around them
// is valid.
ServerWire::Frame ServerWire::WriteMalformed(FrameShape shape, uint64_t seq, std::string_view command,
                                             std::string_view json) {
    Frame f;
    switch (shape) {
        case FrameShape::Short:
            f = WriteReply(seq, command, json, false);
            // Cuts a valid frame one byte below the minimum; `bodyBytes` keeps the length from
            // before the cut.
            f.bytes.resize(wire::kMinFrameSize - 1);
            return f;
        case FrameShape::Remaining4:
            f = WriteReply(seq, command, json, false);
            PutU32(f.bytes, 10, 4);
            return f;
        case FrameShape::LengthMismatch:
            f = WriteReply(seq, command, json, false);
            // The field at offset 10 counts the bytes after itself, that is from offset 14. A
            // frame of 100 bytes should say 86, and this writes 87.
            PutU32(f.bytes, 10, static_cast<uint32_t>(f.bytes.size() - 14 + 1));
            return f;
        case FrameShape::CommandEmpty: {
            // The body keeps the form of `command` although the frame names none.
            Bytes body = BodyOf(command, AsBytes(json));
            f.bodyBytes = body.size();
            (void)wire::WriteFrame(seq, 0, {}, body, f.bytes);
            return f;
        }
        case FrameShape::BodyOverrun:
            f = WriteReply(seq, command, json, false);
            // The body length field follows the command text. A 64-byte body is announced as 74,
            // while the remaining length stays correct, so the fault shows only when the body is
            // measured.
            PutU32(f.bytes, wire::kFixedHeaderSize + command.size(), static_cast<uint32_t>(f.bodyBytes + 10));
            return f;
        case FrameShape::NegativeBody:
            f = WriteReply(seq, command, json, false);
            // All bits set is -1 when the field is read as a signed 32-bit number.
            PutU32(f.bytes, wire::kFixedHeaderSize + command.size(), 0xFFFFFFFFu);
            return f;
        case FrameShape::NotBlocks: {
            Bytes body = BodyOf(command, AsBytes(json));
            if (!body.empty()) {
                // An enciphered body of 32 bytes becomes 31, which is no multiple of the 16-byte
                // block.
                body.pop_back();
            }
            f.bodyBytes = body.size();
            (void)wire::WriteFrame(seq, 0, command, body, f.bytes);
            return f;
        }
        case FrameShape::BadPadding: {
            // Whole blocks whose last plain byte (a space, 0x20) is no valid PKCS#7 pad length.
            std::string padded(json);
            // Adds 1 to 16 spaces: 20 bytes get 12, and 32 bytes get a full 16. The text thus ends
            // in a space even when it already filled whole blocks.
            padded.append(eng::codec::kAesBlock - padded.size() % eng::codec::kAesBlock, ' ');
            Bytes body(padded.begin(), padded.end());
            if (aes_) {  // the transform adds a pad block: encipher, then drop it
                Bytes enc = Encipher(AsBytes(padded));
                // In CBC a block depends on the blocks before it, not on later ones, so cutting
                // the pad block leaves the rest decipherable. The reader then takes the last space
                // for the pad length.
                enc.resize(padded.size());
                body = std::move(enc);
            }
            f.bodyBytes = body.size();
            (void)wire::WriteFrame(seq, 0, command, body, f.bytes);
            return f;
        }
        case FrameShape::BadGzip: {
            Bytes body = BodyOf(command, AsBytes(json));
            // The flag is set although nothing was compressed: the body deciphers normally and
            // fails at the gunzip step.
            f.flags = wire::kFlagGzip;
            f.bodyBytes = body.size();
            (void)wire::WriteFrame(seq, f.flags, command, body, f.bytes);
            return f;
        }
        case FrameShape::BadJson:
            return WriteReply(seq, command, "{\"code\":0,", false);
        case FrameShape::UnknownCommand:
            return WriteReply(seq, "game.noSuchCommand", json, false);
        case FrameShape::TrailingBytes:
            f = WriteReply(seq, command, json, false);
            f.bytes.insert(f.bytes.end(), {0xde, 0xad, 0xbe, 0xef, 0x00});
            // The remaining length is rewritten to include the five extra bytes, while the body
            // length stays as it was. The frame is consistent, with spare bytes behind the body.
            PutU32(f.bytes, 10, static_cast<uint32_t>(f.bytes.size() - 14));
            return f;
        case FrameShape::Plain: {
            // Goes round BodyOf, so the text is neither masked nor enciphered whatever the command
            // or secret.
            auto plainBytes = AsBytes(json);
            f.bodyBytes = plainBytes.size();
            (void)wire::WriteFrame(seq, 0, command, plainBytes, f.bytes);
            return f;
        }
        case FrameShape::GzipBomb: {
            // Spaces after the JSON: the text would be valid, were it not one byte too long.
            std::string big(json);
            big.resize(settings_.maxInflatedBody + 1, ' ');
            return WriteReply(seq, command, big, true);
        }
        case FrameShape::DeepJson: {
            constexpr size_t kDepth = 100'000;
            std::string deep = R"({"code":0,"data":)";
            deep.append(kDepth, '[');
            deep.append(kDepth, ']');
            deep += '}';
            // Sent uncompressed and well formed, so the nesting depth is what the reader has to
            // cope with.
            return WriteReply(seq, command, deep, false);
        }
        case FrameShape::Oversize: {
            std::string big(json);
            big.resize(size_t{4} << 20, ' ');
            return WriteReply(seq, command, big, false);
        }
    }
    // Reached only for a value outside the enumeration; the frame then has no bytes.
    return f;
}

}  // namespace wendle::devserver
