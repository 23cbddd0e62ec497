// Certificate trust settings of secure connections (wss://, https://).
#pragma once

#include <string>

namespace eng {

/// What a secure connection trusts. The peer's certificate chain is always verified against
/// the system's root certificates and the host name is always checked; there is no switch
/// that turns verification off.
struct TlsOptions {
    std::string extraCaPem;  ///< further trusted root certificates (PEM text), e.g. a private test root
};

}  // namespace eng
