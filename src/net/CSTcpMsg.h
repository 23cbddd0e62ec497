// The envelope of one exchange with the game server: a request record, a response record, or both.
#pragma once

#include <functional>
#include <memory>

#include "net/fwd.h"

namespace wendle {

/// One exchange: built by the sender around a request, or by the codec around a received
/// record. Shared by the sender, the send queue and the callback; never pooled.
class CSTcpMsg {
public:
    /// Receives the reply's envelope, or null when the request timed out or the connection was lost.
    using Callback = std::function<void(const std::shared_ptr<CSTcpMsg>&)>;

    std::shared_ptr<CSTcpMsgReq> Req;  ///< the request; null in an envelope built from a received frame
    std::shared_ptr<CSTcpMsgRsp> Rsp;  ///< the response or push; null in an envelope being sent

    /// The response as its own class; null when there is none or it is of another class.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> RspAs() const {
        return std::dynamic_pointer_cast<T>(Rsp);
    }
    /// The request as its own class; null when there is none or it is of another class.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> ReqAs() const {
        return std::dynamic_pointer_cast<T>(Req);
    }
};

}  // namespace wendle
