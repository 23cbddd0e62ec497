// The VIP manager as the game flow reaches it: the player's free speed-up time.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// What the game flow calls of the VIP manager (`VipMgr`), which sits above it. The start-up
/// installs the real manager; until then the default answers as a player without VIP data.
class VipMgrPort : public ServiceSlot<VipMgrPort> {
public:
    virtual ~VipMgrPort() = default;

    /// `VipMgr.GetFreeTime`: the free speed-up time in seconds (the VIP level's and the month
    /// card's); 0 without data.
    [[nodiscard]] virtual int32_t GetFreeTime() { return 0; }
    /// Creates the VIP manager (`VipMgr`) on arrival online.
    virtual void CreateVipMgr() {}
};

}  // namespace wendle
