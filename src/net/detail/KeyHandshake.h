// The connection's key handshake: the request that asks for the cipher secret, and what its reply must hold.
#pragma once

#include <memory>
#include <string>

#include "net/fwd.h"

namespace wendle::detail {

/// The key handshake that gives a socket its cipher secret. The connection writes the request,
/// hands the reply here, and counts the socket keyed once the reply is accepted. Main thread only.
class KeyHandshake {
public:
    KeyHandshake() = delete;

    /// A new key request.
    [[nodiscard]] static std::shared_ptr<CSTcpMsg> MakeRequest();
    /// Takes the reply (null when none came in time). Accepted, the codec holds its secret and
    /// whether the server compresses, no other copy of the secret stays, and the text is empty;
    /// otherwise the text says why it failed.
    [[nodiscard]] static std::string Accept(const std::shared_ptr<CSTcpMsg>& msg);
};

}  // namespace wendle::detail
