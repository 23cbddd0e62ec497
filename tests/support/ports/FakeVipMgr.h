// A VIP manager with a set free time, for the game flow's tests.
#pragma once

#include <cstdint>
#include <memory>

#include "app/ports/VipMgrPort.h"

namespace wendle::test {

/// Answers the free speed-up time a test sets.
class FakeVipMgr final : public VipMgrPort {
public:
    int32_t GetFreeTime() override { return freeTime; }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeVipMgr> Install() {
        auto fake = std::make_shared<FakeVipMgr>();
        VipMgrPort::Install(fake);
        return fake;
    }

    int32_t freeTime = 0;  ///< seconds
};

}  // namespace wendle::test
