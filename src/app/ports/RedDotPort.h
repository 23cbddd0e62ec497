// The red-dot manager as the layers below it reach it: the server's badges, a function's badge
// and the login battle pass's red dot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct NtfRedDot;

/// The red-dot manager (`RedDotMgr`), which sits above the game flow and the player model; the
/// default drops every badge.
class RedDotPort : public ServiceSlot<RedDotPort> {
public:
    virtual ~RedDotPort() = default;
    /// `RedDotMgr.UpdateNetRedDot`: the badges the server pushed.
    virtual void UpdateNetRedDot(const std::vector<std::shared_ptr<NtfRedDot>>& list) { (void)list; }
    /// `RedDotMgr.UpdateRedDotInfo`: sets the badge `key` of function `funcID` to `count`.
    virtual void UpdateRedDotInfo(int32_t funcID, const std::string& key, int32_t count) {
        (void)funcID;
        (void)key;
        (void)count;
    }
    /// `RedDotMgr.ClearRedDotInfo`: sets every badge recorded under function `funcID` to 0.
    virtual void ClearRedDotInfo(int32_t funcID) { (void)funcID; }
    /// `RedDotMgr.UpdateLoginBPRed`: the login battle pass's red dot.
    virtual void UpdateLoginBPRed() {}
    /// `RedDotMgr.CheckDefenseLog`: the defence log's red dot.
    virtual void CheckDefenseLog() {}
};

}  // namespace wendle
