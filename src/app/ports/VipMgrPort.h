// The VIP manager as the game flow and the badge store reach it: free speed-up time, the rank's daily claims.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// What the game flow calls of the VIP manager (`VipMgr`), which sits above it, and what the badge store reads of it
/// without including the manager, which writes its badges through the store. The start-up installs the real manager;
/// until then the default answers as a player without VIP data.
class VipMgrPort : public ServiceSlot<VipMgrPort> {
public:
    virtual ~VipMgrPort() = default;

    /// `VipMgr.GetFreeTime`: the free speed-up time in seconds (the VIP level's and the month
    /// card's); 0 without data.
    [[nodiscard]] virtual int32_t GetFreeTime() { return 0; }
    /// Creates the VIP manager (`VipMgr`) on arrival online.
    virtual void CreateVipMgr() {}
    /// `VipMgr.CanGetDailyExp`: the military rank's experience of the day is still to be claimed; false without
    /// data.
    [[nodiscard]] virtual bool CanGetDailyExp() { return false; }
    /// `VipMgr.CanGetDailyAward`: the server variable "military_daily_rewards" (0: the daily award is left); -1
    /// without it.
    [[nodiscard]] virtual int32_t CanGetDailyAward() { return -1; }
};

}  // namespace wendle
