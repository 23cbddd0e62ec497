// A received frame read as far as its JSON text, before the text is mapped onto its record, or why it was not.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {

/// A received frame deciphered and inflated: what is left to do is mapping its text, which
/// needs no secret of the socket it came on.
struct ReceivedBody {
    uint64_t seq = 0;     ///< the header's sequence number
    std::string command;  ///< the header's command
    std::string json;     ///< the body's text, with room to be read in place
};

/// A received frame that was dropped before its text, with what its header told: a frame whose
/// header reads still names the request it answers, which can then fail at once.
struct DroppedFrame {
    bool headerRead = false;  ///< the header reads: `seq` and `command` are the frame's
    uint64_t seq = 0;         ///< the header's sequence number
    std::string command;      ///< the header's command, the peer's text (escape it before logging)
    std::string reason;       ///< why the frame was dropped ("body does not decipher", ...)
};

}  // namespace wendle
