// A VIP manager with a set free time and daily claims, for the tests of the layers below it.
#pragma once

#include <cstdint>
#include <memory>

#include "app/ports/VipMgrPort.h"

namespace wendle::test {

/// Answers the free speed-up time and the military rank's daily claims a test sets.
class FakeVipMgr final : public VipMgrPort {
public:
    int32_t GetFreeTime() override { return freeTime; }
    bool CanGetDailyExp() override { return dailyExp; }
    int32_t CanGetDailyAward() override { return dailyAward; }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeVipMgr> Install() {
        auto fake = std::make_shared<FakeVipMgr>();
        VipMgrPort::Install(fake);
        return fake;
    }

    int32_t freeTime = 0;     ///< seconds
    bool dailyExp = false;    ///< the day's rank experience is still to be claimed
    int32_t dailyAward = -1;  ///< "military_daily_rewards": 0 while the daily award is left, -1 without it
};

}  // namespace wendle::test
