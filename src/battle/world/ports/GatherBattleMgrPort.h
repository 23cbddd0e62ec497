// What the campaign manager asks of the campaign screens' gather battle: its reward badge.
#pragma once

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The gather battle of the campaign screens (`GatherBattleMgr`), which sits above the battle;
/// the default writes no badge.
class GatherBattleMgrPort : public ServiceSlot<GatherBattleMgrPort> {
public:
    virtual ~GatherBattleMgrPort() = default;
    /// `GatherBattleMgr.UpdateRedDotCnt()`: writes badge "1" of the current campaign's function
    /// with the gather battle's reward count.
    virtual void UpdateRedDotCnt() {}
};

}  // namespace wendle
