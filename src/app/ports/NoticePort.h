// The before-login notice data as the host bridge reaches it: the gate servers.
#pragma once

#include <cstddef>
#include <memory>

namespace wendle {

/// What the game flow asks of the before-login notice data (`NoticeMgr`), which sits above it.
/// Until the start-up installs the notices the default lists no gate server.
class NoticePort {
public:
    virtual ~NoticePort() = default;

    /// How many servers `NoticeMgr.GetGateServerInfos()` lists.
    [[nodiscard]] virtual size_t GateServerCount() { return 0; }

    /// The installed notices, or the default ones; never null.
    [[nodiscard]] static std::shared_ptr<NoticePort> Current();
    /// Installs `notices` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<NoticePort> notices);
};

}  // namespace wendle
