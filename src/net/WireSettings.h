// Settings of the wire codec that client and local server must agree on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wendle {

/// Values the frame codec is built with. The local game server uses the same defaults, so a
/// client and server made from one build always understand each other.
struct WireSettings {
    uint8_t handshakeMask = 0x5C;  ///< XOR mask over every byte of the key-handshake reply body
    /// Largest decompressed body accepted; larger frames are dropped. A login reply runs to a
    /// few MiB (the largest seen, 1.7 MB); the bound leaves it ample room and keeps a few
    /// compressed bytes from becoming gigabytes.
    size_t maxInflatedBody = size_t{16} << 20;
    int compressMinSize = 1024;  ///< request bodies from this size on are compressed, when the server allows it

    // What a received body may grow into once parsed and mapped onto its records (the
    // client's side only; see eng::json::ReadLimits for how each is counted). A frame past
    // either is dropped and logged, and a request it answers fails at once with an error reply.
    // The defaults fit the largest login reply seen several times over: its 1.7 MB of text hold
    // 0.55 million elements and map to 3.8 MB.
    size_t maxReplyElements = size_t{4} << 20;  ///< elements of the body's JSON text
    size_t maxReplyBytes = size_t{64} << 20;    ///< bytes of the records, lists, maps and texts it maps to
};

}  // namespace wendle
