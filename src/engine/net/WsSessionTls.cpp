// WebSocket sessions over TLS.
#include "engine/net/detail/WsSession.h"

namespace eng::net_detail {

std::shared_ptr<WsSessionBase> MakeTlsWsSession(IoCore& core, std::shared_ptr<WsLink> link, Url url,
                                                WebSocketOptions options, std::string& error) {
    std::shared_ptr<asio::ssl::context> tls = MakeClientTlsContext(options.tls, &error);
    if (!tls) {
        return nullptr;
    }
    return std::make_shared<WsSession<true>>(core, std::move(link), std::move(url), std::move(options), std::move(tls));
}

}  // namespace eng::net_detail
