// WebSocket sessions over plain TCP.
#include "engine/net/detail/WsSessionOpening.h"
#include "engine/net/detail/WsSessionTraffic.h"

namespace eng::net_detail {

// Makes the unencrypted session; both detail headers are needed, since they define the operations
// that WsSession<false> instantiates here.
std::shared_ptr<WsSessionBase> MakePlainWsSession(IoCore& core, std::shared_ptr<WsLink> link, Url url,
                                                  WebSocketOptions options) {
    // No TLS context: the constructor dereferences it only when Secure is true.
    return std::make_shared<WsSession<false>>(core, std::move(link), std::move(url), std::move(options), nullptr);
}

}  // namespace eng::net_detail
