// WebSocket sessions over TLS: how they are made and how they open (their reads and writes compile apart, in
// WsSessionTlsReads.cpp and WsSessionTlsWrites.cpp: together they took the longest compile of the module).
#include "engine/net/detail/WsSessionOpening.h"

namespace eng::net_detail {

template void WsSession<true>::Start();
template void WsSession<true>::OnResolve(beast::error_code, tcp::resolver::results_type);
template void WsSession<true>::OnConnect(beast::error_code);
template void WsSession<true>::OnSecured(beast::error_code);
template void WsSession<true>::Handshake();
template void WsSession<true>::OnHandshake(beast::error_code);

std::shared_ptr<WsSessionBase> MakeTlsWsSession(IoCore& core, std::shared_ptr<WsLink> link, Url url,
                                                WebSocketOptions options, std::string& error) {
    std::shared_ptr<asio::ssl::context> tls = MakeClientTlsContext(options.tls, &error);
    if (!tls) {
        return nullptr;
    }
    return std::make_shared<WsSession<true>>(core, std::move(link), std::move(url), std::move(options), std::move(tls));
}

}  // namespace eng::net_detail
