// Readying a client TLS stream for the host it connects to.
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <openssl/ssl.h>

#include "engine/net/IoCore.h"

namespace eng::net_detail {

template <class TlsStream>
void PrepareClientTls(TlsStream& tls, const std::string& host) {
    namespace asio = boost::asio;
    boost::system::error_code addrEc;
    asio::ip::make_address(host, addrEc);
    if (addrEc) {  // server name indication only for names, never for addresses
        SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
    }
    tls.set_verify_mode(asio::ssl::verify_peer);
    tls.set_verify_callback(asio::ssl::host_name_verification(host));
}

// The one stream type the WebSocket and HTTP sessions use.
template void PrepareClientTls(boost::beast::ssl_stream<boost::beast::tcp_stream>& tls, const std::string& host);

}  // namespace eng::net_detail
