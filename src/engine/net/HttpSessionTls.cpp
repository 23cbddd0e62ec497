// HTTP exchanges over TLS.
#include "engine/net/detail/HttpSession.h"

namespace eng::net_detail {

// Turns the trust settings into a context before any session exists, so unreadable settings end in
// null with the reason in `error`. Requests with equal extra roots can share one cached context.
std::shared_ptr<HttpSessionBase> MakeTlsHttpSession(IoCore& core, std::shared_ptr<HttpLink> link, HttpClient::Id id,
                                                    Url url, HttpRequest request, std::string& error) {
    std::shared_ptr<asio::ssl::context> tls = MakeClientTlsContext(request.tls, &error);
    if (!tls) {
        return nullptr;
    }
    return std::make_shared<HttpSession<true>>(core, std::move(link), id, std::move(url), std::move(request),
                                               std::move(tls));
}

}  // namespace eng::net_detail
