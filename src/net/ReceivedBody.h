// A received frame read as far as its JSON text, before the text is mapped onto its record.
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

}  // namespace wendle
