// The VIP manager as the game flow reaches it: the player's free speed-up time.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

/// What the game flow calls of the VIP manager (`VipMgr`), which sits above it. The start-up
/// installs the real manager; until then the default answers as a player without VIP data.
class VipMgrPort {
public:
    virtual ~VipMgrPort() = default;

    /// `VipMgr.GetFreeTime`: the free speed-up time in seconds (the VIP level's and the month
    /// card's); 0 without data.
    [[nodiscard]] virtual int32_t GetFreeTime() { return 0; }
    /// Creates the VIP manager (`VipMgr`) on arrival online.
    virtual void CreateVipMgr() {}

    /// The installed manager, or the default one; never null.
    [[nodiscard]] static std::shared_ptr<VipMgrPort> Current();
    /// Installs `manager` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<VipMgrPort> manager);
};

}  // namespace wendle
