// Settings of the wire codec that client and local server must agree on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wendle {

/// Values the frame codec is built with. The local game server uses the same defaults, so a
/// client and server made from one build always understand each other.
struct WireSettings {
    uint8_t handshakeMask = 0x5C;  ///< XOR mask over every byte of the key-handshake reply body
    size_t maxInflatedBody =
        size_t{64}
        << 20;  ///< largest decompressed body accepted (a login reply runs to many MiB); larger frames are dropped
    int compressMinSize = 1024;  ///< request bodies from this size on are compressed, when the server allows it
};

}  // namespace wendle
