// The test protocol client.
#include "ProtocolClient.h"

#include "engine/codec/CodecResult.h"
#include "engine/json/JsonTree.h"

namespace wendle::test {

// The handlers capture `this`, so the client must stay at one address while the socket can still
// call them. Nothing connects here: the handlers are attached first and the caller runs Open()
// afterwards.
ProtocolClient::ProtocolClient(eng::Engine& engine, const std::string& url, bool handshakeOnOpen)
    : socket_(engine, url), handshakeOnOpen_(handshakeOnOpen) {
    eng::WebSocket::Handlers h;
    h.opened = [this] {
        opened = true;
        if (handshakeOnOpen_) {
            SendHandshake();
        }
    };
    h.text = [this](std::string_view t) { texts.emplace_back(t); };
    h.binary = [this](std::span<const uint8_t> b) { OnBinary(b); };
    h.closed = [this](uint16_t code, std::string_view reason) {
        closed = true;
        closeCode = code;
        closeReason = reason;
    };
    h.error = [this](std::string_view why) { error = why.empty() ? "error" : std::string(why); };
    socket_.Attach(std::move(h));
}

void ProtocolClient::SendHandshake() { Send(std::string(wire::kHandshakeCommand)); }

uint64_t ProtocolClient::Send(const std::string& command, const std::string& fields, bool compress, bool encipher) {
    // The number is used up even if Encode fails and nothing is sent; a caller waiting on Reply()
    // for it then waits in vain.
    uint64_t seq = nextSeq_++;
    auto tree = eng::json::JsonTree::Parse(fields);
    eng::json::JsonTree body;
    body.Root().SetObject();
    body.Root().AddMember("MsgSeqNum", seq, body.GetAllocator());
    // Text that does not parse, or parses to something other than an object, adds nothing: the
    // body then holds only "MsgSeqNum".
    if (tree && tree->Root().IsObject()) {
        for (auto& m : tree->Root().GetObject()) {
            // Name and value are copied with the body's allocator because `tree` and its memory
            // end with this call.
            eng::json::JsonTree::Value name(m.name, body.GetAllocator());
            eng::json::JsonTree::Value value(m.value, body.GetAllocator());
            body.Root().AddMember(name, value, body.GetAllocator());
        }
    }
    std::string json = body.ToString();
    // The form follows the encoder's present state, so the same command may go out differently
    // before and after the handshake reply has set the secret.
    auto form = wire::BodyFormOf(wire::FrameSender::Client, command, encoder_.Cipher().HasSecret());
    if (!encipher) {
        form = wire::BodyForm::Plain;
    }
    std::vector<uint8_t> frame;
    if (encoder_.Encode(seq, command, eng::codec::AsBytes(json), compress, form, frame)) {
        socket_.Send(frame);
    }
    return seq;
}

void ProtocolClient::OnBinary(std::span<const uint8_t> bytes) {
    auto decoded = decoder_.Decode(bytes);
    if (!decoded) {
        dropped.push_back(decoded.error().kind);
        return;
    }
    Received r{decoded->seq, decoded->flags, std::string(decoded->command), decoded->json};
    // Only the first handshake reply is evaluated. A later one is still recorded in `frames` but
    // leaves code, secret and zip alone.
    if (r.command == wire::kHandshakeCommand && !handshakeCode) {
        auto tree = eng::json::JsonTree::Parse(r.json);
        if (tree && tree->Root().IsObject()) {
            const auto& root = tree->Root();
            // A missing or non-integer code is kept as -1, so `handshakeCode` still shows that a
            // reply came.
            handshakeCode = root.HasMember("code") && root["code"].IsInt() ? root["code"].GetInt() : -1;
            if (*handshakeCode == 0 && root.HasMember("data") && root["data"].IsObject()) {
                const auto& data = root["data"];
                if (data.HasMember("secret") && data["secret"].IsString()) {
                    secret = data["secret"].GetString();
                }
                if (data.HasMember("zip") && data["zip"].IsInt()) {
                    zip = data["zip"].GetInt();
                }
                // True only when both directions took the secret, so a test that waits for this
                // flag can send enciphered frames and read the enciphered answers.
                handshakeDone = encoder_.Cipher().SetSecret(secret) && decoder_.Cipher().SetSecret(secret);
            }
        }
    }
    frames.push_back(std::move(r));
}

std::vector<ProtocolClient::Received> ProtocolClient::Of(const std::string& command) const {
    std::vector<Received> out;
    for (const auto& f : frames) {
        if (f.command == command) {
            out.push_back(f);
        }
    }
    return out;
}

std::optional<ProtocolClient::Received> ProtocolClient::Reply(uint64_t seq, const std::string& command) const {
    // Sequence number and command must both match; a frame with the same number under another
    // command is passed over.
    for (const auto& f : frames) {
        if (f.seq == seq && f.command == command) {
            return f;
        }
    }
    return std::nullopt;
}

}  // namespace wendle::test
