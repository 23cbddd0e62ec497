// One request in the connection's send queue, waiting for its turn to be written.
#pragma once

#include <cstdint>
#include <memory>

#include "net/fwd.h"

namespace wendle {

/// A queued request. Entries come from an object pool.
struct MsgSendInfo {
    uint64_t MessageNum = 0;        ///< process-wide number of the entry, never 0
    std::shared_ptr<CSTcpMsg> Msg;  ///< the envelope to write
    double InitTime = 0;            ///< when the entry was made

    /// Lets go of the envelope.
    void Dispose() { Msg.reset(); }
};

}  // namespace wendle
