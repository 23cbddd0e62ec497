// The network module's per-engine service: the Asio thread behind every WebSocket and HttpClient.
#pragma once

#include <memory>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"

namespace eng {

namespace net_detail {
class IoCore;
}

/// Made on first use by `engine.Get<NetIo>()`; sockets and HTTP clients of the engine share
/// its one thread. Destroying it (with the engine) stops that thread; sockets still held by
/// game code then report nothing more.
class NetIo final : public Service {
public:
    explicit NetIo(Engine& engine);
    ~NetIo() override;

    /// Blocks until a network completion has been queued for the main thread since the last
    /// call, or `maxSeconds` passed; true when one was. Lets a loop that steps frames wait
    /// for the network instead of spinning.
    bool WaitForActivity(double maxSeconds);

    /// The shared core (for the module's own classes).
    [[nodiscard]] const std::shared_ptr<net_detail::IoCore>& Core() const { return core_; }

private:
    std::shared_ptr<net_detail::IoCore> core_;
};

}  // namespace eng
