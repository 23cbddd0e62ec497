// Notice data with a set number of gate servers, for the game flow's tests.
#pragma once

#include <memory>

#include "app/ports/NoticePort.h"

namespace wendle::test {

class FakeNotice final : public NoticePort {
public:
    size_t GateServerCount() override { return gateServers; }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeNotice> Install() {
        auto fake = std::make_shared<FakeNotice>();
        NoticePort::Install(fake);
        return fake;
    }

    size_t gateServers = 0;  ///< the servers listed
};

}  // namespace wendle::test
