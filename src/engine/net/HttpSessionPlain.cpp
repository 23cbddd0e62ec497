// HTTP exchanges over plain TCP.
#include "engine/net/detail/HttpSession.h"

namespace eng::net_detail {

// Picks the session template's plain form; the null last argument takes the place of the TLS
// context, which this form goes without.
std::shared_ptr<HttpSessionBase> MakePlainHttpSession(IoCore& core, std::shared_ptr<HttpLink> link, HttpClient::Id id,
                                                      Url url, HttpRequest request) {
    return std::make_shared<HttpSession<false>>(core, std::move(link), id, std::move(url), std::move(request), nullptr);
}

}  // namespace eng::net_detail
